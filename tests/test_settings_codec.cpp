/*
 * Qt Test cases for the settings codec. encodeSettings turns SettingsValues into SettingsLineCount
 * lines, each ended by CR LF, and decodeSettings reads them back, with defaults for anything
 * missing or unreadable. KeptLines, built from the bytes as read, lets an encoder give back the
 * exact bytes of lines whose text did not change. The same holds for the tape: decodeTape ends
 * every line with CR LF, and encodeTape writes UTF-8 apart from kept lines. The file-name
 * functions hold bytes that are not UTF-8 so a name gives its bytes back.
 */
#include <QtTest>

#include "app/core/settings_codec.h"
#include "platform/filenames.h"

namespace {
// Fields get values such as negative, tiny, huge and zero numbers, a non-ASCII path and captions
// numbered from 1, so a lost or misplaced field shows in compareValues.
SettingsValues fullValues()
{
    SettingsValues v;
    v.readOut = "-12.5";
    v.memories = {"2.5", "-5", "1E20", "0"};
    v.activeScreen = 3;
    v.shapeCount = 7;
    v.savedHitValue = 2;
    v.logicOperandLength = 8;
    v.figureIndex = 14;
    v.cleared = true;
    v.lastDrawingFile = "/home/me/drawings/house.kzr";
    v.thumbnailPath = "/home/me/pictures/ä photo.jpg";
    v.infoCaption = " Deleted successfully";
    // The array is sized PersonalSlotCount, so a longer list would not compile and a shorter one
    // would fill the remaining slots with 0.
    const double values[PersonalSlotCount] = {-3.25, 1.5E-7, 6.02214076E23, 0, 42, -1E-20, 0.1,
                                              299792458, -7, 1E15, 0.0001, 123456789012345, 2.5, -0.5};
    for (int i = 0; i < PersonalSlotCount; ++i) {
        v.personalCaptions[i] = QString("Slot %1").arg(i + 1);
        v.personalValues[i] = values[i];
    }
    v.soundEnabled = true;
    v.soundOnAllErrors = false;
    return v;
}

// Fields are compared one at a time, so a failure names the field. A personal value is compared
// only after both sides agree that it is present.
void compareValues(const SettingsValues& a, const SettingsValues& b)
{
    QCOMPARE(a.readOut, b.readOut);
    for (int m = 0; m < MemoryCount; ++m) QCOMPARE(a.memories[m], b.memories[m]);
    QCOMPARE(a.activeScreen, b.activeScreen);
    QCOMPARE(a.shapeCount, b.shapeCount);
    QCOMPARE(a.savedHitValue, b.savedHitValue);
    QCOMPARE(a.logicOperandLength, b.logicOperandLength);
    QCOMPARE(a.figureIndex, b.figureIndex);
    QCOMPARE(a.cleared, b.cleared);
    QCOMPARE(a.lastDrawingFile, b.lastDrawingFile);
    QCOMPARE(a.thumbnailPath, b.thumbnailPath);
    QCOMPARE(a.infoCaption, b.infoCaption);
    for (int i = 0; i < PersonalSlotCount; ++i) {
        QCOMPARE(a.personalCaptions[i], b.personalCaptions[i]);
        QCOMPARE(a.personalValues[i].has_value(), b.personalValues[i].has_value());
        if (a.personalValues[i]) QCOMPARE(*a.personalValues[i], *b.personalValues[i]);
    }
    QCOMPARE(a.soundEnabled, b.soundEnabled);
    QCOMPARE(a.soundOnAllErrors, b.soundOnAllErrors);
}

// The defaults are whatever a default-built SettingsValues holds. Hints are checked separately
// because compareValues skips them, and each must be empty.
void expectDefaults(const SettingsValues& v)
{
    const SettingsValues d;
    compareValues(v, d);
    for (int i = 0; i < PersonalSlotCount; ++i) QCOMPARE(v.personalHints[i], QString());
}
}  // namespace

class TestSettingsCodec : public QObject {
    Q_OBJECT
private slots:
    void roundTripOfEveryValue_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("allErrors");
        QTest::addColumn<bool>("cleared");
        // The rows cover every combination of the two sound boxes, with cleared flipping between
        // rows, so each Boolean line is written both ways.
        QTest::newRow("both boxes off") << false << false << false;
        QTest::newRow("sound only") << true << false << true;
        QTest::newRow("errors only") << false << true << false;
        QTest::newRow("both boxes on") << true << true << true;
    }
    void roundTripOfEveryValue()
    {
        QFETCH(bool, sound);
        QFETCH(bool, allErrors);
        QFETCH(bool, cleared);
        SettingsValues v = fullValues();
        v.soundEnabled = sound;
        v.soundOnAllErrors = allErrors;
        v.cleared = cleared;
        const QByteArray bytes = encodeSettings(v);

        // All three counts equal SettingsLineCount only when every line ends in CR LF and no stray
        // CR or LF sits inside a line.
        QCOMPARE(bytes.count("\r\n"), SettingsLineCount);
        QCOMPARE(bytes.count('\n'), SettingsLineCount);
        QCOMPARE(bytes.count('\r'), SettingsLineCount);
        QVERIFY(bytes.endsWith("\r\n"));

        const SettingsValues back = decodeSettings(bytes);
        compareValues(back, v);
        // A slot's hint is the value text as stored.
        QCOMPARE(back.personalHints[0], QString("-3.25"));
        QCOMPARE(back.personalHints[1], QString("1.5E-7"));
        QCOMPARE(back.personalHints[2], QString("6.02214076E23"));
        // Encoding the decoded values again must give the same bytes, so no value is reformatted
        // on its way through.
        QCOMPARE(encodeSettings(back), bytes);
    }

    void linesAreInTheirPlaces()
    {
        const QList<QByteArray> lines = encodeSettings(fullValues()).split('\n');
        QCOMPARE(lines.size(), SettingsLineCount + 1);  // the last CR LF ends the file
        // line(n) counts from 1 and drops the trailing CR, so line(1) is the readout.
        auto line = [&](int n) { return QString::fromUtf8(lines[n - 1]).chopped(1); };
        QCOMPARE(line(1), QString("-12.5"));
        QCOMPARE(line(3), QString("-5"));
        QCOMPARE(line(6), QString("3"));
        QCOMPARE(line(7), QString("7"));
        QCOMPARE(line(10), QString("14"));
        QCOMPARE(line(11), QString("True"));
        QCOMPARE(line(12), QString("/home/me/drawings/house.kzr"));
        QCOMPARE(line(15), QString("Slot 1"));
        QCOMPARE(line(28), QString("Slot 14"));
        QCOMPARE(line(29), QString("-3.25"));
        QCOMPARE(line(42), QString("-0.5"));
        QCOMPARE(line(43), QString("1"));
        QCOMPARE(line(44), QString("0"));
        SettingsValues notCleared = fullValues();
        notCleared.cleared = false;
        QCOMPARE(encodeSettings(notCleared).split('\n')[10], QByteArray("\r"));
    }

    void lineBreaksInsideTextsBecomeSpaces()
    {
        SettingsValues v = fullValues();
        // CR LF, a lone LF and a lone CR inside a text each become one space: "two\r\nlines" reads
        // "two lines" and "a\nb\rc" reads "a b c". The line count is unchanged, so Slot 2 and the
        // sound box still read from their own lines.
        v.infoCaption = "two\r\nlines";
        v.personalCaptions[0] = "a\nb\rc";
        v.lastDrawingFile = "/tmp/odd\nname.kzr";
        const QByteArray bytes = encodeSettings(v);
        QCOMPARE(bytes.count('\n'), SettingsLineCount);
        const SettingsValues back = decodeSettings(bytes);
        QCOMPARE(back.infoCaption, QString("two lines"));
        QCOMPARE(back.personalCaptions[0], QString("a b c"));
        QCOMPARE(back.lastDrawingFile, QString("/tmp/odd name.kzr"));
        QCOMPARE(back.personalCaptions[1], QString("Slot 2"));
        QCOMPARE(back.soundEnabled, true);
    }

    void filesThatAreNotWholeReadWithDefaults_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray();
        // 44 empty CR LF lines give every line, yet none holds a value; each row must read as
        // defaults.
        QTest::newRow("only empty lines") << QByteArray("\r\n").repeated(44);
        QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe\x01", 4).repeated(50);
    }
    void filesThatAreNotWholeReadWithDefaults()
    {
        QFETCH(QByteArray, bytes);
        expectDefaults(decodeSettings(bytes));
    }

    void aShortFileKeepsWhatItHas()
    {
        // Six lines are traced here: readout 42, first memory 2.5, and an empty second memory read
        // as "0". Two more empty memory lines follow, then screen 3, and every line after that is
        // missing and keeps its default.
        const SettingsValues v = decodeSettings("42\r\n2.5\r\n\r\n\r\n\r\n3\r\n");
        QCOMPARE(v.readOut, QString("42"));
        QCOMPARE(v.memories[0], QString("2.5"));
        QCOMPARE(v.memories[1], QString("0"));
        QCOMPARE(v.activeScreen, 3);
        QCOMPARE(v.soundEnabled, false);
        QCOMPARE(v.soundOnAllErrors, false);
        QVERIFY(!v.personalValues[0].has_value());
    }

    void lowerCaseExponentsRead()
    {
        QStringList lines(SettingsLineCount, QString());
        lines[28] = "1e3";
        const SettingsValues v = decodeSettings(lines.join("\r\n").toUtf8());
        QVERIFY(v.personalValues[0].has_value());
        QCOMPARE(*v.personalValues[0], 1000.0);
        QCOMPARE(v.personalHints[0], QString("1e3"));
    }

    void lfOnlyAndMixedLineEndsReadLineByLine()
    {
        QByteArray lf = encodeSettings(fullValues());
        // The same file with LF only, and again with CR only, must decode to the same values as
        // with CR LF.
        lf.replace("\r\n", "\n");
        compareValues(decodeSettings(lf), fullValues());
        QByteArray cr = encodeSettings(fullValues());
        cr.replace("\r\n", "\r");
        compareValues(decodeSettings(cr), fullValues());
    }

    void numberLinesThatHoldNoNumberReadAsEmpty_data()
    {
        QTest::addColumn<int>("lineNumber");
        QTest::addColumn<QString>("text");
        // Each row puts a single unreadable number into an otherwise empty file. A non-integer in
        // an integer line, a count too large, a comma decimal, letters or INF must all leave every
        // field at its default.
        QTest::newRow("readout letters") << 1 << "12abc";
        QTest::newRow("screen mode text") << 6 << "three";
        QTest::newRow("screen mode real") << 6 << "2.5";
        QTest::newRow("shape count huge") << 7 << "99999999999999";
        QTest::newRow("hit value text") << 8 << "x";
        QTest::newRow("logic length text") << 9 << "--1";
        QTest::newRow("figure index text") << 10 << "1e2";
        QTest::newRow("personal letters") << 29 << "pi";
        QTest::newRow("personal comma") << 35 << "3,14";
        QTest::newRow("personal infinite") << 42 << "INF";
    }
    void numberLinesThatHoldNoNumberReadAsEmpty()
    {
        QFETCH(int, lineNumber);
        QFETCH(QString, text);
        QStringList lines(SettingsLineCount, QString());
        lines[lineNumber - 1] = text;
        expectDefaults(decodeSettings(lines.join("\r\n").toUtf8()));
    }

    void memoriesKeepTheirTexts()
    {
        const SettingsValues v = decodeSettings("0\r\nFF\r\n101\r\n\r\n-5\r\n");
        QCOMPARE(v.memories[0], QString("FF"));
        QCOMPARE(v.memories[1], QString("101"));
        QCOMPARE(v.memories[2], QString("0"));
        QCOMPARE(v.memories[3], QString("-5"));
    }

    void modeAndFigureAreClamped_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<int>("expectedMode");
        QTest::addColumn<int>("expectedFigure");
        // Mode is held to 0..4 and figure to 0..14: 9 gives 4, 15 gives 14, and negatives give 0.
        // Surrounding blanks and a leading plus are accepted.
        QTest::newRow("in range") << "4" << "14" << 4 << 14;
        QTest::newRow("above") << "9" << "15" << 4 << 14;
        QTest::newRow("below") << "-1" << "-3" << 0 << 0;
        QTest::newRow("blanks") << " 2 " << "+7" << 2 << 7;
    }
    void modeAndFigureAreClamped()
    {
        QFETCH(QString, mode);
        QFETCH(QString, figure);
        QFETCH(int, expectedMode);
        QFETCH(int, expectedFigure);
        QStringList lines(SettingsLineCount, QString());
        lines[5] = mode;
        lines[9] = figure;
        const SettingsValues v = decodeSettings(lines.join("\r\n").toUtf8());
        QCOMPARE(v.activeScreen, expectedMode);
        QCOMPARE(v.figureIndex, expectedFigure);
    }

    void linesAfterTheLastAreIgnored()
    {
        // Lines past SettingsLineCount are dropped on reading, so the appended lines change
        // nothing.
        QByteArray bytes = encodeSettings(fullValues()) + "extra\r\nmore\r\n";
        compareValues(decodeSettings(bytes), fullValues());
    }

    void checkBoxesAreOnOnlyForExactlyOne()
    {
        // Only the exact text "1" turns a box on. "True", "yes", a 1 with a leading blank, "2" and
        // an empty line all read as off, for both box lines at indexes 42 and 43.
        for (const char* text : {"True", "yes", " 1", "2", ""}) {
            QStringList lines(SettingsLineCount, QString());
            lines[42] = text;
            lines[43] = text;
            const SettingsValues v = decodeSettings(lines.join("\r\n").toUtf8());
            QVERIFY2(!v.soundEnabled && !v.soundOnAllErrors, text);
        }
    }

    // A single-byte file name names the file with those bytes, and is written back with them.
    void singleByteFilesStillRead()
    {
        QByteArray bytes = encodeSettings(fullValues());
        // The UTF-8 form of the letter in the thumbnail line is swapped for its single byte, which
        // is not valid UTF-8 there. The name keeps that byte, shows the letter and writes the same
        // file back.
        bytes.replace(QString("ä").toUtf8(), QByteArray("\xe4"));
        const SettingsValues v = decodeSettings(bytes);
        QCOMPARE(fileNameBytes(v.thumbnailPath), QByteArray("/home/me/pictures/\xe4 photo.jpg"));
        QCOMPARE(fileNameShown(v.thumbnailPath), QString("/home/me/pictures/ä photo.jpg"));
        QCOMPARE(encodeSettings(v), bytes);
        // A name in UTF-8 is the name Qt knows.
        QCOMPARE(decodeSettings(encodeSettings(fullValues())).thumbnailPath, QString("/home/me/pictures/ä photo.jpg"));
    }

    // A name's bytes give a name that gives them back: UTF-8 wherever they are UTF-8, a held
    // byte only where they are not, shown as a single-byte character.
    void fileNamesKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("held");
        // Valid four-byte UTF-8 sequences read as UTF-8 and hold nothing raw. A lone single-byte
        // letter, a mixed path, an encoded half of a pair, an overlong form and a cut-short
        // sequence are held as raw bytes and shown one character per byte.
        QTest::newRow("beyond U+FFFF") << QByteArray("/plan \xF0\x9F\x92\xBE/a") << QString::fromUtf8("/plan \U0001F4BE/a") << false;
        QTest::newRow("beyond U+FFFF, another") << QByteArray("\xF0\xA0\x82\x87") << QString::fromUtf8("\U00020087") << false;
        QTest::newRow("single-byte") << QByteArray("caf\xE9") << QString::fromUtf8("caf\u00e9") << true;
        QTest::newRow("UTF-8 folder, single-byte file") << QByteArray("\xF0\x9F\x92\xBE/caf\xE9")
                                                        << QString::fromUtf8("\U0001F4BE/caf\u00e9") << true;
        QTest::newRow("a half of a pair encoded alone") << QByteArray("\xED\xB2\xBE") << QString::fromLatin1("\xED\xB2\xBE") << true;
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << QString::fromLatin1("\xC0\xAF") << true;
        QTest::newRow("cut short") << QByteArray("a\xF0\x9F\x92") << QString::fromLatin1("a\xF0\x9F\x92") << true;
    }
    void fileNamesKeepTheirBytes()
    {
        QFETCH(QByteArray, bytes);
        const QString name = fileNameFromBytes(bytes);
        // The name must give back exactly the input bytes, its shown form must match the row, and
        // holdsRawBytes must report whether any byte was held.
        QCOMPARE(fileNameBytes(name), bytes);
        QTEST(fileNameShown(name), "shown");
        QTEST(holdsRawBytes(name), "held");
    }

    // What the keypad's readout check would refuse reads as "0": a key after start would
    // otherwise meet the refused text.
    void readoutsTheCheckRefusesReadAsZero_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("readout");
        // The refused forms are a leading plus, a lower-case exponent, a blank on either side,
        // NAN, INF and a comma. The kept ones include upper-case exponents with and without a
        // sign.
        for (const char* refused : {"+0", "+5", "1e5", " 7", "7 ", "NAN", "INF", "-INF", "5,5"})
            QTest::newRow(refused) << refused << "0";
        for (const char* kept : {"-12.5", "1E15", "1.5E-7", "0.0001", "-1E+20"}) QTest::newRow(kept) << kept << kept;
    }
    void readoutsTheCheckRefusesReadAsZero()
    {
        QFETCH(QString, line);
        QFETCH(QString, readout);
        // The file holds only the readout line, so only readOut is checked and the rest fall back
        // to defaults.
        QCOMPARE(decodeSettings((line + "\r\n").toUtf8()).readOut, readout);
    }

    // Each line the program writes as it read it keeps the bytes it was read with, whatever
    // their encoding; a line the program changed is written in UTF-8.
    void linesWrittenAsReadKeepTheirBytes()
    {
        QList<QByteArray> lines = encodeSettings(fullValues()).split('\n');
        // Lines are replaced in the split encoded file, each keeping its CR: index 0 is the
        // readout, 11 the drawing file, and 14 to 17 the first four captions.
        lines[0] = "\xEF\xBB\xBF-12.5\r";                 // a byte-order mark
        lines[11] = "/home/me/drawings/caf\xe9.kzr\r";      // a single-byte name
        lines[14] = "caf\xe9\r";                            // single-byte
        lines[15] = "Gr\xC3\xBC\xC3\x9F" "e\r";               // UTF-8
        lines[16] = "caf\xC3\xA9 caf\xE9\r";                  // both in one line
        lines[17] = "\xEF\xBB\xBFSlot 4\r";                 // a mark inside the file
        const QByteArray file = lines.join('\n');
        const SettingsValues v = decodeSettings(file);
        QCOMPARE(v.readOut, QString("-12.5"));
        QCOMPARE(v.personalCaptions[0], QString("caf\u00e9"));
        QCOMPARE(v.personalCaptions[3], QString("Slot 4"));
        // asRead is built from the same bytes and line count. Given to encodeSettings, it lets
        // every line whose value is unchanged be written with the bytes it was read with, marks
        // included.
        const KeptLines asRead(file, SettingsLineCount);
        QCOMPARE(encodeSettings(v, asRead), file);

        // Three values change. The readout 7 and the first caption are written in UTF-8, and the
        // third caption, "Slot 3", is written plainly. The lines left alone, such as the
        // single-byte drawing name and the mark before Slot 4, keep their read bytes.
        SettingsValues changed = v;
        changed.personalCaptions[0] = "th\u00e9";
        changed.readOut = "7";
        changed.personalCaptions[2] = "Slot 3";
        lines[0] = "7\r";
        lines[14] = "th\xC3\xA9\r";
        lines[16] = "Slot 3\r";
        QCOMPARE(encodeSettings(changed, asRead), lines.join('\n'));
    }

    void tapeGetsALineBreakAfterEveryLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("tape");
        QTest::newRow("empty") << QByteArray() << QString();
        // decodeTape ends every line with CR LF, including a last line without a break. CR, LF and
        // CR LF each count as one break, so "A\rB\r\n\nC" gives four lines with an empty third.
        QTest::newRow("no final break") << QByteArray("A\r\nB") << QString("A\r\nB\r\n");
        QTest::newRow("final break") << QByteArray("5 + 3 = 8\r\n") << QString("5 + 3 = 8\r\n");
        QTest::newRow("empty lines kept") << QByteArray("A\r\n\r\nB\r\n") << QString("A\r\n\r\nB\r\n");
        QTest::newRow("lf only") << QByteArray("A\nB\n") << QString("A\r\nB\r\n");
        QTest::newRow("mixed ends") << QByteArray("A\rB\r\n\nC") << QString("A\r\nB\r\n\r\nC\r\n");
    }
    void tapeGetsALineBreakAfterEveryLine()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, tape);
        QCOMPARE(decodeTape(file), tape);
        // Saved as it stands: a loaded tape comes back byte for byte.
        QCOMPARE(decodeTape(encodeTape(tape)), tape);
        // Without kept lines, encodeTape writes the tape's text as plain UTF-8.
        QCOMPARE(encodeTape(tape), tape.toUtf8());
    }

    // A tape's lines keep their bytes on the way back: single-byte, UTF-8, both in one line,
    // a byte-order mark. Lines the program adds are UTF-8, and one that reads like a line of
    // the file takes its bytes only once.
    void tapeLinesKeepTheirBytes()
    {
        // The fourth line is not valid UTF-8 as a whole, so each of its bytes reads as one
        // character, including the pair that would be valid UTF-8 alone.
        const QByteArray file = "\xEF\xBB\xBF" "5 + 3 = 8\r\n" "caf\xE9 = 1\r\n" "caf\xC3\xA9 = 1\r\n"
                                "\xC2\xB5" "A caf\xE9\r\n" "2 x 4 = 8\r\n";
        const KeptLines asRead(file);
        const QString tape = decodeTape(file);
        QCOMPARE(tape, QString::fromUtf8("5 + 3 = 8\r\ncaf\u00e9 = 1\r\ncaf\u00e9 = 1\r\n\u00C2\u00B5A caf\u00e9\r\n2 x 4 = 8\r\n"));
        // Encoding the decoded tape with asRead gives the original file back byte for byte, its
        // leading mark included.
        QCOMPARE(encodeTape(tape, asRead), file);
        const QString more = QString::fromUtf8("5 + 3 = 8\r\ncaf\u00e9 = 1\r\n1 + 1 = 2\r\n7 +");
        // The appended text repeats the first two lines. The single-byte form of the second line
        // is used by its own line already, so the repeat is written in UTF-8, and the unfinished
        // "7 +" gets no break.
        QCOMPARE(encodeTape(tape + more, asRead), file + more.toUtf8());
        // A file of UTF-8 alone keeps nothing beside its text.
        QVERIFY(KeptLines("caf\xC3\xA9\r\n\xEF\xBB\xBFx\r\n").isEmpty());
        // Two marks at the start: the second is a character of the first line, and stays.
        const QByteArray marks = "\xEF\xBB\xBF\xEF\xBB\xBF\r\n";
        // Only the first mark is dropped on reading; encoding with the kept lines writes both
        // marks back.
        QCOMPARE(encodeTape(decodeTape(marks), KeptLines(marks)), marks);
    }
};

QTEST_MAIN(TestSettingsCodec)
#include "test_settings_codec.moc"
