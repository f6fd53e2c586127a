// Progressive JPEGs made to cost: scans that hold a few bytes each but make the decoder pass
// over the whole picture, as the start picture, the splash and the viewer's picture. Each is
// refused with the usual message before any scan is decoded, and the usual progressive
// pictures still show, at an eighth of their size in a small multiple of a plain one's time.
#include <QElapsedTimer>
#include <QtTest>
#include <malloc.h>
#include <random>
#include <vector>

#include "app/CalcSplash.h"
#include "platform/pictures.h"
#include "tests/support/harness.h"
#include "tests/support/jpeg_encode.h"

namespace {
constexpr int Side = 2048;

// Coarse noise over gradients: about the bytes a photograph takes at the export's quality.
QImage photoLike(int side)
{
    QImage img(side, side, QImage::Format_RGB888);
    std::mt19937 random(7);
    for (int y = 0; y < side; ++y) {
        uchar* row = img.scanLine(y);
        for (int x = 0; x < side; ++x) {
            const int n = int(random() % 64);
            row[x * 3] = uchar(x * 7 + n);
            row[x * 3 + 1] = uchar(y * 5 + n);
            row[x * 3 + 2] = uchar((x ^ y) + n);
        }
    }
    return img;
}

// Encoded as the export does (quality 90, colour at half resolution): baseline, the library's
// usual progressive script, or the script given.
QByteArray encode(const QImage& picture, const std::vector<jpeg_scan_info>& script, bool usualProgression = false,
                  int restartRows = 0)
{
    return encodeJpegScans(picture, script, usualProgression, 90, restartRows);
}

// Where the coded data after the scan header at `sos` ends: at the next marker that is not
// stuffing or a restart.
qsizetype scanEnd(const QByteArray& f, qsizetype sos)
{
    qsizetype i = sos + 2 + ((uchar(f[sos + 2]) << 8) | uchar(f[sos + 3]));
    for (; i + 1 < f.size(); ++i) {
        const uchar next = uchar(f[i + 1]);
        if (uchar(f[i]) == 0xFF && next != 0x00 && !(next >= 0xD0 && next <= 0xD7)) return i;
    }
    return f.size();
}

// A flat picture whose every scan after the first passes over the first component's blocks in a
// few bytes: the DC scan, then all AC coefficients sent roughly and refined, again and again
// (which the decoder takes as it may), until there are `scans`. With `strayByte`, one byte that
// is no marker stands before the first scan header; the decoder steps over it. With
// `restartRows`, restart markers stand in each scan's data.
QByteArray manyScans(int side, int scans, bool strayByte, int restartRows = 0)
{
    QImage flat(side, side, QImage::Format_RGB888);
    flat.fill(QColor(90, 140, 200));
    const QByteArray three = encode(flat, {{3, {0, 1, 2, 0}, 0, 0, 0, 0}, {1, {0, 0, 0, 0}, 1, 63, 0, 1},
                                           {1, {0, 0, 0, 0}, 1, 63, 1, 0}}, false, restartRows);
    const qsizetype firstSos = three.indexOf("\xFF\xDA");
    const qsizetype rough = scanEnd(three, firstSos), refine = scanEnd(three, three.indexOf("\xFF\xDA", rough));
    const qsizetype eoi = three.size() - 2;
    QByteArray out = three.left(rough);
    for (int k = 1; k < scans; ++k) out += k % 2 ? three.mid(rough, refine - rough) : three.mid(refine, eoi - refine);
    out += "\xFF\xD9";
    if (strayByte) out.insert(firstSos, '\x5A');
    return out;
}

// Where the scan header of scan n (from 0) starts.
qsizetype nthScan(const QByteArray& f, int n)
{
    qsizetype at = f.indexOf("\xFF\xDA");
    for (int i = 0; i < n; ++i) at = f.indexOf("\xFF\xDA", at + 2);
    return at;
}

double secondsOf(const std::function<void()>& work)
{
    // The fastest of five: what the work costs, less what else the machine did meanwhile.
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer clock;
        clock.start();
        work();
        best = std::min(best, clock.nsecsElapsed() / 1e9);
    }
    return best;
}

// Whether a start-up with this start picture and splash shows the start picture.
bool startPictureShown(const QByteArray& splash)
{
    bool shown = false;
    {
        Harness h;
        h.writeFile("Splash1.jpg", splash);
        TMainCalc1* m = h.start();
        const QImage picture = m->Image1->picture().convertToFormat(QImage::Format_RGB32);
        const QRgb background = toQColor(m->BackgroundColor).rgb();
        for (int y = 0; y < picture.height() && !shown; ++y)
            for (int x = 0; x < picture.width() && !shown; ++x) shown = picture.pixel(x, y) != background;
    }
    return shown;
}

// The time of a start-up with this start picture (none: an empty one), the fastest of three.
double startUpShowing(const QByteArray& picture)
{
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        Harness h;
        h.writeFile("Splash1.jpg", picture);
        QElapsedTimer clock;
        clock.start();
        h.start();
        best = std::min(best, clock.nsecsElapsed() / 1e9);
    }
    return best;
}

// The time the splash takes to show this picture, as start-up shows it.
double splashShowing(const QByteArray& picture)
{
    Harness h;
    h.writeFile("Splash1.jpg", picture);
    TCalcSplash1 splash;
    return secondsOf([&] { splash.ShowPicture(h.folder() + "Splash1.jpg"); });
}

// The time of the viewer's opening with this default picture, and the errors it reported.
double viewerOpening(const QByteArray& picture, QStringList* errors)
{
    Harness h;
    h.writeFile("CalcLibrary/Viewer.jpg", picture);
    TMainCalc1* m = h.start();
    const double seconds = secondsOf([&] {
        h.platform.log.clear();
        QTest::mousePress(m->Image2, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseRelease(m->Image2, Qt::LeftButton, {}, QPoint(20, 20));
    });
    errors->clear();
    for (const QString& s : h.platform.log)
        if (s.startsWith("error:")) *errors << s.mid(6);
    return seconds;
}
}  // namespace

class TestProgressiveJpegs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Memory freed stays with the process, so the fastest of three runs pays for the
        // decoding, not for the system handing out the same pages again.
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
        plain = encode(photoLike(Side), {});
        QVERIFY(!plain.isEmpty());
        QVERIFY(startPictureShown(plain));
        plainSplash = splashShowing(plain);
        QStringList errors;
        plainViewer = viewerOpening(plain, &errors);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join("; ")));
        qInfo("plain %d by %d JPEG of %lld bytes: splash %.3f s, viewer %.3f s", Side, Side,
              static_cast<long long>(plain.size()), plainSplash, plainViewer);
    }

    // Refused where they are opened, before any scan is decoded: at a fraction of what the plain
    // JPEG of the same size costs there; before, they took some three to thirty times as long.
    void costlyScansAreRefusedInTime_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::newRow("stray byte before the first scan, 2090 scans") << manyScans(Side, 2090, true);
        QTest::newRow("within the scan cap, 300 scans") << manyScans(Side, MaxJpegScans, false);
        // Fill bytes before each scan header, which the decoder skips.
        QTest::newRow("fill bytes before the scans, 300 scans")
            << manyScans(Side, MaxJpegScans, false).replace("\xFF\xDA", "\xFF\xFF\xFF\xDA");
        QTest::newRow("restart markers in the scans, 300 scans") << manyScans(Side, MaxJpegScans, true, 1);
    }
    void costlyScansAreRefusedInTime()
    {
        QFETCH(QByteArray, picture);
        QString error;
        QVERIFY(decodePicture(picture, "costly.jpg", &error).isNull());
        QVERIFY2(error.startsWith("JPEG error in costly.jpg: ") && error.contains("scans"), qPrintable(error));

        QVERIFY(!startPictureShown(picture));
        const double splash = splashShowing(picture);
        QStringList errors;
        const double viewer = viewerOpening(picture, &errors);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains("Viewer.jpg") && errors[0].contains("scans"), qPrintable(errors[0]));
        qInfo("splash %.3f s (plain %.3f s), viewer %.3f s (plain %.3f s)", splash, plainSplash, viewer, plainViewer);
        QVERIFY2(splash < plainSplash / 2, qPrintable(QString::number(splash / plainSplash) + " times the plain splash"));
        QVERIFY2(viewer < plainViewer / 2, qPrintable(QString::number(viewer / plainViewer) + " times the plain viewer"));
    }

    // What encoders write still shows: the usual progressive script, and the same picture
    // with each component's coefficients in bands, first roughly, then refined.
    // At an eighth of their size, from their DC scans alone, pixel for pixel as every scan
    // decoded gives them.
    void usualProgressivePicturesShow_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("script");
        QTest::addColumn<int>("scale");
        QTest::newRow("usual script") << Side << 0 << 4;
        QTest::newRow("bands and refinements") << Side << 1 << 4;
        QTest::newRow("small picture of many scans") << 64 << 2 << 1;
        QTest::newRow("usual script at an eighth") << 2 * Side << 0 << 8;
        QTest::newRow("bands and refinements at an eighth") << 2 * Side << 1 << 8;
        QTest::newRow("usual script with restart markers at an eighth") << 2 * Side << 3 << 8;
    }
    void usualProgressivePicturesShow()
    {
        QFETCH(int, side);
        QFETCH(int, script);
        QFETCH(int, scale);
        const QImage photo = photoLike(side);
        QByteArray bytes;
        if (script == 0 || script == 3) {
            bytes = encode(photo, {}, true, script == 3 ? 2 : 0);
        } else if (script == 1) {
            std::vector<jpeg_scan_info> s = {{3, {0, 1, 2, 0}, 0, 0, 0, 1}};
            for (int c = 0; c < 3; ++c) s.push_back({1, {c, 0, 0, 0}, 1, 5, 0, 2});
            for (int c = 0; c < 3; ++c) s.push_back({1, {c, 0, 0, 0}, 6, 63, 0, 2});
            for (int c = 0; c < 3; ++c) s.push_back({1, {c, 0, 0, 0}, 1, 63, 2, 1});
            s.push_back({3, {0, 1, 2, 0}, 0, 0, 1, 0});
            for (int c = 0; c < 3; ++c) s.push_back({1, {c, 0, 0, 0}, 1, 63, 1, 0});
            bytes = encode(photo, s);
        } else {
            bytes = manyScans(side, MaxJpegScans, true);
        }
        QString error;
        const QImage img = decodePicture(bytes, "usual.jpg", &error, QSize(320, 240));
        QVERIFY2(!img.isNull(), qPrintable(error));
        QVERIFY(img.width() >= std::min(side, 320));
        QCOMPARE(img.width(), (side + scale - 1) / scale);
        QVERIFY(img == decodeJpegEveryScan(bytes, scale));
    }

    // Files whose scans may not simply be left out at an eighth: read through, they show as
    // every scan decoded gives them.
    void unusualFilesAtAnEighth_data()
    {
        QTest::addColumn<QByteArray>("picture");
        const QImage photo = photoLike(512);
        // The colour's AC coefficients sent roughly and never refined: the decoder smooths them.
        QTest::newRow("colour never refined")
            << encode(photo, {{3, {0, 1, 2, 0}, 0, 0, 0, 0}, {1, {0, 0, 0, 0}, 1, 63, 0, 0},
                              {1, {1, 0, 0, 0}, 1, 63, 0, 1}, {1, {2, 0, 0, 0}, 1, 63, 0, 1}});
        // A comment whose length is no length: the decoder reads on after it, into the scans
        // that refine what came before.
        QByteArray comment = encode(photo, {}, true);
        comment.insert(nthScan(comment, 6), QByteArray("\xFF\xFE\x00\x00", 4));
        QTest::newRow("a comment of no length between the scans") << comment;
    }
    void unusualFilesAtAnEighth()
    {
        QFETCH(QByteArray, picture);
        QString error;
        const QImage img = decodePicture(picture, "unusual.jpg", &error, QSize(40, 30));
        QVERIFY2(!img.isNull(), qPrintable(error));
        QCOMPARE(img.width(), 64);
        QVERIFY(img == decodeJpegEveryScan(picture, 8));
    }

    // A scan the decoder would stop at is refused at every size, left out at an eighth or not,
    // with the decoder's own words: by the loader and by the viewer, which shows it at an eighth.
    void damagedScansAreRefusedAtEveryScale_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<QString>("message");
        const QByteArray usual = encode(photoLike(2560), {}, true);
        const qsizetype brightness = nthScan(usual, 1);  // the first AC scan, of the brightness
        QByteArray table = usual, band = usual, header = usual, overFull = usual;
        table[brightness + 6] = char((uchar(table[brightness + 6]) & 0xF0) | 3);
        band[brightness + 8] = char(70);
        // One byte more than its one component needs, counted in its length.
        header[brightness + 3] = char(uchar(header[brightness + 3]) + 1);
        header.insert(brightness + 10, '\0');
        // The table that scan alone uses, its codes all one bit long: as many codes as before.
        const qsizetype dht = overFull.lastIndexOf("\xFF\xC4", brightness);
        QVERIFY(dht > 0 && uchar(overFull[dht + 4]) == 0x10);
        int codes = 0;
        for (int bits = 1; bits <= 16; ++bits) codes += uchar(overFull[dht + 4 + bits]), overFull[dht + 4 + bits] = 0;
        QVERIFY(codes > 2);
        overFull[dht + 5] = char(codes);
        QTest::newRow("a table the file does not define") << table << "Huffman table 0x03 was not defined";
        QTest::newRow("coefficients beyond the last") << band << "Invalid progressive parameters Ss=1 Se=70 Ah=0 Al=2";
        QTest::newRow("a scan header one byte too long") << header << "Bogus marker length";
        QTest::newRow("an over-full table") << overFull << "Bogus Huffman table definition";
    }
    void damagedScansAreRefusedAtEveryScale()
    {
        QFETCH(QByteArray, picture);
        QFETCH(QString, message);
        for (const QSize cover : {QSize(40, 30), QSize()}) {
            QString error;
            QVERIFY(decodePicture(picture, "damaged.jpg", &error, cover).isNull());
            QCOMPARE(error, "JPEG error in damaged.jpg: " + message);
        }
        QStringList errors;
        viewerOpening(picture, &errors);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].startsWith("JPEG error in ") && errors[0].endsWith("CalcLibrary/Viewer.jpg: " + message),
                 qPrintable(errors[0]));
    }

    // A header claiming more than a picture may hold is told as such, however many its scans.
    void tooLargeIsToldBeforeScans()
    {
        QByteArray picture = manyScans(64, 2090, false);
        const qsizetype frame = picture.indexOf("\xFF\xC2");
        QVERIFY(frame > 0);
        for (int at : {5, 7}) picture[frame + at] = char(0x4E), picture[frame + at + 1] = char(0x20);  // 20000
        QString error;
        QVERIFY(decodePicture(picture, "large.jpg", &error).isNull());
        QCOMPARE(error, QString("JPEG error in large.jpg: picture of 20000 by 20000 pixels is too large"));
    }

    // A usual progressive picture eight times the size it is shown at costs there a small
    // multiple of the plain one: the AC scans of its brightness are not decoded. Before, it took
    // some five times as long.
    void usualProgressionShowsInTime()
    {
        const QImage photo = photoLike(2 * Side);
        const QByteArray plainLarge = encode(photo, {}), progressive = encode(photo, {}, true);
        const double plainSplashLarge = splashShowing(plainLarge), splash = splashShowing(progressive);
        QStringList errors;
        const double plainViewerLarge = viewerOpening(plainLarge, &errors);
        const double viewer = viewerOpening(progressive, &errors);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join("; ")));
        QVERIFY(startPictureShown(progressive));
        qInfo("splash %.3f s (plain %.3f s), viewer %.3f s (plain %.3f s)", splash, plainSplashLarge, viewer,
              plainViewerLarge);
        // Start-up reads the picture once, for the splash, and makes the start picture from it.
        const double bare = startUpShowing(QByteArray()), startUp = startUpShowing(progressive);
        qInfo("start-up %.3f s, without a picture %.3f s", startUp, bare);
        QVERIFY2(startUp - bare < 1.5 * splash, qPrintable(QString::number((startUp - bare) / splash) + " splashes"));
        QVERIFY2(splash < 3.5 * plainSplashLarge, qPrintable(QString::number(splash / plainSplashLarge) + " times the plain splash"));
        QVERIFY2(viewer < 3.5 * plainViewerLarge, qPrintable(QString::number(viewer / plainViewerLarge) + " times the plain viewer"));
    }

private:
    QByteArray plain;
    double plainSplash = 0, plainViewer = 0;
};

QTEST_MAIN(TestProgressiveJpegs)
#include "test_progressive_jpegs.moc"
