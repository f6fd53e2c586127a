// The settings and tape files through a real start and a real exit: what the program did not
// change comes back byte for byte in whatever encoding it was read, a file name stored in
// single bytes opens its file, and a stored readout the keypad would refuse starts as "0".
#include <QBuffer>
#include <QClipboard>
#include <QElapsedTimer>
#include <QtTest>
#include <cstdio>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/core/settings_codec.h"
#include "drawing/core/drawing_file.h"
#include "platform/filenames.h"
#include "platform/filestore.h"
#include "platform/pictures.h"
#include "tests/support/harness.h"

namespace {
const QByteArray Bom = "\xEF\xBB\xBF";
const QByteArray Line = ":(1)[LINE][10][10][50][50][0][0][0][0][0][0][0][0][0][16777215][0][W]\r\n[\xff]";

// The 44 settings lines as a fresh program writes them, with the given ones set.
QByteArray settingsWith(const QMap<int, QByteArray>& lines)
{
    QByteArray out;
    for (int n = 1; n <= SettingsLineCount; ++n) {
        const QByteArray fallback = (n >= 2 && n <= 10) || n >= 29 ? "0" : "";
        out += lines.value(n, fallback) + "\r\n";
    }
    return out;
}

// Files under names given as bytes, which Qt's own file routines can neither make nor see
// (so neither can the test folder's clean-up): removed again when it goes.
struct RawNamedFiles {
    QList<QByteArray> names;
    ~RawNamedFiles()
    {
        for (const QByteArray& name : names) ::unlink(name.constData());
    }
    void put(const QByteArray& name, const QByteArray& bytes)
    {
        FILE* f = std::fopen(name.constData(), "wb");
        QVERIFY(f);
        names << name;
        QCOMPARE(std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f), size_t(bytes.size()));
        QCOMPARE(std::fclose(f), 0);
    }
};

QByteArray redPng()
{
    QImage red(12, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    return png;
}

void exitProgram(Harness& h) { QVERIFY(exitThroughMenu(h.platform, h.main)); }

// Whether the start told of a file it did not read, or the exit of one it did not save.
int filesNotHandled(const Harness& h)
{
    return h.platform.count("message:The file was not read") + h.platform.count("message:Not saved");
}

void pasteIntoTape(TMainCalc1* m, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    toEndOfTape(m);
    QTest::keyClick(m->TotalStrg, Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->clear();
}

const QByteArray Square = ":(1)[SQUARE][200][200][260][240][0][0][0][0][0][0][0][0][16777215][9153434][W]\r\n[\xff]";

// A whole file read by the bytes of its name, and whether anything goes by that name.
QByteArray rawFileBytes(const QByteArray& name)
{
    QByteArray bytes;
    if (FILE* f = std::fopen(name.constData(), "rb")) {
        char chunk[4096];
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.append(chunk, qsizetype(n));
        std::fclose(f);
    }
    return bytes;
}
bool rawExists(const QByteArray& name)
{
    struct stat st {};
    return ::lstat(name.constData(), &st) == 0;
}

// A tree under names given as bytes, removed whole when it goes (Qt's clean-up cannot see them).
struct RawTree {
    QByteArray root;
    ~RawTree()
    {
        if (!root.isEmpty())
            ::nftw(root.constData(), [](const char* path, const struct stat*, int, FTW*) { return ::remove(path); }, 16,
                   FTW_DEPTH | FTW_PHYS);
    }
};

// The program run as itself from a folder: this test program copied there and started anew,
// which then runs the windows as the program does (its own folder found as the program finds
// it) and reports what the user saw, one "key=value" a line, each value percent-encoded.
int runAsProgram(int argc, char** argv)
{
    ProgramCopy copy(argc, argv);
    TMainCalc1* m = copy.m;
    FakePlatform& platform = copy.platform;
    QByteArray report;
    const auto tell = [&](const char* key, const QString& value) {
        report += QByteArray(key) + "=" + value.toUtf8().toPercentEncoding() + "\n";
    };
    tell("readout", m->ReadOut->text());
    tell("tape", m->TapeText());
    tell("info", m->InfoLbl->text());
    tell("drawing", QString::fromLatin1(m->DrawingList.toHex()));
    tell("file", m->CurrentFile->text());
    tell("thumbnail", QString::number(m->Image2->picture().pixel(70, 40), 16));
    // The drawing changed and saved under the name it was opened from, which is there already.
    m->DrawingList = Square;
    m->ShapeCount = 1;
    platform.fileAnswers << m->LastDrawingFile;
    m->menuItem("SaveGraphicsFile1")->setEnabled(true);
    m->menuItem("SaveGraphicsFile1")->trigger();
    tell("saved", m->CurrentFile->text());
    // The picture shown exported beside it, and a text saved there.
    m->ActiveScreen = DrawingScreen;
    m->FillImage(m->Picture11, 9153434);
    platform.fileAnswers << m->ProgramFolder + "shot.jpg";
    m->menuItem("SaveImageBitmap1")->setEnabled(true);
    m->menuItem("SaveImageBitmap1")->trigger();
    tell("export", m->InfoLbl->text());
    m->Storetext->setPlainText("notes");
    platform.fileAnswers << m->ProgramFolder + "notes.txt";
    m->menuItem("SaveTextFile1")->setEnabled(true);
    m->menuItem("SaveTextFile1")->trigger();
    typeIntoReadout(m, "1+1\r");
    tell("closed", exitThroughMenu(platform, m) ? "yes" : "no");
    for (const QString& entry : std::as_const(platform.log))
        if (entry.startsWith("question:") || entry.startsWith("message:") || entry.startsWith("error:")) tell("log", entry);
    std::fwrite(report.constData(), 1, size_t(report.size()), stdout);
    std::fflush(stdout);
    return 0;
}

}  // namespace

class TestSettingsFiles : public QObject {
    Q_OBJECT
private slots:
    // Single-byte, UTF-8 and mixed lines, byte-order marks, and file names in single bytes:
    // a start and an exit write both files back as they were, and a calculation changes only
    // the lines it sets.
    void startAndExitKeepWhatWasRead_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("readout");
        QTest::addColumn<QByteArray>("tapeAdded");
        QTest::newRow("untouched") << "" << Bom + "42" << QByteArray();
        QTest::newRow("a calculation") << "1+1\r" << QByteArray("2") << QByteArray("1 + 1 = 2\r\n");
    }
    void startAndExitKeepWhatWasRead()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, readout);
        QFETCH(QByteArray, tapeAdded);
        Harness h(Harness::Empty);
        const QByteArray folder = QFile::encodeName(h.folder());
        RawNamedFiles raw;
        raw.put(folder + "caf\xe9.kzr", drawingfile::encode(Line, 1));
        raw.put(folder + "\xe9t\xe9.png", redPng());
        QMap<int, QByteArray> lines{{1, Bom + "42"},
                                    {6, "3"},
                                    {7, "1"},
                                    {11, "True"},  // start-up clears the picture areas
                                    {12, folder + "caf\xe9.kzr"},
                                    {13, folder + "\xe9t\xe9.png"},
                                    {15, "caf\xe9"},
                                    {16, "Gr\xC3\xBC\xC3\x9F" "e"},
                                    {17, "caf\xC3\xA9 caf\xE9"},
                                    {18, Bom + "\xB5"},
                                    {29, "2.5"}};
        const QByteArray settings = settingsWith(lines);
        const QByteArray tape = Bom + "5 + 3 = 8\r\n" "caf\xE9 = 1\r\n" "caf\xC3\xA9 = 1\r\n" "\xC2\xB5" "A caf\xE9\r\n";
        h.writeFile("Ostrel.ini", settings);
        h.writeFile("TotalStr.dat", tape);

        TMainCalc1* m = h.start();
        QCOMPARE(m->ReadOut->text(), QString("42"));
        QCOMPARE(m->personalTitle(0), QString("caf\u00e9"));
        QCOMPARE(m->personalTitle(1), QString("Gr\u00fc\u00dfe"));
        // The drawing and the thumbnail named in single bytes are the files of those names.
        QCOMPARE(m->InfoLbl->text(), QString());
        QCOMPARE(m->DrawingList, Line);
        QCOMPARE(m->ShapeCount, 1);
        QCOMPARE(m->CurrentFile->text(), QString::fromUtf8(h.folder().toUtf8() + "caf\xC3\xA9.kzr"));
        QCOMPARE(m->Image2->picture().pixel(70, 40), qRgb(255, 0, 0));
        typeIntoReadout(m, typed);
        exitProgram(h);

        lines[1] = readout;
        QCOMPARE(h.readFile("Ostrel.ini"), settingsWith(lines));
        QCOMPARE(h.readFile("TotalStr.dat"), tape + tapeAdded);
    }

    // A tape grown past what a start shows, by calculations or by a paste into the memo, is
    // read at the next start from its end: the newest lines that fit are shown, and the older
    // ones stay in the file byte for byte ahead of every line added since, start after start.
    void aTapeGrownPastTheStartIsKept_data()
    {
        QTest::addColumn<QByteArray>("tape");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QStringList>("firstShown");  // the memo's first line at the second and third start
        QByteArray million = Bom + "caf\xE9 = 1\r\n" "\xC2\xB5 = 2\r\n";
        for (int i = 3; i < 1000000; ++i) million += QByteArray::number(i) + " + 0 = " + QByteArray::number(i) + "\r\n";
        million += "caf\xE9 = 3\r\n";
        // The byte-order mark and the single-byte line go out of view; the memo starts at the next.
        QTest::newRow("a million lines and one calculation")
            << million << QString() << QStringList{"\u00b5 = 2\n", "3 + 0 = 3\n"};
        QString longLine;
        while (longLine.size() <= 1000000) longLine += "1 + 1 = 2 ";
        QTest::newRow("a line too long pasted")
            << QByteArray("5 + 3 = 8\r\n") << longLine + "\n" << QStringList{"1 + 1 = 2\n", "1 + 1 = 2\n"};
    }
    void aTapeGrownPastTheStartIsKept()
    {
        QFETCH(QByteArray, tape);
        QFETCH(QString, pasted);
        QFETCH(QStringList, firstShown);
        QByteArray expected = tape + pasted.toUtf8().replace("\n", "\r\n") + "1 + 1 = 2\r\n";
        {
            Harness h(Harness::Empty);
            h.writeFile("TotalStr.dat", tape);
            TMainCalc1* m = h.start();
            if (!pasted.isEmpty()) pasteIntoTape(m, pasted);
            typeIntoReadout(m, "1+1\r");
            exitProgram(h);
            QCOMPARE(filesNotHandled(h), 0);
            QCOMPARE(h.readFile("TotalStr.dat"), expected);
            tape = expected;
        }
        QString lastAdded = "1 + 1 = 2";
        for (const QString& added : {QString("2 + 2 = 4"), QString("3 + 3 = 6")}) {
            Harness h(Harness::Empty);
            h.writeFile("TotalStr.dat", tape);
            TMainCalc1* m = h.start();
            QCOMPARE(filesNotHandled(h), 0);
            const QString shown = m->TotalStrg->toPlainText();
            QVERIFY2(shown.startsWith(firstShown.takeFirst()), qPrintable(shown.left(80)));
            QVERIFY2(shown.endsWith(lastAdded + "\n"), qPrintable(shown.right(80)));
            QVERIFY(shown.count('\n') <= 1000000);
            typeIntoReadout(m, added.left(1) + "+" + added.left(1) + "\r");
            exitProgram(h);
            QCOMPARE(filesNotHandled(h), 0);
            expected += added.toUtf8() + "\r\n";
            QCOMPARE(h.readFile("TotalStr.dat"), expected);
            tape = expected;
            lastAdded = added;
        }
    }

    // What is typed or pasted into the tape memo is saved as it reads there, as the text
    // editor's text is: a no-break space stays one, and a line separator within a line (typed,
    // pasted or read from the tape file) leaves it one line, in a tape shown whole or one shown
    // with many lines to a paragraph.
    void theTapeMemoKeepsWhatWasTyped_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("a short tape") << 3;
        QTest::newRow("a long tape") << 3000;
    }
    void theTapeMemoKeepsWhatWasTyped()
    {
        QFETCH(int, lines);
        QByteArray tape = "7 \xE2\x80\xA8x = 7\r\n";
        for (int i = 1; i < lines; ++i) tape += QByteArray::number(i) + " + 1 = " + QByteArray::number(i + 1) + "\r\n";
        Harness h(Harness::Empty);
        h.writeFile("TotalStr.dat", tape);
        TMainCalc1* m = h.start();
        toEndOfTape(m);
        QTest::keyClicks(m->TotalStrg, QString("1\u00a0000 \u00d7 2 = 2\u00a0000"));
        QTest::keyClick(m->TotalStrg, Qt::Key_Return);
        pasteIntoTape(m, QString("Sin\u2028Cos = 1\n"));
        // The calculation takes the tape from the memo, the exit once more.
        typeIntoReadout(m, "1+1\r");
        exitProgram(h);
        const QByteArray saved = tape + "1\xC2\xA0" "000 \xC3\x97 2 = 2\xC2\xA0" "000\r\n" "Sin\xE2\x80\xA8" "Cos = 1\r\n" "1 + 1 = 2\r\n";
        QCOMPARE(h.readFile("TotalStr.dat"), saved);

        // The next start reads it so, and a change elsewhere in the memo keeps it.
        Harness again(Harness::Empty);
        again.writeFile("TotalStr.dat", saved);
        m = again.start();
        toEndOfTape(m);
        QTest::keyClick(m->TotalStrg, Qt::Key_Backspace);
        QTest::keyClick(m->TotalStrg, Qt::Key_Return);
        exitProgram(again);
        QCOMPARE(again.readFile("TotalStr.dat"), saved);
    }

    // A stored name in single bytes that names no file is told as any missing drawing, by the
    // name the user would read, and stays in the settings as it was.
    void missingSingleByteNameIsTold()
    {
        Harness h(Harness::Empty);
        const QByteArray name = QFile::encodeName(h.folder()) + "gone\xe9.kzr";
        h.writeFile("Ostrel.ini", settingsWith({{12, name}}));
        TMainCalc1* m = h.start();
        QCOMPARE(m->InfoLbl->text(), "*** Invalid file name error ***" + h.folder() + "gone\u00e9.kzr");
        QCOMPARE(m->DrawingList, QByteArray("\xff"));
        m->SaveSettings();
        QCOMPARE(h.readFile("Ostrel.ini").split('\n')[11], name + "\r");
    }

    // The program in a folder named beyond U+FFFF or in single bytes, or under a parent so
    // named: it finds its folder by its bytes, reads its settings, tape, drawing and thumbnail
    // there, saves a drawing back under the single-byte name it was opened from, exports and
    // saves a text beside it, shows every name as the file label does, and its exit writes the
    // settings and the tape there and nowhere else.
    void programInAFolderOfAnyName_data()
    {
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<QString>("shown");
        QTest::newRow("beyond U+FFFF") << QByteArray("plan \xF0\x9F\x92\xBE") << QString::fromUtf8("plan \U0001F4BE");
        QTest::newRow("single-byte") << QByteArray("caf\xE9") << QString::fromUtf8("caf\u00e9");
        QTest::newRow("single-byte parent") << QByteArray("caf\xE9/Ostrel") << QString::fromUtf8("caf\u00e9/Ostrel");
    }
    void programInAFolderOfAnyName()
    {
        QFETCH(QByteArray, folder);
        QFETCH(QString, shown);
        QTemporaryDir base;
        const QByteArray top = QFile::encodeName(base.path()) + "/";
        RawTree tree{top + folder.left(folder.indexOf('/') < 0 ? folder.size() : folder.indexOf('/'))};
        QByteArray dir = top;
        for (const QByteArray& part : folder.split('/')) {
            dir += part + "/";
            QCOMPARE(::mkdir(dir.constData(), 0755), 0);
        }
        const QString shownDir = base.path() + "/" + shown + "/";
        RawNamedFiles files;  // written by their bytes; the tree removes them
        files.put(dir + "Quorvat", fileBytes(QCoreApplication::applicationFilePath()));
        QCOMPARE(::chmod((dir + "Quorvat").constData(), 0755), 0);
        files.put(dir + "Ostrel.ini", settingsWith({{1, "42"}, {6, "3"}, {12, dir + "caf\xe9.kzr"}, {13, dir + "thumb.png"}}));
        files.put(dir + "TotalStr.dat", "5 + 3 = 8\r\n");
        files.put(dir + "caf\xe9.kzr", drawingfile::encode(Line, 1));
        files.put(dir + "thumb.png", redPng());
        files.names.clear();
        // What the root folder holds now is what it holds after the run.
        const QByteArray rootSettings = rawFileBytes("/Ostrel.ini"), rootTape = rawFileBytes("/TotalStr.dat");
        const bool rootHadSettings = rawExists("/Ostrel.ini"), rootHadTape = rawExists("/TotalStr.dat");

        const QByteArray out = top + "report.txt";
        QVERIFY(runProgramFile(dir + "Quorvat", out));
        QMultiMap<QString, QString> seen;
        for (const QByteArray& line : rawFileBytes(out).split('\n')) {
            const qsizetype eq = line.indexOf('=');
            if (eq > 0) seen.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(eq + 1))));
        }
        QCOMPARE(seen.value("closed"), QString("yes"));
        QCOMPARE(seen.value("readout"), QString("42"));
        QCOMPARE(seen.value("tape"), QString("5 + 3 = 8\r\n"));
        QCOMPARE(seen.value("info"), QString());
        QCOMPARE(seen.value("drawing"), QString::fromLatin1(Line.toHex()));
        QCOMPARE(seen.value("file"), shownDir + QString::fromUtf8("caf\u00e9.kzr"));
        QCOMPARE(seen.value("thumbnail"), QString::number(qRgb(255, 0, 0), 16));
        QCOMPARE(seen.value("saved"), shownDir + QString::fromUtf8("caf\u00e9.kzr"));
        QCOMPARE(seen.value("export"), "Saving file:- " + shownDir + "shot.jpg");
        QCOMPARE(seen.values("log"), QStringList{QString::fromUtf8("question:caf\u00e9.kzr already exists.\nDo you want to replace it?")});

        QCOMPARE(rawFileBytes(dir + "caf\xe9.kzr"), drawingfile::encode(Square, 1));
        QVERIFY(rawFileBytes(dir + "shot.jpg").startsWith("\xFF\xD8"));
        QCOMPARE(rawFileBytes(dir + "notes.txt"), QByteArray("notes\r\n"));
        QCOMPARE(rawFileBytes(dir + "TotalStr.dat"), QByteArray("5 + 3 = 8\r\n1 + 1 = 2\r\n"));
        const QList<QByteArray> settings = rawFileBytes(dir + "Ostrel.ini").split('\n');
        QCOMPARE(settings.size(), SettingsLineCount + 1);
        QCOMPARE(settings[0], QByteArray("2\r"));
        QCOMPARE(settings[11], dir + "caf\xe9.kzr\r");
        QCOMPARE(settings[12], dir + "thumb.png\r");
        QCOMPARE(rawExists("/Ostrel.ini"), rootHadSettings);
        QCOMPARE(rawExists("/TotalStr.dat"), rootHadTape);
        QCOMPARE(rawFileBytes("/Ostrel.ini"), rootSettings);
        QCOMPARE(rawFileBytes("/TotalStr.dat"), rootTape);
    }

    // A program whose folder cannot be found says so at start and writes no file anywhere:
    // a name built on no folder would land in the working folder.
    void programWithoutItsFolderWritesNothing()
    {
        Harness h(Harness::Empty);
        h.options.programFolder.clear();
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(h.folder()));
        TMainCalc1* m = h.start();
        QCOMPARE(m->InfoLbl->text(),
                 QString("*** The program's folder was not found - the settings and the tape are neither read nor saved ***"));
        typeIntoReadout(m, "1+1\r");
        exitProgram(h);
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(QDir(h.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // The name lines are written from the names held: a drawing opened through the file dialog
    // after one named in single bytes is the one the next start opens.
    void nameLinesAreTheNamesHeld()
    {
        Harness h(Harness::Empty);
        const QByteArray folder = QFile::encodeName(h.folder());
        RawNamedFiles raw;
        raw.put(folder + "caf\xe9.kzr", drawingfile::encode(Line, 1));
        h.writeFile(QString::fromUtf8("caf\u00e9.kzr"), drawingfile::encode(Square, 1));
        h.writeFile("Ostrel.ini", settingsWith({{6, "3"}, {12, folder + "caf\xe9.kzr"}}));
        TMainCalc1* m = h.start();
        QCOMPARE(m->DrawingList, Line);
        h.platform.fileAnswers << h.folder() + QString::fromUtf8("caf\u00e9.kzr");
        m->menuItem("LoadGraphicsFile1")->trigger();
        QCOMPARE(m->DrawingList, Square);
        exitProgram(h);
        QCOMPARE(h.readFile("Ostrel.ini").split('\n')[11], folder + "caf\xC3\xA9.kzr\r");
        TMainCalc1* again = h.start();
        QCOMPARE(again->DrawingList, Square);
        QCOMPARE(again->CurrentFile->text(), h.folder() + QString::fromUtf8("caf\u00e9.kzr"));
    }

    // A stored readout the readout check refuses starts as "0", and the keys work at once.
    void refusedReadoutStartsAsZero_data()
    {
        QTest::addColumn<QByteArray>("stored");
        for (const char* stored : {"+0", "+5", "1e5", " 7", "NAN", "INF"}) QTest::newRow(stored) << QByteArray(stored);
    }
    void refusedReadoutStartsAsZero()
    {
        QFETCH(QByteArray, stored);
        Harness h(Harness::Empty);
        h.writeFile("Ostrel.ini", settingsWith({{1, stored}}));
        TMainCalc1* m = h.start();
        QCOMPARE(m->ReadOut->text(), QString("0"));
        typeIntoReadout(m, "7+1\r");
        QCOMPARE(m->ReadOut->text(), QString("8"));
        QVERIFY(!m->InfoLbl->text().contains("Illegal"));
        exitProgram(h);
        QCOMPARE(h.readFile("Ostrel.ini").split('\n')[0], QByteArray("8\r"));
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--as-program") == 0) return runAsProgram(argc, argv);
    QApplication app(argc, argv);
    TestSettingsFiles test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_settings_files.moc"
