// Hostile input and failing disks: full disks keep the old files, pictures and files that
// claim too much are refused, records are found only where they start, errors end in the
// error box at the handler, numbers survive their text, and a corpus of bad files replays.
#include <QDirIterator>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QDialogButtonBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QtEndian>
#include <QtTest>
#include <cfloat>
#include <cmath>
#include <random>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <jpeglib.h>

#include "app/core/numtext.h"
#include "app/core/settings_codec.h"
#include "converter/Converter.h"
#include "drawing/core/drawing_file.h"
#include "drawing/core/shape_records.h"
#include "platform/canvas.h"
#include "platform/filestore.h"
#include "platform/pictures.h"
#include "platform/platform.h"
#include "printing/CalcPrinter.h"
#include "tests/support/faults.h"
#include "tests/support/harness.h"
#include "tests/support/jpeg_encode.h"
#include "tests/support/drawing_lists.h"

namespace {
using testdraw::End;
const QString Corpus = QStringLiteral(OSTREL_SOURCE_DIR "/tests/corpus/");

void putFile(const QString& path, const QByteArray& bytes) { QVERIFY(putFileBytes(path, bytes)); }

// A settings file of 44 lines with the given ones set.
QByteArray settingsWith(const QMap<int, QByteArray>& lines)
{
    QByteArray out;
    for (int n = 1; n <= SettingsLineCount; ++n) out += lines.value(n) + "\r\n";
    return out;
}

// A foreign drawing: the text of record 1 holds what looks like the marker of record 2.
const QByteArray TextRecord =
    ":(1)[TEXT][10][20][:(2)][LINE][12][Bold][0][0][0][0][0][0][255][9153434][W]\r\n";
const QByteArray SquareRecord =
    ":(2)[SQUARE][200][200][260][240][0][0][0][0][0][0][0][0][16777215][9153434][W]\r\n";

// A JPEG whose frame header claims another size than its data holds.
QByteArray jpegClaiming(int width, int height)
{
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::blue);
    QTemporaryDir dir;
    const QString file = dir.path() + "/small.jpg";
    if (!saveJpeg(small, file)) return {};
    QByteArray b = fileBytes(file);
    for (int i = 2; i + 9 < b.size();) {
        const uchar marker = uchar(b[i + 1]);
        if (marker == 0xC0 || marker == 0xC2) {
            qToBigEndian(quint16(height), reinterpret_cast<uchar*>(b.data()) + i + 5);
            qToBigEndian(quint16(width), reinterpret_cast<uchar*>(b.data()) + i + 7);
            return b;
        }
        i += 2 + qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(b.constData()) + i + 2);
    }
    return {};
}

QByteArray bmpClaiming(int width, int height)
{
    QByteArray b(54 + 64, '\0');
    uchar* p = reinterpret_cast<uchar*>(b.data());
    p[0] = 'B';
    p[1] = 'M';
    qToLittleEndian(quint32(b.size()), p + 2);
    qToLittleEndian(quint32(54), p + 10);
    qToLittleEndian(quint32(40), p + 14);
    qToLittleEndian(qint32(width), p + 18);
    qToLittleEndian(qint32(height), p + 22);
    qToLittleEndian(quint16(1), p + 26);
    qToLittleEndian(quint16(24), p + 28);
    return b;
}

// Pixels of the markup's green in what the widget shows: none when its text is shown as text.
const QString GreenMarkup = QStringLiteral("<font color=#00ff00>GGGGGGGGGGGGGGGG</font>");
int greenPixels(QWidget* w)
{
    const QImage shown = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int green = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) green += shown.pixel(x, y) == qRgb(0, 255, 0);
    return green;
}

QStringList corpusFiles(const QString& kind)
{
    QStringList files;
    QDirIterator it(Corpus + kind, QDir::Files);
    while (it.hasNext()) files << it.next();
    files.sort();
    return files;
}

// What lies at a path, links not followed: 'r' regular, 'p' FIFO, 'c' device, 'l' link, '-' nothing.
char kindAt(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return '-';
    return S_ISREG(st.st_mode) ? 'r' : S_ISFIFO(st.st_mode) ? 'p' : S_ISCHR(st.st_mode) ? 'c' : S_ISLNK(st.st_mode) ? 'l' : '?';
}

// A figure of the process's memory from /proc/self/status ("VmRSS", "VmHWM"), in KiB.
qint64 residentKiB(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(QByteArray(field) + ':')) return line.mid(qstrlen(field) + 1).trimmed().split(' ')[0].toLongLong();
    return -1;
}

// A file that claims `bytes` without using the disk for them.
bool putSparseFile(const QString& path, const QByteArray& head, qint64 bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(head) == head.size() && f.resize(bytes);
}

// The tooltip on show, once the widget was asked for it as the mouse resting on it asks.
QWidget* shownToolTip(QWidget* w)
{
    QHelpEvent ask(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(w, &ask);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible()) return top;
    return nullptr;
}

// A progressive JPEG of the given number of scans (at most 379): the DC scan, then each
// coefficient of each component on its own, first at half precision, then refined.
QByteArray progressiveJpeg(int width, int height, int scans)
{
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x ^ y) % 256));
    std::vector<jpeg_scan_info> script;
    script.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 1; k < 64; ++k)
            for (int c = 0; c < 3; ++c)
                if (int(script.size()) < scans) script.push_back({1, {c, 0, 0, 0}, k, k, pass, 1 - pass});
    // The library's own quality, 75.
    return encodeJpegScans(picture, scans <= 10 ? std::vector<jpeg_scan_info>() : script, scans <= 10, 75);
}
}  // namespace

class TestDataSafety : public QObject {
    Q_OBJECT

private slots:
    // ------------------------------------------------------------------ full disks
    void writersKeepTheOldFileWhenTheDiskIsFull_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::newRow("drawing") << "drawing";
        QTest::newRow("settings and tape") << "settings";
        QTest::newRow("jpeg export") << "jpeg";
        QTest::newRow("bitmap export") << "bmp";
        QTest::newRow("text file") << "txt";
    }
    void writersKeepTheOldFileWhenTheDiskIsFull()
    {
        QFETCH(QString, writer);
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->DrawingList = ":(1)" + SquareRecord.mid(4) + End;
        m->ShapeCount = 1;
        m->DrawingBackup = End;  // unsaved work
        m->ActiveScreen = DrawingScreen;
        m->FillImage(m->Picture11, 9153434);
        m->RedrawAllShapes();
        QStringList targets;
        if (writer == "drawing") targets << h.folder() + "work.kzr";
        else if (writer == "settings") targets << h.folder() + "Ostrel.ini" << h.folder() + "TotalStr.dat";
        else if (writer == "txt") targets << h.folder() + "notes.txt";
        else targets << h.folder() + "shot." + writer;
        for (const QString& t : targets) putFile(t, "old file");
        m->TotalStrg->setPlainText("5 + 3 = 8\r\n");
        const QStringList before = QDir(h.folder()).entryList(QDir::Files | QDir::Hidden);

        {
            const WriteLimit full(4);  // every file written now stops at 4 bytes
            if (writer == "drawing") {
                h.platform.fileAnswers << targets[0];
                m->menuItem("SaveGraphicsFile1")->setEnabled(true);
                m->menuItem("SaveGraphicsFile1")->trigger();
            } else if (writer == "settings") {
                m->SaveSettings();
            } else if (writer == "txt") {
                m->Storetext->setPlainText("5 + 3 = 8");
                h.platform.fileAnswers << targets[0];
                m->menuItem("SaveTextFile1")->setEnabled(true);
                m->menuItem("SaveTextFile1")->trigger();
            } else {
                m->ExportFilterIndex = writer == "bmp" ? 2 : 1;
                h.platform.fileAnswers << targets[0];
                m->menuItem("SaveImageBitmap1")->setEnabled(true);
                m->menuItem("SaveImageBitmap1")->trigger();
            }
        }
        for (const QString& t : targets) QCOMPARE(fileBytes(t), QByteArray("old file"));
        // Nothing half-written is left beside them.
        QCOMPARE(QDir(h.folder()).entryList(QDir::Files | QDir::Hidden), before);
        if (writer == "settings") {
            QCOMPARE(h.platform.count("message:The settings could not be saved"), 1);
        } else if (writer == "txt") {
            QCOMPARE(m->InfoLbl->text(), "*** Text file not saved - " + targets[0] + " ***");
            QCOMPARE(h.platform.count("beep"), 1);
            h.platform.fileAnswers << targets[0];
            m->menuItem("SaveTextFile1")->trigger();
            QCOMPARE(fileBytes(targets[0]), QByteArray("5 + 3 = 8\r\n"));
        } else {
            QCOMPARE(h.platform.count("error:"), 1);
            QVERIFY(m->InfoLbl->text().contains("not saved"));
        }
        if (writer == "drawing") {
            // Not counted as saved: the exit still asks about the drawing.
            QCOMPARE(m->DrawingBackup, End);
            QVERIFY(m->CurrentFile->text() != targets[0]);
            // With room again the same save goes through and is read back whole.
            h.platform.fileAnswers << targets[0];
            m->menuItem("SaveGraphicsFile1")->trigger();
            QCOMPARE(fileBytes(targets[0]), drawingfile::encode(m->DrawingList, 1));
        }
    }

    void realFullDiskKeepsTheOldFiles()
    {
        SmallDisk disk(64);
        if (!disk.ok()) QSKIP("no rights to mount a small file system here");
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->ProgramFolder = disk.folder();
        const QString drawing = disk.folder() + "work.kzr";
        putFile(drawing, "old drawing");
        putFile(disk.folder() + "Ostrel.ini", "old settings");
        m->DrawingList = TextRecord.left(4) + "[LINE][1][2][3][4][0][0][0][0][0][0][0][0][255][0][W]\r\n" + End;
        m->ShapeCount = 1;
        m->DrawingBackup = End;
        QVERIFY(disk.fill());
        QVERIFY(!m->SaveDrawingFile(drawing));
        m->SaveSettings();
        QCOMPARE(fileBytes(drawing), QByteArray("old drawing"));
        QCOMPARE(fileBytes(disk.folder() + "Ostrel.ini"), QByteArray("old settings"));
        QCOMPARE(m->DrawingBackup, End);
        QCOMPARE(h.platform.count("error:"), 1);
        QCOMPARE(h.platform.count("message:The settings could not be saved"), 1);
        QFile::remove(disk.folder() + "filler");
        QVERIFY(m->SaveDrawingFile(drawing));
        QCOMPARE(fileBytes(drawing), drawingfile::encode(m->DrawingList, 1));
    }

    // ------------------------------------------------------------------ pictures
    void picturesClaimingTooMuchAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sizeTold");  // refused for its size, before anything is allocated
        QTest::newRow("jpeg 65500 by 65500") << jpegClaiming(65500, 65500) << "huge.jpg" << true;
        QTest::newRow("jpeg 65500 by 1100") << jpegClaiming(65500, 1100) << "wide.jpg" << true;
        // Qt's own reader refuses these headers before they report a size.
        QTest::newRow("bitmap 60000 by 60000") << bmpClaiming(60000, 60000) << "huge.bmp" << false;
        QTest::newRow("bitmap 2^31 high") << bmpClaiming(8, -2147483647) << "tall.bmp" << false;
        // Qt's allocation limit depends on the environment (QT_IMAGEIO_MAXALLOC); the cap must not.
        QTest::newRow("png 100000 by 100000") << fileBytes(Corpus + "pictures/png_huge_claim.png") << "huge.png" << true;
        QTest::newRow("gif 65535 by 65535") << fileBytes(Corpus + "pictures/gif_huge_claim.gif") << "huge.gif" << true;
    }
    void picturesClaimingTooMuchAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(bool, sizeTold);
        QVERIFY(!bytes.isEmpty());
        QTemporaryDir dir;
        putFile(dir.path() + "/" + name, bytes);
        QString error;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(loadPicture(dir.path() + "/" + name, &error).isNull());
        QVERIFY2(error.contains("too large") || !sizeTold, qPrintable(error));
        QVERIFY(!error.isEmpty());
        QVERIFY(clock.elapsed() < 5000);
    }

    void thumbnailFromAHugeClaimKeepsItsPicture()
    {
        Harness h(Harness::Empty);
        h.writeFile("huge.jpg", jpegClaiming(65500, 65500));
        h.writeFile("Ostrel.ini", settingsWith({{13, (h.folder() + "huge.jpg").toUtf8()}}));
        TMainCalc1* m = h.start();
        QCOMPARE(m->ThumbnailPath, h.folder() + "huge.jpg");
        // The program goes on: a key still works.
        QTest::mouseClick(m->findChild<QPushButton*>("Butt5"), Qt::LeftButton);
        QCOMPARE(m->ReadOut->text(), QString("5"));
    }

    // ------------------------------------------------------------------ record lookup
    void recordsAreFoundOnlyAtLineStarts()
    {
        const QByteArray list = TextRecord + SquareRecord + End;
        QCOMPARE(drawinglist::findRecord(list, 1), 0);
        QCOMPARE(drawinglist::findRecord(list, 2), int(TextRecord.size()));
        QCOMPARE(drawinglist::findRecord(list, 3), -1);
        const std::vector<int> index = drawinglist::indexRecords(list);
        QCOMPARE(index.size(), size_t(3));
        QCOMPARE(index[1], 0);
        QCOMPARE(index[2], int(TextRecord.size()));

        RecordCut cut;
        QVERIFY(records::cutRecord(list, 2, cut));
        QCOMPARE(cut.RecordText + "\r\n", SquareRecord);
        QByteArray erased = list;
        QVERIFY(records::eraseRecord(erased, 2, cut));
        QCOMPARE(erased, TextRecord + End);
        // Erasing record 1 renumbers the square, not the text that looks like its marker.
        erased = list;
        QVERIFY(records::eraseRecord(erased, 1, cut));
        QCOMPARE(erased, SquareRecord.left(2) + "1" + SquareRecord.mid(3) + End);
        // Erasing a record before the text renumbers the records after it and leaves the text's
        // marker-like field as it was.
        const QByteArray text = QByteArray(TextRecord.mid(4)).replace(":(2)", ":(3)");
        erased = ":(1)" + SquareRecord.mid(4) + ":(2)" + text + ":(3)" + SquareRecord.mid(4) + End;
        QVERIFY(records::eraseRecord(erased, 1, cut));
        QCOMPARE(erased, ":(1)" + text + ":(2)" + SquareRecord.mid(4) + End);
    }

    void foreignMarkerInATextDoesNotMisleadTheEraser()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        const QString file = h.folder() + "foreign.kzr";
        putFile(file, drawingfile::encode(TextRecord + SquareRecord + End, 2));
        h.platform.fileAnswers << file;
        m->menuItem("LoadGraphicsFile1")->trigger();
        QCOMPARE(m->ShapeCount, 2);
        m->show();
        m->SelectTool(0);
        // A press on the square's corner selects it, then the eraser takes it away.
        QTest::mouseMove(m->Picture11, {5, 5});
        QTest::mouseMove(m->Picture11, {200, 200});
        QTest::mousePress(m->Picture11, Qt::LeftButton, {}, {200, 200});
        QTest::mouseRelease(m->Picture11, Qt::LeftButton, {}, {200, 200});
        QCOMPARE(m->SelectedShape, 2);
        auto* eraser = m->findChild<QPushButton*>("BitBtn18");
        QTest::mousePress(eraser, Qt::LeftButton);
        QTest::mouseRelease(eraser, Qt::LeftButton);
        QCOMPARE(m->InfoLbl->text(), QString("SQUARE Deleted successfully"));
        QCOMPARE(m->DrawingList, TextRecord + End);
        h.platform.fileAnswers << file;
        m->menuItem("SaveGraphicsFile1")->trigger();
        QCOMPARE(fileBytes(file), drawingfile::encode(TextRecord + End, 1));
    }

    // ------------------------------------------------------------------ errors in handlers
    void errorsEndInTheErrorBoxAtTheHandler()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        auto* zero = m->findChild<QPushButton*>("Butt0");
        auto* reciprocal = m->findChild<QPushButton*>("BitBtn39");
        QVERIFY(zero && reciprocal);
        // click() emits the signal directly: an error thrown from the handler would come out here.
        for (int i = 0; i < 10; ++i) {
            zero->click();
            reciprocal->click();
        }
        QCOMPARE(h.platform.count("error:"), 10);
        // The key after an error works as usual.
        m->findChild<QPushButton*>("Butt5")->click();
        QCOMPARE(m->ReadOut->text(), QString("5"));
        QCOMPARE(h.platform.count("error:"), 10);
    }

    void errorsFromTheKeyboardEndInTheErrorBoxToo()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->ReadOut->setText("1E308");
        // 1E308 * 9 overflows: the error comes out of a key event's handler.
        QTest::keyClick(m->ReadOut, '*');
        QTest::keyClick(m->ReadOut, '9');
        QTest::keyClick(m->ReadOut, Qt::Key_Return);
        QCOMPARE(h.platform.count("error:"), 1);
        QTest::keyClick(m->ReadOut, Qt::Key_Backspace);
        m->findChild<QPushButton*>("Butt5")->click();
        QCOMPARE(h.platform.count("error:"), 1);
    }

    // ------------------------------------------------------------------ numbers
    void everyFiniteDoubleSurvivesItsText_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("largest") << DBL_MAX;
        QTest::newRow("largest negative") << -DBL_MAX;
        QTest::newRow("just below the largest") << std::nextafter(DBL_MAX, 0.0);
        QTest::newRow("15-digit largest") << 1.79769313486231e308;
        QTest::newRow("smallest normal") << DBL_MIN;
        QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min();
        QTest::newRow("negative subnormal") << -std::numeric_limits<double>::denorm_min() * 3;
        QTest::newRow("one third") << 1.0 / 3;
        QTest::newRow("1E15") << 1e15;
    }
    void everyFiniteDoubleSurvivesItsText()
    {
        QFETCH(double, value);
        const QString text = floatToText(value);
        const std::optional<double> back = textToFloat(text);
        QVERIFY2(back.has_value(), qPrintable(text));
        QVERIFY(std::isfinite(*back));
        QCOMPARE(floatToText(*back), text);
        QVERIFY(std::signbit(*back) == std::signbit(value));
    }

    void randomDoublesSurviveTheirText()
    {
        std::mt19937_64 bits(20);
        for (int i = 0; i < 50000; ++i) {
            double v;
            const quint64 b = bits();
            std::memcpy(&v, &b, sizeof v);
            if (!std::isfinite(v)) continue;
            const QString text = floatToText(v);
            const std::optional<double> back = textToFloat(text);
            QVERIFY2(back && floatToText(*back) == text, qPrintable(text));
        }
        // Past the rounding of the largest text it is still an overflow.
        QCOMPARE(textToFloat("1.7976931348623300E308"), std::nullopt);
        QCOMPARE(textToFloat("1E309"), std::nullopt);
        QCOMPARE(textToFloat("-1E99999"), std::nullopt);
    }

    void largestValueSurvivesTheSettingsFile()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->setPersonalValue(0, DBL_MAX);
        m->SaveSettings();
        Harness again(Harness::Empty);
        again.writeFile("Ostrel.ini", h.readFile("Ostrel.ini"));
        TMainCalc1* next = again.start();
        QCOMPARE(next->personalValue(0), DBL_MAX);
    }

    // ------------------------------------------------------------------ devices and sizes
    void onlyRegularFilesAreFound()
    {
        Harness h(Harness::Empty);
        const QString fifo = h.folder() + "pipe.kzr";
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        h.writeFile("Ostrel.ini", settingsWith({{6, "3"}, {12, fifo.toUtf8()}, {13, "/dev/zero"}}));
        QElapsedTimer clock;
        clock.start();
        TMainCalc1* m = h.start();
        QVERIFY(clock.elapsed() < 20000);
        QCOMPARE(m->ShapeCount, 0);
        for (const QString& device : {fifo, QString("/dev/zero"), QString("/dev/null"), h.folder()}) {
            m->CheckFileExists(device);
            QCOMPARE(m->FileFound, 0);
            m->InfoLbl->setText("");
            m->LoadDrawingFile(device);
            QCOMPARE(m->InfoLbl->text(), "*** Invalid file name error ***" + device);
        }
        QByteArray bytes;
        QString error;
        QVERIFY(!readWholeFile(fifo, &bytes, &error));
        QVERIFY(!readWholeFile("/dev/zero", &bytes, &error));
        QVERIFY(error.contains("not a regular file"));
    }

    void filesBeyondTheSizeCapAreRefused()
    {
        Harness h(Harness::Empty);
        // Sparse files: they claim the size without taking the disk.
        for (const char* name : {"big.kzr", "Ostrel.ini", "big.jpg"}) {
            QFile f(h.folder() + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(MaxFileBytes + 1));
        }
        TMainCalc1* m = h.start();
        QCOMPARE(h.platform.count("message:The file was not read"), 1);
        QCOMPARE(m->ReadOut->text(), QString("0"));
        m->DrawingList = End;
        m->LoadDrawingFile(h.folder() + "big.kzr");
        QCOMPARE(m->InfoLbl->text(), QString(" **** Invalid Drawing File -- Error has Occured ****"));
        QCOMPARE(m->DrawingList, End);
        QString error;
        QVERIFY(loadPicture(h.folder() + "big.jpg", &error).isNull());
        QVERIFY(error.contains("too large"));
    }

    // A settings file refused at the cap costs no more memory than the cap, however far
    // beyond it the file goes without a line break.
    void refusedSettingsCostNoMoreThanTheCap()
    {
        Harness h(Harness::Empty);
        const QString path = h.folder() + "Ostrel.ini";
        const qint64 cap = 64 * 1024 * 1024;
        QVERIFY(putSparseFile(path, "5", 3 * cap));
        QFile reset("/proc/self/clear_refs");
        if (!reset.open(QIODevice::WriteOnly)) QSKIP("the peak memory cannot be reset here");
        const qint64 before = residentKiB("VmRSS");
        QVERIFY(reset.write("5") == 1 && reset.flush());  // the peak starts again from now
        QByteArray bytes;
        QString error;
        QVERIFY(!readLeadingLines(path, SettingsLineCount, &bytes, &error, cap));
        QVERIFY2(error.contains("too large"), qPrintable(error));
        const qint64 grew = residentKiB("VmHWM") - before;
        QVERIFY2(grew < cap / 1024 / 4, qPrintable(QString("%1 KiB").arg(grew)));
        // Within the cap the lines are read as they are.
        QVERIFY(putFileBytes(path, "1\r\n2\n3"));
        QVERIFY(readLeadingLines(path, SettingsLineCount, &bytes, &error, cap));
        QCOMPARE(bytes, QByteArray("1\r\n2\n3"));
        QVERIFY(readLeadingLines(path, 2, &bytes, &error, cap));
        QCOMPARE(bytes, QByteArray("1\r\n2\n"));
    }

    // ------------------------------------------------------------------ plain labels
    void labelsShowMarkupAsText()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        const QString name = h.folder() + GreenMarkup + ".kzr";
        m->LoadDrawingFile(name);
        QCOMPARE(m->InfoLbl->text(), "*** Invalid file name error ***" + name);
        m->InfoLbl->resize(600, m->InfoLbl->height());
        QCOMPARE(greenPixels(m->InfoLbl), 0);
        // No label of any window reads its text as markup.
        QList<QLabel*> labels = m->findChildren<QLabel*>();
        labels += h.windows.conv->findChildren<QLabel*>();
        labels += h.windows.print->findChildren<QLabel*>();
        for (QLabel* l : labels) QVERIFY2(l->textFormat() == Qt::PlainText, qPrintable(l->objectName()));
    }

    // The desktop's message and error boxes show file names in their text as text too.
    void boxesShowMarkupAsText_data()
    {
        QTest::addColumn<bool>("errorBox");
        QTest::newRow("message box") << false;
        QTest::newRow("error box") << true;
    }
    void boxesShowMarkupAsText()
    {
        QFETCH(bool, errorBox);
        QtPlatform desktop;
        const QString text = "Cannot create file \"/tmp/" + GreenMarkup + ".kzr\".";
        int boxes = 0, green = -1;
        QString shownText;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            ++boxes;
            shownText = box->text();
            green = greenPixels(box);
            box->button(QMessageBox::Ok)->click();
        });
        closer.start(10);
        if (errorBox) desktop.errorBox(text);
        else desktop.showMessage(text);
        QCOMPARE(boxes, 1);
        QCOMPARE(shownText, text);
        QCOMPARE(green, 0);
    }

    // The print dialog asks when its output file exists: with the program running, the file
    // name in the question shows as text too.
    void printDialogQuestionShowsMarkupAsText()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        QtPlatform desktop;
        const QString name = h.folder() + "<font color=#00ff00>GGGGGGGGGGGGGGGG.pdf";
        h.writeFile(QFileInfo(name).fileName(), "old");
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(name);
        int questions = 0, green = -1;
        QString shownText;
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                ++questions;
                shownText = box->text();
                green = greenPixels(box);
                box->button(QMessageBox::No)->click();
            } else if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
                // The dialog's own Print button, which checks the output file before it accepts;
                // clicked from a fresh event, as this timer does not tick inside its own slot.
                if (questions) dialog->reject();
                else QTimer::singleShot(0, dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                                        &QAbstractButton::click);
            }
        });
        answerer.start(10);
        QVERIFY(!desktop.choosePrinter(m, &printer));
        QCOMPARE(questions, 1);
        QVERIFY2(shownText.contains(QFileInfo(name).fileName()), qPrintable(shownText));
        QCOMPARE(green, 0);
        QCOMPARE(h.readFile(QFileInfo(name).fileName()), QByteArray("old"));
    }


    // ------------------------------------------------------------------ odd targets
    // A save never puts a regular file where a FIFO, a device or a link to either or to
    // nothing stands; it is refused with the writer's usual message.
    void savesLeaveWhatIsNoRegularFileAlone_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("odd");
        for (const char* writer : {"drawing", "settings", "tape", "jpg", "bmp", "txt"})
            for (const char* odd : {"fifo", "link to fifo", "link to device", "link to nothing"})
                QTest::newRow(qPrintable(QString(writer) + ", " + odd)) << writer << odd;
    }
    void savesLeaveWhatIsNoRegularFileAlone()
    {
        QFETCH(QString, writer);
        QFETCH(QString, odd);
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->DrawingList = ":(1)" + SquareRecord.mid(4) + End;
        m->ShapeCount = 1;
        m->ActiveScreen = DrawingScreen;
        m->FillImage(m->Picture11, 9153434);
        const QString target = h.folder() + (writer == "drawing" ? "work.kzr"
                                             : writer == "settings" ? "Ostrel.ini"
                                             : writer == "tape"     ? "TotalStr.dat"
                                             : writer == "txt"      ? "notes.txt"
                                                                    : "shot." + writer);
        const QString other = h.folder() + "other";
        const QByteArray t = QFile::encodeName(target), o = QFile::encodeName(other);
        if (odd == "fifo") QCOMPARE(::mkfifo(t.constData(), 0600), 0);
        if (odd == "link to fifo") QCOMPARE(::mkfifo(o.constData(), 0600), 0);
        // A device of our own, like the one that discards all, in the test's folder only.
        if (odd == "link to device" && ::mknod(o.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("no rights to make a device node here");
        if (odd.startsWith("link")) QCOMPARE(::symlink(o.constData(), t.constData()), 0);
        const char targetKind = kindAt(target), otherKind = kindAt(other);

        if (writer == "drawing") {
            h.platform.fileAnswers << target;
            m->menuItem("SaveGraphicsFile1")->setEnabled(true);
            m->menuItem("SaveGraphicsFile1")->trigger();
            QVERIFY(m->InfoLbl->text().contains("not saved"));
        } else if (writer == "settings" || writer == "tape") {
            m->SaveSettings();
            // Each names only the file that failed.
            const QString failed = writer == "tape" ? "message:The tape could not be saved: "
                                                    : "message:The settings could not be saved: ";
            QCOMPARE(h.platform.log.filter("could not be saved"), QStringList(failed + "Cannot create file \"" +
                                                                             target + "\". It is not a regular file."));
        } else if (writer == "txt") {
            m->Storetext->setPlainText("5 + 3 = 8");
            h.platform.fileAnswers << target;
            m->menuItem("SaveTextFile1")->setEnabled(true);
            m->menuItem("SaveTextFile1")->trigger();
            QCOMPARE(m->InfoLbl->text(), "*** Text file not saved - " + target + " ***");
        } else {
            m->ExportFilterIndex = writer == "bmp" ? 2 : 1;
            h.platform.fileAnswers << target;
            m->menuItem("SaveImageBitmap1")->setEnabled(true);
            m->menuItem("SaveImageBitmap1")->trigger();
            QVERIFY(m->InfoLbl->text().contains("not saved"));
        }
        QCOMPARE(kindAt(target), targetKind);
        QCOMPARE(kindAt(other), otherKind);
        // Nothing was left beside them either.
        QCOMPARE(QDir(h.folder()).entryList(QDir::Files | QDir::System).filter(".").filter("~"), QStringList());
    }

    // A settings or tape file that start-up could not read is kept by the exit save, and the
    // user is told so once.
    void filesNotReadAtStartAreKeptAtExit_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("odd");
        QTest::newRow("settings too large") << "Ostrel.ini" << "too large";
        QTest::newRow("settings a fifo") << "Ostrel.ini" << "fifo";
        QTest::newRow("tape a link to a fifo") << "TotalStr.dat" << "link to fifo";
    }
    void filesNotReadAtStartAreKeptAtExit()
    {
        QFETCH(QString, file);
        QFETCH(QString, odd);
        Harness h(Harness::Empty);
        const QString path = h.folder() + file;
        const qint64 big = MaxFileBytes + 1;
        // Without a line break the settings' first line alone passes the cap.
        if (odd == "too large") QVERIFY(putSparseFile(path, "5 + 3 = 8", big));
        if (odd == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (odd == "link to fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(h.folder() + "pipe").constData(), 0600), 0);
            QCOMPARE(::symlink("pipe", QFile::encodeName(path).constData()), 0);
        }
        const char kind = kindAt(path);
        TMainCalc1* m = h.start();
        m->TotalStrg->setPlainText("1 + 1 = 2\r\n");
        const int before = h.platform.messages().size();
        m->SaveSettings();  // the exit saves twice
        m->SaveSettings();
        QCOMPARE(kindAt(path), kind);
        if (odd == "too large") QCOMPARE(QFileInfo(path).size(), big);
        const QStringList told = h.platform.messages().mid(before);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains("kept") && told[0].contains(path), qPrintable(told[0]));
        // The other file is saved as always.
        const QString saved = h.folder() + (file == "Ostrel.ini" ? "TotalStr.dat" : "Ostrel.ini");
        QVERIFY(kindAt(saved) == 'r' && QFileInfo(saved).size() > 0);
    }

    // A tape file of more than the memo shows at start-up (more lines, a longer line, more
    // bytes) is read from its end, not refused: what the memo leaves out is written back by the
    // exit, byte for byte, ahead of the tape.
    void tapeLeftOutAtStartIsKeptAtExit_data()
    {
        QTest::addColumn<QByteArray>("tape");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("saved");  // before the line typed; the lines shown end in CR LF
        const QByteArray many = "1 + 1 = 2\r\n" + QByteArray(1000000, '\n');
        QTest::newRow("more lines than shown")
            << many << QString(1000000, '\n') << "1 + 1 = 2\r\n" + QByteArray("\r\n").repeated(1000000);
        const QByteArray tooLong = "1 + 1 = 2\r\n" + QByteArray(1000001, '7') + "\r\n";
        QTest::newRow("a line too long") << tooLong << QString() << tooLong;
        QTest::newRow("more bytes than a file may have") << QByteArray() << QString() << QByteArray();
        // Not beyond: a line of fewer characters than its bytes, read back over several reads.
        const QString wide = "1 + 1 = 2\n" + QString(600000, QChar(0x20AC)) + "\n";
        const QByteArray wideBytes = wide.toUtf8().replace("\n", "\r\n");
        QTest::newRow("a long line of wide characters") << wideBytes << wide << wideBytes;
    }
    void tapeLeftOutAtStartIsKeptAtExit()
    {
        QFETCH(QByteArray, tape);
        QFETCH(QString, shown);
        QFETCH(QByteArray, saved);
        Harness h(Harness::Empty);
        const QString path = h.folder() + "TotalStr.dat";
        const qint64 size = tape.isEmpty() ? MaxFileBytes + 1 : tape.size();
        QVERIFY(tape.isEmpty() ? putSparseFile(path, "5 + 3 = 8", size) : putFileBytes(path, tape));
        TMainCalc1* m = h.start();
        QCOMPARE(h.platform.count("message:The file was not read"), 0);
        QCOMPARE(m->TotalStrg->toPlainText(), shown);
        m->TotalStrg->setFocus();
        QTest::keyClick(m->TotalStrg, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(m->TotalStrg, "new");
        QTest::keyClick(m->TotalStrg, Qt::Key_Return);
        m->SaveSettings();  // the exit saves twice
        m->SaveSettings();
        QCOMPARE(h.platform.count("message:Not saved"), 0);
        QCOMPARE(h.platform.count("message:The tape could not be saved"), 0);
        if (!tape.isEmpty()) {
            QCOMPARE(fileBytes(path), saved + "new\r\n");
            return;
        }
        // The file's one line has no end: the line typed starts a line of its own.
        QCOMPARE(QFileInfo(path).size(), size + 7);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(9), QByteArray("5 + 3 = 8"));
        QVERIFY(file.seek(size));
        QCOMPARE(file.readAll(), QByteArray("\r\nnew\r\n"));
    }

    // Only the lines the settings use are read: what follows them, however much, is not.
    void settingsAreReadOnlyAsFarAsTheirLines()
    {
        Harness h(Harness::Empty);
        QMap<int, QByteArray> lines{{1, "12.5"}, {2, "7"}, {43, "1"}};
        QVERIFY(putSparseFile(h.folder() + "Ostrel.ini", settingsWith(lines), MaxFileBytes + 1));
        TMainCalc1* m = h.start();
        QCOMPARE(m->ReadOut->text(), QString("12.5"));
        QCOMPARE(m->MemoryText(1), QString("7"));
        QVERIFY(m->SndCheckBox0->isChecked());
        QCOMPARE(h.platform.count("message:The file was not read"), 0);
    }

    // Single-byte text among UTF-8 lines: each line keeps its own reading, and the exit
    // writes both back with the bytes they were read with.
    void mixedTextKeepsEachLine()
    {
        Harness h(Harness::Empty);
        const QByteArray utf8 = "Gr\xC3\xBC\xC3\x9F" "e", latin1 = "caf\xE9";
        h.writeFile("Ostrel.ini", settingsWith({{15, utf8}, {16, latin1}}));
        h.writeFile("TotalStr.dat", "\xC2\xB5" "A\r\n" "\xB5" "B\r\n");
        TMainCalc1* m = h.start();
        QCOMPARE(m->personalTitle(0), QString::fromUtf8(utf8));
        QCOMPARE(m->personalTitle(1), QString::fromLatin1(latin1));
        QCOMPARE(m->TotalStrg->toPlainText(), QString::fromUtf8("\u00B5A\n\u00B5B\n"));
        m->SaveSettings();
        const QList<QByteArray> saved = h.readFile("Ostrel.ini").split('\n');
        QCOMPARE(saved[14], utf8 + "\r");
        QCOMPARE(saved[15], latin1 + "\r");
    }

    // ------------------------------------------------------------------ markup in tooltips
    // A memory holding markup (typed, or from the settings) shows it as typed when hovered:
    // nothing in it is rendered, no picture it names is read.
    void tooltipsShowValuesAsTyped()
    {
        Harness h(Harness::Empty);
        h.writeFile("Ostrel.ini", settingsWith({{3, GreenMarkup.toUtf8()}}));
        TMainCalc1* m = h.start();
        m->show();
        const QString picture = h.folder() + "dot.png";
        QImage dot(8, 8, QImage::Format_RGB32);
        dot.fill(Qt::green);
        QVERIFY(dot.save(picture));
        m->ReadOut->setText(GreenMarkup + "<img src=\"" + picture + "\">");
        m->findChild<QAbstractButton*>("Mem1Butt")->click();
        for (const char* button : {"MR1Butt", "MR2Butt"}) {
            QWidget* w = m->findChild<QWidget*>(button);
            QWidget* tip = shownToolTip(w);
            QVERIFY2(tip, button);
            QCOMPARE(greenPixels(tip), 0);
        }
        // The memory itself keeps its text.
        QCOMPARE(m->MemoryText(1), GreenMarkup + "<img src=\"" + picture + "\">");
        QCOMPARE(m->MemoryText(2), GreenMarkup);
    }

    // ------------------------------------------------------------------ slow pictures and texts
    void progressivePicturesWithTooManyScansAreRefused_data()
    {
        QTest::addColumn<int>("scans");
        QTest::addColumn<bool>("read");
        QTest::newRow("ten") << 10 << true;
        QTest::newRow("three hundred") << MaxJpegScans << true;
        QTest::newRow("one more") << MaxJpegScans + 1 << false;
        QTest::newRow("every coefficient") << 379 << false;
    }
    void progressivePicturesWithTooManyScansAreRefused()
    {
        QFETCH(int, scans);
        QFETCH(bool, read);
        const QByteArray bytes = progressiveJpeg(64, 48, scans);
        QVERIFY(!bytes.isEmpty());
        QString error;
        const QImage img = decodePicture(bytes, "many.jpg", &error);
        QCOMPARE(!img.isNull(), read);
        if (!read) QVERIFY2(error.contains("scans"), qPrintable(error));
    }

    // A picture shown small is decoded at the smallest scale that still covers it.
    void picturesAreDecodedAtTheScaleShown_data()
    {
        QTest::addColumn<QSize>("cover");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("thumbnail") << QSize(145, 97) << QSize(200, 150);
        QTest::newRow("viewer") << QSize(320, 240) << QSize(400, 300);
        QTest::newRow("wider than an eighth") << QSize(201, 10) << QSize(400, 300);
        QTest::newRow("larger than the picture") << QSize(2000, 2000) << QSize(1600, 1200);
        QTest::newRow("whole") << QSize() << QSize(1600, 1200);
    }
    void picturesAreDecodedAtTheScaleShown()
    {
        QFETCH(QSize, cover);
        QImage big(1600, 1200, QImage::Format_RGB32);
        big.fill(Qt::darkCyan);
        QTemporaryDir dir;
        const QString file = dir.path() + "/big.jpg";
        QVERIFY(saveJpeg(big, file));
        QTEST(loadPicture(file, nullptr, cover).size(), "decoded");
        // What the small picture shows is still the picture.
        const QImage thumb = loadPictureStretched(file, QSize(145, 97));
        QCOMPARE(thumb.size(), QSize(145, 97));
        QVERIFY(qAbs(qRed(thumb.pixel(70, 40)) - 0) < 8 && qAbs(qGreen(thumb.pixel(70, 40)) - 128) < 8);
    }

    // A text of millions of characters costs no more than the part that shows.
    void longTextsDrawOnlyWhatShows()
    {
        QImage whole(320, 320, QImage::Format_RGB32), cut(320, 320, QImage::Format_RGB32);
        whole.fill(Qt::white);
        cut.fill(Qt::white);
        Canvas a(&whole), b(&cut);
        for (Canvas* c : {&a, &b}) {
            c->font.name = "Arial";
            c->font.size = 12;
            c->font.color = 0;
        }
        QElapsedTimer clock;
        clock.start();
        a.textOut(10, 100, QString(3'000'000, 'W'));
        a.textOut(-100'000, 200, QString(3'000'000, 'W'));
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed()) + " ms"));
        b.textOut(10, 100, QString(100, 'W'));
        b.textOut(-100'000 + 100'000 / b.textWidth("W") * b.textWidth("W") - 10 * b.textWidth("W"), 200, QString(100, 'W'));
        QCOMPARE(whole, cut);
    }

    // Texts placed near the integer limits are skipped, not wrapped round onto the picture.
    void textsAtTheIntegerLimitsDrawNothing_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("length");
        for (int length : {5, 5000})
            for (QPoint at : {QPoint(INT_MAX, 10), QPoint(INT_MAX - 3, INT_MAX - 3), QPoint(10, INT_MAX - 2),
                              QPoint(INT_MIN, 10), QPoint(10, INT_MIN), QPoint(INT_MIN + 1, INT_MIN + 1)})
                QTest::addRow("%d, %d, %d characters", at.x(), at.y(), length) << at.x() << at.y() << length;
    }
    void textsAtTheIntegerLimitsDrawNothing()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, length);
        QImage picture(320, 320, QImage::Format_RGB32);
        picture.fill(Qt::white);
        const QImage before = picture;
        Canvas c(&picture);
        c.font.name = "Arial";
        c.font.size = 12;
        c.brush.style = BrushStyle::Solid;
        c.brush.color = 255;
        c.textOut(x, y, QString(length, 'W'));
        QCOMPARE(picture, before);
    }

    // ------------------------------------------------------------------ corpus
    void corpusDrawingsAreRefusedOrRead()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        const QStringList files = corpusFiles("drawings");
        QVERIFY(files.size() >= 10);
        for (const QString& file : files) {
            QVERIFY2(QFileInfo(file).size() < 64 * 1024, qPrintable(file));
            m->InfoLbl->setText("");
            m->DrawingList = End;
            m->ShapeCount = 0;
            m->LoadDrawingFile(file);
            const bool read = m->CurrentFile->text() == file;
            QVERIFY2(read || m->InfoLbl->text() == " **** Invalid Drawing File -- Error has Occured ****", qPrintable(file));
            if (!read) QCOMPARE(m->DrawingList, End);
            // What was read can be worked on: every shape selected in turn and erased.
            for (int n = m->ShapeCount; n >= 1 && read; --n) {
                m->SelectedShape = n;
                m->DeleteSelectedShape();
            }
        }
    }

    void corpusSettingsAndTapesStartWithDefaults()
    {
        QStringList files = corpusFiles("settings");
        files += corpusFiles("tape");
        QVERIFY(files.size() >= 10);
        for (const QString& file : files) {
            QVERIFY2(QFileInfo(file).size() < 64 * 1024, qPrintable(file));
            Harness h(Harness::Empty);
            h.writeFile(file.endsWith(".ini") ? "Ostrel.ini" : "TotalStr.dat", fileBytes(file));
            TMainCalc1* m = h.start();
            QVERIFY2(m->ReadOut->text() == "0" || textToFloat(m->ReadOut->text()) ||
                         m->ReadOut->text().endsWith("INF") || m->ReadOut->text() == "NAN",
                     qPrintable(file));
            QVERIFY(m->ActiveScreen >= 0 && m->ActiveScreen <= 4);
            // The calculator still works after whatever it read.
            m->findChild<QPushButton*>("Butt5")->click();
            QCOMPARE(m->ReadOut->text(), QString("5"));
            m->SaveSettings();
            QCOMPARE(h.platform.count("message:The settings could not be saved"), 0);
        }
    }

    void corpusPicturesAreRefusedOrRead()
    {
        const QStringList files = corpusFiles("pictures");
        QVERIFY(files.size() >= 10);
        for (const QString& file : files) {
            QVERIFY2(QFileInfo(file).size() < 64 * 1024, qPrintable(file));
            QString error;
            const QImage img = loadPicture(file, &error);
            QVERIFY2(!img.isNull() || !error.isEmpty(), qPrintable(file));
            if (!img.isNull()) QVERIFY(pictureSizeAllowed(img.width(), img.height()));
            // Through the thumbnail at start-up as well.
            Harness h(Harness::Empty);
            h.writeFile("Ostrel.ini", settingsWith({{13, file.toUtf8()}}));
            TMainCalc1* m = h.start();
            QCOMPARE(m->ThumbnailPath, file);
        }
    }
};

QTEST_MAIN(TestDataSafety)
#include "test_data_safety.moc"
