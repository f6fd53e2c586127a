// Hostile input and failing disks: full disks keep the old files, pictures and files that
// claim too much are refused, records are found only where they start, errors end in the
// error box at the handler, numbers survive their text, and a corpus of bad files replays.
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QtEndian>
#include <QtTest>
#include <cfloat>
#include <cmath>
#include <random>
#include <sys/stat.h>

#include "app/core/numtext.h"
#include "app/core/settings_codec.h"
#include "converter/Converter.h"
#include "drawing/core/drawing_file.h"
#include "drawing/core/shape_records.h"
#include "platform/filestore.h"
#include "platform/pictures.h"
#include "platform/platform.h"
#include "printing/CalcPrinter.h"
#include "tests/support/faults.h"
#include "tests/support/harness.h"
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
        const QStringList before = QDir(h.folder()).entryList(QDir::Files);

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
        QCOMPARE(QDir(h.folder()).entryList(QDir::Files), before);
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
