// Boxes and ellipses in every pen mode, pen style and brush style, pinned down to the exact
// pixels they must give: a faster way of drawing them has to leave every pixel as it was.
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QtTest>

#include "platform/canvas.h"

namespace {
// Every pixel differs from its neighbours, so a pixel combined twice in XOR shows.
QImage noisy(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // Each channel is masked to 0..255. For example, pixel (2,3) gets red (74+33)&255 = 107, green
    // (10+159)&255 = 169 and blue 6.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * 5 + y * 53) & 255, (x * y) & 255));
    return img;
}

// Boxes of every sort: ordinary, one pixel thin, tiny, reversed, overlapping, cut by every
// edge of the picture, far outside it, and the 4 by 4 handle dot.
const QList<QRect>& boxes()
{
    // The list is built on the first call and shared by every later call. Boxes are drawn in this
    // order, and overlapping ones land on each other, so reordering the list changes the digests.
    static const QList<QRect> b = {
        QRect(QPoint(10, 10), QPoint(50, 40)), QRect(QPoint(60, 20), QPoint(61, 60)), QRect(QPoint(5, 70), QPoint(45, 71)),
        QRect(QPoint(70, 70), QPoint(72, 72)), QRect(QPoint(80, 5), QPoint(80, 30)),  QRect(QPoint(90, 90), QPoint(91, 91)),
        QRect(QPoint(55, 55), QPoint(25, 35)), QRect(QPoint(20, 20), QPoint(44, 60)), QRect(QPoint(-15, 80), QPoint(20, 118)),
        QRect(QPoint(95, -12), QPoint(140, 30)), QRect(QPoint(100, 100), QPoint(130, 125)), QRect(QPoint(-40, -40), QPoint(-5, -5)),
        QRect(QPoint(-20, -30), QPoint(140, 150)), QRect(QPoint(33, 96), QPoint(37, 100)), QRect(QPoint(-70000, 50), QPoint(70000, 60)),
        QRect(QPoint(40, 100), QPoint(47, 103)), QRect(QPoint(2, 2), QPoint(3, 9)),
    };
    return b;
}

// Draws every box as an ellipse or a rectangle in the given pen mode and style, once per brush
// style, each time on a fresh noisy picture. Returns the hex MD5 of the three pictures' bytes,
// joined in brush order.
QByteArray drawAll(bool ellipse, PenMode mode, PenStyle style)
{
    QByteArray all;
    // The three brushes are solid, clear and a hatch, so both filled drawing and outline-only
    // drawing are covered.
    for (BrushStyle brush : {BrushStyle::Solid, BrushStyle::Clear, BrushStyle::DiagCross}) {
        // A fresh picture for each brush keeps one brush's pixels out of the next brush's picture.
        QImage img = noisy(120, 120);
        Canvas c(&img);
        c.pen.mode = mode;
        c.pen.style = style;
        // The pen and brush colours differ, so a pixel drawn in the wrong one of them changes the
        // digest.
        c.pen.color = 0x3366CC;
        c.brush.style = brush;
        c.brush.color = 0x22AA11;
        for (const QRect& r : boxes()) {
            // The box's own corners, as drawings store them.
            const int x1 = r.left(), y1 = r.top(), x2 = r.left() + r.width(), y2 = r.top() + r.height();
            // The second corner is one past QRect's right and bottom. For example,
            // QRect(QPoint(10,10),QPoint(50,40)) is drawn as 10,10,51,41. The reversed box
            // QRect(QPoint(55,55),QPoint(25,35)) has width -29 and height -19, so it reaches the
            // canvas as 55,55,26,36 without being normalised.
            if (ellipse) c.ellipse(x1, y1, x2, y2);
            else c.rectangle(x1, y1, x2, y2);
        }
        // sizeInBytes spans the whole buffer, so the digest covers every stored byte of the
        // picture.
        all += QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
    }
    // One digest for all three brushes means a single differing pixel under any brush fails the
    // row.
    return QCryptographicHash::hash(all, QCryptographicHash::Md5).toHex();
}

// Lines of every direction and length, level and upright ones included, cut by the edges.
QByteArray drawLines(PenMode mode, PenStyle style)
{
    // All lines share one picture and are drawn in list order, so crossing lines combine with each
    // other in the XOR modes.
    QImage img = noisy(120, 120);
    Canvas c(&img);
    c.pen.mode = mode;
    c.pen.style = style;
    c.pen.color = 0x3366CC;
    c.brush.color = 0x22AA11;
    // The list includes a zero-length line, lines of two pixels, ends near plus and minus 70000,
    // and lines running along row 119 and column 119.
    const QList<QLine> lines = {
        {10, 10, 90, 10},  {90, 20, 10, 20},   {15, 5, 15, 100},  {25, 100, 25, 5},   {-30, 40, 200, 40},
        {50, -20, 50, 300}, {5, 5, 110, 90},   {110, 5, 5, 90},   {60, 60, 61, 60},   {60, 62, 60, 63},
        {70, 70, 70, 70},  {-50, 118, 500, 118}, {119, -5, 119, 500}, {0, 119, 119, 0}, {30, 50, -40, 50},
        {40, 110, 40, 60}, {-70000, 30, 70000, 31}, {80, -70000, 81, 70000},
    };
    for (const QLine& l : lines) {
        // Each line starts from its own moveTo and so never continues from the previous line's
        // end.
        c.moveTo(l.x1(), l.y1());
        c.lineTo(l.x2(), l.y2());
    }
    return QCryptographicHash::hash(QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()),
                                    QCryptographicHash::Md5)
        .toHex();
}
}  // namespace

// Each test compares a digest of drawn pixels with a fixed one, so a change to any pixel of any
// case fails that row.
class TestCanvasPixels : public QObject {
    Q_OBJECT
private slots:
    void boxesAndEllipses_data()
    {
        QTest::addColumn<bool>("ellipse");
        // Mode and style are stored as int and cast back to the enums when the test reads them.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("style");
        // Digests are lowercase hex, as toHex returns them. The Copy-mode, Clear-pen rows for
        // rectangle and ellipse expect the same digest.
        QTest::addColumn<QByteArray>("digest");
        // The digests of the pictures as the canvas drew them before the primitives were
        // sped up.
        // clang-format off
        const struct { const char* name; bool ellipse; PenMode mode; PenStyle style; const char* digest; } rows[] = {
            {"rect Copy Solid", false, PenMode::Copy, PenStyle::Solid, "ec2c02b9bdeb17de6c463bc6ebe9fc52"},
            {"rect Copy Dot", false, PenMode::Copy, PenStyle::Dot, "e6969f6d5fd1589ba32f7dae2a1462bd"},
            {"rect Copy Dash", false, PenMode::Copy, PenStyle::Dash, "271e338e218c69810c0de18eac6b79be"},
            {"rect Copy Clear", false, PenMode::Copy, PenStyle::Clear, "64ca21a175a1b29863718b2028e4c397"},
            {"rect Xor Solid", false, PenMode::Xor, PenStyle::Solid, "8176ed8e6814218192e9d464280f2c60"},
            {"rect Xor Dot", false, PenMode::Xor, PenStyle::Dot, "37972ae429d8332493fc93966d720026"},
            {"rect Xor Dash", false, PenMode::Xor, PenStyle::Dash, "8eb2910d4072bb72ad03657ab98e94ca"},
            {"rect Xor Clear", false, PenMode::Xor, PenStyle::Clear, "f2e65eadaa76f0fee368499a0733193e"},
            {"rect NotXor Solid", false, PenMode::NotXor, PenStyle::Solid, "5ee03f7a84497b3af94eec94f29c2e3c"},
            {"rect NotXor Dot", false, PenMode::NotXor, PenStyle::Dot, "8751a65a2091b39e229a2b57a8f9cb67"},
            {"rect NotXor Dash", false, PenMode::NotXor, PenStyle::Dash, "40b8cd9a7a629b68ce5a7e51bc211162"},
            {"rect NotXor Clear", false, PenMode::NotXor, PenStyle::Clear, "a1f39a1292909bbdbd634a46de2cf063"},
            {"rect Not Solid", false, PenMode::Not, PenStyle::Solid, "aa83fa92b1f7aa4d3f81a1f0819d05f3"},
            {"rect Not Dot", false, PenMode::Not, PenStyle::Dot, "bf2097de44816a916494b2b7f35e8399"},
            {"rect Not Dash", false, PenMode::Not, PenStyle::Dash, "fbf944f2310dfa9d91c7953531a5b6b4"},
            {"rect Not Clear", false, PenMode::Not, PenStyle::Clear, "3197276aee29976e876cdc281e1756c8"},
            {"ellipse Copy Solid", true, PenMode::Copy, PenStyle::Solid, "de8360823101cd89b05cff1b36b8abc5"},
            {"ellipse Copy Dot", true, PenMode::Copy, PenStyle::Dot, "d4efad0423974a64a2f64c8bd73b6de6"},
            {"ellipse Copy Dash", true, PenMode::Copy, PenStyle::Dash, "1f0f74197ef304181eb7a3e31f7cfee9"},
            {"ellipse Copy Clear", true, PenMode::Copy, PenStyle::Clear, "64ca21a175a1b29863718b2028e4c397"},
            {"ellipse Xor Solid", true, PenMode::Xor, PenStyle::Solid, "a7a193963a0e03fbb5ffc339da73294d"},
            {"ellipse Xor Dot", true, PenMode::Xor, PenStyle::Dot, "3f3231a83a0e7f101acc18f68d3605f6"},
            {"ellipse Xor Dash", true, PenMode::Xor, PenStyle::Dash, "f6d366369ea9f3a4bf3e8e26c819beca"},
            {"ellipse Xor Clear", true, PenMode::Xor, PenStyle::Clear, "7cdd7278a482e1570ca56f8d6661b75b"},
            {"ellipse NotXor Solid", true, PenMode::NotXor, PenStyle::Solid, "5b56eb407197d9d2a71e215653e902c2"},
            {"ellipse NotXor Dot", true, PenMode::NotXor, PenStyle::Dot, "9cd64babcd221460e5e5238208da3146"},
            {"ellipse NotXor Dash", true, PenMode::NotXor, PenStyle::Dash, "704cedc8f9deede9a912c3a0b8dfaca7"},
            {"ellipse NotXor Clear", true, PenMode::NotXor, PenStyle::Clear, "bef7a2e6348c91b15234e32bff89011c"},
            {"ellipse Not Solid", true, PenMode::Not, PenStyle::Solid, "0ebe2fa791523785b9e35a43d4cf30e9"},
            {"ellipse Not Dot", true, PenMode::Not, PenStyle::Dot, "2755cc23e2b205a4e26bd66fd05d0474"},
            {"ellipse Not Dash", true, PenMode::Not, PenStyle::Dash, "c360e528d66770a6641533c744f7ff20"},
            {"ellipse Not Clear", true, PenMode::Not, PenStyle::Clear, "70dfb9212f6b395acefbd6d22fd1e860"},
        };
        // clang-format on
        for (const auto& r : rows)
            QTest::newRow(r.name) << r.ellipse << int(r.mode) << int(r.style) << QByteArray(r.digest);
    }
    void boxesAndEllipses()
    {
        QFETCH(bool, ellipse);
        QFETCH(int, mode);
        QFETCH(int, style);
        QFETCH(QByteArray, digest);
        // Redraws the row's case through drawAll and compares the result with the digest from the
        // table.
        QCOMPARE(drawAll(ellipse, PenMode(mode), PenStyle(style)), digest);
    }
    void lines_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("style");
        QTest::addColumn<QByteArray>("digest");
        // Only four mode and style pairings are pinned down for lines.
        const struct { const char* name; PenMode mode; PenStyle style; const char* digest; } rows[] = {
            {"Copy Solid", PenMode::Copy, PenStyle::Solid, "40cec85228532c49446428fb0f6ce4a2"},
            {"Copy Dot", PenMode::Copy, PenStyle::Dot, "8d644d36066a9262213c270f5b839afa"},
            {"Xor Solid", PenMode::Xor, PenStyle::Solid, "9a02a7993d2fe55f8361023b682c2b11"},
            {"NotXor Dash", PenMode::NotXor, PenStyle::Dash, "bf8be6920df2be531c0d8e5e1933c7d5"},
        };
        for (const auto& r : rows) QTest::newRow(r.name) << int(r.mode) << int(r.style) << QByteArray(r.digest);
    }
    void lines()
    {
        QFETCH(int, mode);
        QFETCH(int, style);
        QFETCH(QByteArray, digest);
        // Redraws the full line list in the row's mode and style and compares the result with that
        // row's digest.
        QCOMPARE(drawLines(PenMode(mode), PenStyle(style)), digest);
    }

    // The solid copying pen may stop early or skip bounds checks; the XOR pen walks every pixel
    // of the line. On black, a line drawn once in XOR is the line drawn in its colour, so both
    // must give the same picture for lines leaving the picture on every side.
    void copiedLinesMatchTheFullWalk()
    {
        QImage copied(120, 90, QImage::Format_RGB32), walked(120, 90, QImage::Format_RGB32);
        quint32 seed = 7;
        // A linear congruential generator with a fixed seed gives the same 400 lines on every run.
        // Its low 8 bits are dropped before the modulo.
        const auto next = [&seed](int span) {
            seed = seed * 1103515245u + 12345u;
            return int((seed >> 8) % quint32(span));
        };
        for (int i = 0; i < 400; ++i) {
            // Ends range from -140 to 259 in x and from -105 to 194 in y, so many lines start or
            // end outside the 120 by 90 picture on each of its sides.
            const QLine l(next(400) - 140, next(300) - 105, next(400) - 140, next(300) - 105);
            copied.fill(Qt::black);
            walked.fill(Qt::black);
            // The same line goes through Copy into one picture and through Xor into the other. XOR
            // onto black yields the pen colour, so the two match only if the XOR walk visits each
            // pixel once.
            for (QImage* img : {&copied, &walked}) {
                Canvas c(img);
                c.pen.color = 0x3366CC;
                c.pen.mode = img == &copied ? PenMode::Copy : PenMode::Xor;
                c.moveTo(l.x1(), l.y1());
                c.lineTo(l.x2(), l.y2());
            }
            // The message carries both ends of the failing line so it can be drawn again by hand.
            if (copied != walked) QFAIL(qPrintable(QString("line %1,%2 to %3,%4").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2())));
        }
    }
};

// QTEST_MAIN supplies main. The moc include provides the Q_OBJECT code for the class declared in
// this file.
QTEST_MAIN(TestCanvasPixels)
#include "test_canvas_pixels.moc"
