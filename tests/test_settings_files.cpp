// The settings and tape files through a real start and a real exit: what the program did not
// change comes back byte for byte in whatever encoding it was read, a file name stored in
// single bytes opens its file, and a stored readout the keypad would refuse starts as "0".
#include <QBuffer>
#include <QtTest>
#include <cstdio>
#include <unistd.h>

#include "app/core/settings_codec.h"
#include "drawing/core/drawing_file.h"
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

// File > "Exit Program" answered "Yes", then the end of the run, as the program ends.
void exitProgram(Harness& h)
{
    TMainCalc1* m = h.main;
    h.platform.onPump = [m] {
        if (!m->ExitPanel->isVisible() || !m->QuestionOpen) return;
        if (auto* yes = m->ExitPanel->findChild<VclButton*>("ExitCalcButt")) QTest::mouseClick(yes, Qt::LeftButton);
    };
    m->menuItem("ExitProgram1")->trigger();
    h.platform.onPump = nullptr;
    QVERIFY(!m->isVisible());
    m->FormDestroy();
}

void typeIntoReadout(TMainCalc1* m, const QString& keys)
{
    for (const QChar c : keys) {
        if (c == '\r') QTest::keyClick(m->ReadOut, Qt::Key_Return);
        else QTest::keyClicks(m->ReadOut, QString(c));
    }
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

QTEST_MAIN(TestSettingsFiles)
#include "test_settings_files.moc"
