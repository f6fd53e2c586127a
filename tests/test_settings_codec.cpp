#include <QtTest>

#include "app/core/settings_codec.h"

namespace {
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
        QCOMPARE(encodeSettings(back), bytes);
    }

    void linesAreInTheirPlaces()
    {
        const QList<QByteArray> lines = encodeSettings(fullValues()).split('\n');
        QCOMPARE(lines.size(), SettingsLineCount + 1);  // the last CR LF ends the file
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
        QByteArray bytes = encodeSettings(fullValues()) + "extra\r\nmore\r\n";
        compareValues(decodeSettings(bytes), fullValues());
    }

    void checkBoxesAreOnOnlyForExactlyOne()
    {
        for (const char* text : {"True", "yes", " 1", "2", ""}) {
            QStringList lines(SettingsLineCount, QString());
            lines[42] = text;
            lines[43] = text;
            const SettingsValues v = decodeSettings(lines.join("\r\n").toUtf8());
            QVERIFY2(!v.soundEnabled && !v.soundOnAllErrors, text);
        }
    }

    void singleByteFilesStillRead()
    {
        QByteArray bytes = encodeSettings(fullValues());
        bytes.replace(QString("ä").toUtf8(), QByteArray("\xe4"));
        QCOMPARE(decodeSettings(bytes).thumbnailPath, QString("/home/me/pictures/ä photo.jpg"));
    }

    void tapeGetsALineBreakAfterEveryLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("tape");
        QTest::newRow("empty") << QByteArray() << QString();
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
        QCOMPARE(encodeTape(tape), tape.toUtf8());
    }
};

QTEST_MAIN(TestSettingsCodec)
#include "test_settings_codec.moc"
