/*
 * Checks the picture routines from platform/pictures.h against real files in a temporary folder.
 * JPEG saving must write a baseline file whose frame header carries the size, load back close to
 * the source, and shrink at lower quality. Loading must fail with a message naming the file for
 * broken, empty or absent input. The 24-bit BMP writer must lay out exact header fields and padded
 * bottom-up rows, stretched loading must ignore aspect ratio, and a folder given in the wrong
 * letter case must still resolve.
 */
#include <QApplication>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include "platform/pictures.h"
#include "tests/support/harness.h"

namespace {
// A picture with flat colour blocks, so JPEG's losses stay small and measurable.
QImage blocks(int w, int h)
{
    // RGB32 keeps every pixel opaque, so pixel() values compare directly with qRgb() colours.
    QImage img(w, h, QImage::Format_RGB32);
    // The left half splits at h/2 into red above and green below, and the right half is all blue;
    // for 37x23 the splits fall at x=18 and y=11, so (3,3) is red and (33,20) is blue.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, x < w / 2 ? (y < h / 2 ? qRgb(200, 30, 40) : qRgb(20, 160, 60)) : qRgb(30, 40, 210));
    return img;
}

QByteArray readAll(const QString& path) { return fileBytes(path); }
void writeAll(const QString& path, const QByteArray& data) { QVERIFY(putFileBytes(path, data)); }

// Each channel is checked on its own against the tolerance; alpha is ignored.
bool near(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}
}  // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    // init runs before every slot, but dir is made once with the test object, so files from
    // earlier slots stay beside later ones.
    void init() { QVERIFY(dir.isValid()); }
    void jpegRoundTripIsBaseline();
    void greyJpegFromElsewhereLoads();
    void brokenPicturesReportAnError_data();
    void brokenPicturesReportAnError();
    void bmpIsTrue24Bit();
    void stretchedLoadFillsTheGivenSize();
    void folderCaseResolves();
    void unwritablePathReportsAnError();

private:
    QTemporaryDir dir;
};

void TestPictures::jpegRoundTripIsBaseline()
{
    const QString path = dir.filePath("round.jpg");
    const QImage src = blocks(37, 23);
    QString error;
    QVERIFY2(saveJpeg(src, path, 90, &error), qPrintable(error));
    const QByteArray bytes = readAll(path);
    // The file must open with JPEG's start-of-image marker and close with its end-of-image marker.
    QVERIFY(bytes.startsWith("\xFF\xD8\xFF"));
    QVERIFY(bytes.endsWith("\xFF\xD9"));
    QVERIFY(bytes.contains("\xFF\xC0"));   // baseline frame
    QVERIFY(!bytes.contains("\xFF\xC2"));  // never progressive
    // The frame header holds the size: height then width.
    const int sof = bytes.indexOf("\xFF\xC0");
    // The marker (2 bytes), segment length (2) and sample precision (1) come first, so the
    // big-endian height sits at sof+5 and the width at sof+7.
    QCOMPARE(qFromBigEndian<quint16>(bytes.constData() + sof + 5), quint16(23));
    QCOMPARE(qFromBigEndian<quint16>(bytes.constData() + sof + 7), quint16(37));
    const QImage back = loadPicture(path, &error);
    QCOMPARE(back.size(), QSize(37, 23));
    // A per-channel tolerance of 12 absorbs quality-90 loss; the two points sample the red and
    // blue blocks.
    QVERIFY(near(back.pixel(3, 3), src.pixel(3, 3), 12));
    QVERIFY(near(back.pixel(33, 20), src.pixel(33, 20), 12));
    // A lower quality gives a smaller file of the same picture.
    QVERIFY(saveJpeg(blocks(200, 200), dir.filePath("q90.jpg"), 90));
    QVERIFY(saveJpeg(blocks(200, 200), dir.filePath("q20.jpg"), 20));
    QVERIFY(QFileInfo(dir.filePath("q20.jpg")).size() < QFileInfo(dir.filePath("q90.jpg")).size());
}

void TestPictures::greyJpegFromElsewhereLoads()
{
    // The grey file must come from Qt's own JPEG writer, so without that plugin the test is
    // skipped, not failed.
    if (!QImageWriter::supportedImageFormats().contains("jpeg")) QSKIP("no second JPEG writer to make the file");
    QImage grey(16, 8, QImage::Format_Grayscale8);
    grey.fill(100);
    const QString path = dir.filePath("grey.jpg");
    QVERIFY(grey.save(path, "JPEG", 95));
    const QImage back = loadPicture(path);
    QCOMPARE(back.size(), QSize(16, 8));
    // The grey level of 100 must come back as an RGB pixel within 3 of (100, 100, 100).
    QVERIFY(near(back.pixel(5, 5), qRgb(100, 100, 100), 3));
}

void TestPictures::brokenPicturesReportAnError_data()
{
    QTest::addColumn<QString>("name");
    // "truncated" and "missing" are markers read by the test body, not file contents: the first is
    // replaced by half of a saved JPEG, the second leaves no file at all.
    QTest::addColumn<QByteArray>("content");  // "truncated" takes the first half of a real JPEG
    QTest::newRow("not a jpeg") << "text.jpg" << QByteArray("this is no picture at all");
    QTest::newRow("empty") << "empty.jpg" << QByteArray();
    QTest::newRow("truncated") << "half.jpg" << QByteArray("truncated");
    // The explicit length of 11 keeps the embedded zero bytes, which the C-string constructor
    // would stop at.
    QTest::newRow("header only") << "head.jpg" << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 11);
    QTest::newRow("broken bmp") << "bad.bmp" << QByteArray("BM\x10\x00garbage");
    QTest::newRow("missing") << "nothere.jpg" << QByteArray("missing");
}

void TestPictures::brokenPicturesReportAnError()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = dir.filePath(name);
    // A 120x90 JPEG is saved and only its first half is written, so the header is valid but the
    // data ends early.
    if (content == "truncated") {
        QVERIFY(saveJpeg(blocks(120, 90), dir.filePath("whole.jpg")));
        const QByteArray whole = readAll(dir.filePath("whole.jpg"));
        writeAll(path, whole.left(whole.size() / 2));
    } else if (content != "missing") {
        writeAll(path, content);
    }
    QString error;
    const QImage img = loadPicture(path, &error);
    QVERIFY(img.isNull());
    QVERIFY(!error.isEmpty());
    // The message must contain the file name given in the row.
    QVERIFY(error.contains(name));
    error.clear();
    // The error is cleared first, so the stretched loader must set its own message.
    QVERIFY(loadPictureStretched(path, QSize(10, 10), &error).isNull());
    QVERIFY(!error.isEmpty());
}

void TestPictures::bmpIsTrue24Bit()
{
    const QString path = dir.filePath("out.bmp");
    QImage src = blocks(13, 5);  // 39 bytes a row, padded to 40
    // A distinct top-left pixel lets the byte check below find both the row order and the channel
    // order.
    src.setPixel(0, 0, qRgb(1, 2, 3));
    QVERIFY(saveBmp24(src, path));
    const QByteArray b = readAll(path);
    QVERIFY(b.startsWith("BM"));
    // 54 header bytes (a 14-byte file header plus a 40-byte info header), then 5 rows of 40 bytes,
    // 254 in all.
    QCOMPARE(b.size(), 54 + 40 * 5);
    // The offsets are 2 for the file size, 10 for the pixel start, 18 for width, 22 for a positive
    // (bottom-up) height, 28 for bits per pixel and 30 for compression, where 0 means none.
    QCOMPARE(qFromLittleEndian<quint32>(b.constData() + 2), quint32(b.size()));
    QCOMPARE(qFromLittleEndian<quint32>(b.constData() + 10), quint32(54));
    QCOMPARE(qFromLittleEndian<qint32>(b.constData() + 18), 13);
    QCOMPARE(qFromLittleEndian<qint32>(b.constData() + 22), 5);
    QCOMPARE(qFromLittleEndian<quint16>(b.constData() + 28), quint16(24));
    QCOMPARE(qFromLittleEndian<quint32>(b.constData() + 30), quint32(0));
    // Bottom-up rows, blue-green-red: the top-left pixel opens the last row.
    QCOMPARE(b.mid(54 + 40 * 4, 3), QByteArray("\x03\x02\x01"));
    const QImage back = loadPicture(path);
    QCOMPARE(back.size(), src.size());
    // BMP is lossless, so every pixel must match exactly.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 13; ++x) QCOMPARE(back.pixel(x, y), src.pixel(x, y));
}

void TestPictures::stretchedLoadFillsTheGivenSize()
{
    const QString path = dir.filePath("small.bmp");
    QVERIFY(saveBmp24(blocks(40, 20), path));
    // 40x20 stretched to 320x320 scales x by 8 and y by 16.
    const QImage img = loadPictureStretched(path, QSize(320, 320));
    QCOMPARE(img.size(), QSize(320, 320));
    QCOMPARE(img.depth(), 24);
    // (10,300) maps back to about (1,18), in the green block, and (300,300) to about (37,18), in
    // the blue one.
    QVERIFY(near(img.pixel(10, 10), qRgb(200, 30, 40), 2));  // aspect ratio not kept: the block fills a quarter
    QVERIFY(near(img.pixel(10, 300), qRgb(20, 160, 60), 2));
    QVERIFY(near(img.pixel(300, 300), qRgb(30, 40, 210), 2));
    // The same through JPEG.
    QVERIFY(saveJpeg(blocks(40, 20), dir.filePath("small.jpg")));
    // Even an odd target size must be met exactly through the JPEG path.
    QCOMPARE(loadPictureStretched(dir.filePath("small.jpg"), QSize(145, 97)).size(), QSize(145, 97));
}

void TestPictures::folderCaseResolves()
{
    QVERIFY(QDir(dir.path()).mkpath("BmpFiles"));
    QVERIFY(saveBmp24(blocks(4, 4), dir.filePath("BmpFiles/Pointer.bmp")));
    // The folder differs only in case, and resolveCase returns the path of the folder that exists.
    QCOMPARE(resolveCase(dir.filePath("BMPFiles/Pointer.bmp")), dir.filePath("BmpFiles/Pointer.bmp"));
    QCOMPARE(loadPicture(dir.filePath("BMPFiles/Pointer.bmp")).size(), QSize(4, 4));
    // With no matching file, the path comes back unchanged.
    QCOMPARE(resolveCase(dir.filePath("BMPFiles/None.bmp")), dir.filePath("BMPFiles/None.bmp"));
}

void TestPictures::unwritablePathReportsAnError()
{
    QString error;
    QVERIFY(!saveJpeg(blocks(8, 8), dir.filePath("no/such/folder/x.jpg"), 90, &error));
    QVERIFY(!error.isEmpty());
    error.clear();
    QVERIFY(!saveBmp24(blocks(8, 8), dir.filePath("no/such/folder/x.bmp"), &error));
    QVERIFY(!error.isEmpty());
    // A null image is refused as well.
    QVERIFY(!saveJpeg(QImage(), dir.filePath("empty.jpg"), 90, &error));
}

int main(int argc, char** argv)
{
    // qExec runs each private slot in declaration order, with init before each.
    QApplication app(argc, argv);
    TestPictures t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_pictures.moc"
