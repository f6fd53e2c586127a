/*
 * Checks the Canvas drawing layer pixel by pixel on QImage targets. Lines and outlines leave out
 * their end, right and bottom pixels. Raster modes, dashes, wide pens, hatch brushes, flood fills,
 * polygons, arcs, text, image copies and far-off coordinates are each checked. Tests paint on a
 * blank or noisy image and read the result back with pixelsOf and boundsOf. Table-driven tests
 * pass drawing steps as Draw functions, so the same step runs once per mode and brush.
 */
#include <QApplication>
#include <QtTest>
#include <functional>

#include "platform/canvas.h"
#include "platform/fonts.h"

using Draw = std::function<void(Canvas&)>;
// QTest data columns need a registered metatype, so drawing functions can be table values.
Q_DECLARE_METATYPE(Draw)

namespace {
// The fill goes through toQColor, so blank images hold exactly the TColor that pixelsOf later
// compares against.
QImage blank(int w = 64, int h = 64, TColor c = clr::White)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(toQColor(c));
    return img;
}

// A background where every pixel differs, so a raster operation that is not undone shows.
QImage noisy(int w = 64, int h = 64)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * 5 + y * 53) & 255, (x * y) & 255));
    return img;
}

// The pixels of colour c as a set of points.
QList<QPoint> pixelsOf(const QImage& img, TColor c)
{
    QList<QPoint> out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (fromRgb(img.pixel(x, y)) == c) out << QPoint(x, y);
    return out;
}

QRect boundsOf(const QList<QPoint>& pts)
{
    // Joins a 1 by 1 box per point. An empty list gives a null rectangle.
    QRect r;
    for (const QPoint& p : pts) r |= QRect(p, QSize(1, 1));
    return r;
}
}  // namespace

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void lineLeavesOutEndPixel_data();
    void lineLeavesOutEndPixel();
    void rectangleExcludesRightAndBottom();
    void ellipseFitsBoxAndIsSymmetric_data();
    void ellipseFitsBoxAndIsSymmetric();
    void rasterOpsTwiceRestore_data();
    void rasterOpsTwiceRestore();
    void notXorAndOtherModes();
    void pixelsReadBackExactly();
    void dashedLinesAndOpaqueGaps();
    void widePenThickness();
    void hatchAlignedToCanvas();
    void floodFillSurfaceAndBorder();
    void polygonFillAndOutline();
    void arcRunsCounterClockwise();
    void textPlacedByTopLeftCorner();
    void symbolFontShowsGreek();
    void stretchDrawTakesWholePixels();
    void otherPixelFormatsAreDrawnOn();
    void farCoordinatesAreCutNotWalked();
};

void TestCanvas::lineLeavesOutEndPixel_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("count");
    // The count is the larger of the x and y distances, with the start included and the end left
    // out: (40,50) to (33,10) covers 40 rows, so 40 pixels.
    QTest::newRow("right") << QPoint(5, 5) << QPoint(15, 5) << 10;
    QTest::newRow("left") << QPoint(15, 5) << QPoint(5, 5) << 10;
    QTest::newRow("down") << QPoint(5, 5) << QPoint(5, 25) << 20;
    QTest::newRow("diagonal") << QPoint(5, 5) << QPoint(25, 25) << 20;
    QTest::newRow("steep") << QPoint(40, 50) << QPoint(33, 10) << 40;
    QTest::newRow("shallow") << QPoint(2, 30) << QPoint(60, 20) << 58;
    // A zero-length line paints nothing, not even the start.
    QTest::newRow("zero length") << QPoint(7, 7) << QPoint(7, 7) << 0;
}

void TestCanvas::lineLeavesOutEndPixel()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, count);
    QImage img = blank();
    Canvas c(&img);
    c.pen.color = clr::Red;
    c.moveTo(from.x(), from.y());
    c.lineTo(to.x(), to.y());
    const QList<QPoint> red = pixelsOf(img, clr::Red);
    QCOMPARE(red.size(), count);
    QCOMPARE(c.penPos(), to);
    QVERIFY(!red.contains(to));
    if (count > 0) QVERIFY(red.contains(from));
    // Drawing on from the end completes the path without a gap or a double pixel.
    c.lineTo(to.x() + 1, to.y());
    QCOMPARE(c.pixel(to.x(), to.y()), clr::Red);
}

void TestCanvas::rectangleExcludesRightAndBottom()
{
    QImage img = blank();
    Canvas c(&img);
    c.pen.color = clr::Blue;
    c.brush.color = clr::Yellow;
    // The call takes corners (10,10) and (20,15). The outline covers 10 to 19 by 10 to 14, and the
    // fill covers the inside only.
    c.rectangle(10, 10, 20, 15);
    QCOMPARE(boundsOf(pixelsOf(img, clr::Blue)), QRect(QPoint(10, 10), QPoint(19, 14)));
    QCOMPARE(boundsOf(pixelsOf(img, clr::Yellow)), QRect(QPoint(11, 11), QPoint(18, 13)));
    QCOMPARE(c.pixel(20, 12), clr::White);
    QCOMPARE(c.pixel(15, 15), clr::White);
    // Swapped corners give the same box.
    QImage again = blank();
    Canvas c2(&again);
    c2.pen = c.pen;
    c2.brush = c.brush;
    // The same corners given in the opposite order must give an identical image.
    c2.rectangle(20, 15, 10, 10);
    QCOMPARE(again, img);
    // Without an outline the filled box is one pixel smaller on the right and bottom.
    c2.pen.style = PenStyle::Clear;
    c2.brush.color = clr::Green;
    c2.rectangle(30, 30, 40, 35);
    QCOMPARE(boundsOf(pixelsOf(again, clr::Green)), QRect(QPoint(30, 30), QPoint(38, 33)));
    // A frame is one pixel of brush around the rectangle (left, top, width, height), inside unchanged.
    c2.brush.color = clr::Purple;
    // A 6 by 4 frame is 6 pixels along the top and bottom and 2 more on each side, 16 in all.
    c2.frameRect(QRect(40, 40, 6, 4));
    QCOMPARE(pixelsOf(again, clr::Purple).size(), 2 * 6 + 2 * 2);
    QCOMPARE(boundsOf(pixelsOf(again, clr::Purple)), QRect(40, 40, 6, 4));
    QCOMPARE(c2.pixel(42, 42), clr::White);
}

void TestCanvas::ellipseFitsBoxAndIsSymmetric_data()
{
    QTest::addColumn<QRect>("box");  // left, top, right, bottom as the call takes them
    // The odd and even boxes cover both cases of the centre falling on a pixel or between pixels.
    QTest::newRow("circle odd") << QRect(QPoint(10, 10), QPoint(21, 21));
    QTest::newRow("circle even") << QRect(QPoint(10, 10), QPoint(20, 20));
    QTest::newRow("wide") << QRect(QPoint(3, 20), QPoint(60, 31));
    QTest::newRow("tall") << QRect(QPoint(30, 2), QPoint(37, 62));
    QTest::newRow("tiny") << QRect(QPoint(5, 5), QPoint(8, 8));
    QTest::newRow("thin") << QRect(QPoint(5, 5), QPoint(40, 7));
}

void TestCanvas::ellipseFitsBoxAndIsSymmetric()
{
    QFETCH(QRect, box);
    const int l = box.left(), t = box.top(), r = box.right(), b = box.bottom();
    QImage img = blank();
    Canvas c(&img);
    c.pen.color = clr::Black;
    c.brush.color = clr::Red;
    c.ellipse(l, t, r, b);
    const QList<QPoint> ink = pixelsOf(img, clr::Black);
    // As with rectangles, the ink reaches r - 1 and b - 1, not r and b.
    QCOMPARE(boundsOf(ink), QRect(QPoint(l, t), QPoint(r - 1, b - 1)));
    for (const QPoint& p : ink) {
        // Mirroring uses l + r - 1 - x. In a box from 10 to 21, pixel 10 pairs with pixel 20.
        QCOMPARE(c.pixel(l + r - 1 - p.x(), p.y()), clr::Black);  // mirror left-right
        QCOMPARE(c.pixel(p.x(), t + b - 1 - p.y()), clr::Black);  // mirror top-bottom
    }
    if (r - l > 4 && b - t > 4) QCOMPARE(c.pixel((l + r - 1) / 2, (t + b - 1) / 2), clr::Red);
    // Every row of the box has a single run of outline and fill: no hole, no gap.
    for (int y = t; y < b; ++y) {
        int runs = 0;
        bool in = false;
        // The scan starts one pixel left of the box, so paint outside it would count as an extra
        // run.
        for (int x = l - 1; x <= r; ++x) {
            const bool painted = c.pixel(x, y) != clr::White;
            if (painted && !in) ++runs;
            in = painted;
        }
        QCOMPARE(runs, 1);
    }
}

void TestCanvas::rasterOpsTwiceRestore_data()
{
    QTest::addColumn<Draw>("draw");
    QTest::newRow("line") << Draw([](Canvas& c) { c.moveTo(3, 60); c.lineTo(61, 4); });
    QTest::newRow("polyline") << Draw([](Canvas& c) { c.polyline({{5, 5}, {50, 9}, {20, 40}, {5, 5}}); });
    QTest::newRow("rectangle") << Draw([](Canvas& c) { c.rectangle(8, 9, 50, 41); });
    QTest::newRow("ellipse") << Draw([](Canvas& c) { c.ellipse(4, 7, 59, 48); });
    QTest::newRow("arc") << Draw([](Canvas& c) { c.arc(4, 4, 60, 60, 60, 32, 32, 60); });
    QTest::newRow("polygon") << Draw([](Canvas& c) { c.polygon({{10, 10}, {55, 20}, {30, 58}, {30, 30}}); });
    QTest::newRow("wide line") << Draw([](Canvas& c) { c.pen.width = 5; c.moveTo(5, 5); c.lineTo(58, 40); });
    QTest::newRow("wide polyline") << Draw([](Canvas& c) { c.pen.width = 4; c.polyline({{5, 50}, {30, 10}, {58, 50}}); });
    QTest::newRow("wide ellipse") << Draw([](Canvas& c) { c.pen.width = 6; c.ellipse(10, 10, 50, 40); });
    QTest::newRow("dotted rectangle") << Draw([](Canvas& c) { c.pen.style = PenStyle::Dot; c.rectangle(3, 3, 60, 60); });
    QTest::newRow("off the image") << Draw([](Canvas& c) { c.pen.width = 3; c.ellipse(-30, -20, 40, 90); });
}

void TestCanvas::rasterOpsTwiceRestore()
{
    QFETCH(Draw, draw);
    for (PenMode mode : {PenMode::Xor, PenMode::NotXor, PenMode::Not}) {
        for (BrushStyle brush : {BrushStyle::Clear, BrushStyle::Solid, BrushStyle::DiagCross}) {
            const QImage before = noisy();
            QImage img = before;
            Canvas c(&img);
            c.pen.color = 0x3355AA;
            c.pen.mode = mode;
            c.brush.color = 0x00C0F0;
            c.brush.style = brush;
            // The pen is saved because some steps change its width or style. Restoring it makes
            // the second pass use the same settings as the first.
            const CanvasPen pen = c.pen;
            draw(c);
            QVERIFY(img != before);
            c.pen = pen;
            draw(c);
            // The second pass must undo the first exactly: XOR and NotXor cancel themselves, and
            // Not inverts twice.
            QVERIFY2(img == before, qPrintable(QString("mode %1 brush %2").arg(int(mode)).arg(int(brush))));
        }
    }
}

void TestCanvas::notXorAndOtherModes()
{
    struct Case {
        PenMode mode;
        TColor pen, background, expected;
    };
    const Case cases[] = {
        {PenMode::Copy, 0x123456, 0xABCDEF, 0x123456},
        {PenMode::Xor, 0x0000FF, 0xFFFFFF, 0xFFFF00},
        {PenMode::NotXor, 0x000000, 0xFFFFFF, 0x000000},  // a black pen over white shows black
        {PenMode::NotXor, 0x000000, 0x000000, 0xFFFFFF},
        {PenMode::NotXor, 0x0000FF, 0x00FF00, 0xFF0000},
        {PenMode::Not, 0x0000FF, 0x102030, 0xEFDFCF},
        {PenMode::Black, 0xFFFFFF, 0x808080, 0x000000},
        {PenMode::White, 0x000000, 0x808080, 0xFFFFFF},
    };
    for (const Case& k : cases) {
        QImage img = blank(16, 16, k.background);
        Canvas c(&img);
        c.pen.color = k.pen;
        c.pen.mode = k.mode;
        c.moveTo(2, 8);
        c.lineTo(12, 8);
        QCOMPARE(c.pixel(5, 8), k.expected);
        // Pixel 12 is the line's end, which is left out, so it keeps the background.
        QCOMPARE(c.pixel(12, 8), k.background);
    }
}

void TestCanvas::pixelsReadBackExactly()
{
    QImage img = blank(40, 30);
    Canvas c(&img);
    // Colours with every channel distinct catch a red/blue swap.
    for (TColor col : {0x010203, 0x1100FE, 0x1100F1, 0x1000FF, 0xF0FBFF, 0x808080}) {
        c.brush.color = col;
        c.pen.color = col;
        c.setPixel(3, 4, col);
        QCOMPARE(c.pixel(3, 4), col);
        c.ellipse(10, 5, 30, 25);
        QCOMPARE(c.pixel(20, 15), col);
        QCOMPARE(c.pixel(10, 15), col);
    }
    // The last colour set was 808080, and it is what stays in the raw image.
    QCOMPARE(img.pixel(3, 4), qRgb(0x80, 0x80, 0x80));
    for (QPoint p : {QPoint(-1, 0), QPoint(0, -1), QPoint(40, 0), QPoint(0, 30), QPoint(1000, -1000)}) {
        // Reads outside the image give -1, and writes there change nothing.
        QCOMPARE(c.pixel(p.x(), p.y()), -1);
        c.setPixel(p.x(), p.y(), clr::Red);  // ignored, no fault
    }
    QCOMPARE(pixelsOf(img, clr::Red).size(), 0);
    // A canvas with no image still moves its pen: text advances it by the text width.
    Canvas none;
    QCOMPARE(none.pixel(0, 0), -1);
    none.moveTo(0, 0);
    none.lineTo(5, 5);
    none.textOut(0, 0, "x");
    QCOMPARE(none.penPos(), QPoint(none.textWidth("x"), 0));
}

void TestCanvas::dashedLinesAndOpaqueGaps()
{
    QImage img = blank(80, 10);
    Canvas c(&img);
    c.pen.color = clr::Black;
    c.pen.style = PenStyle::Dot;
    c.brush.style = BrushStyle::Clear;
    c.moveTo(0, 2);
    c.lineTo(40, 2);
    QString seen;
    for (int x = 0; x < 12; ++x) seen += c.pixel(x, 2) == clr::Black ? '#' : '.';
    // The dot style repeats 3 pixels on and 3 off from the line's start.
    QCOMPARE(seen, QString("###...###..."));
    // With a solid brush the gaps take the brush colour.
    c.brush.style = BrushStyle::Solid;
    c.brush.color = clr::Aqua;
    c.pen.style = PenStyle::Dash;
    c.moveTo(0, 5);
    c.lineTo(60, 5);
    seen.clear();
    for (int x = 0; x < 26; ++x) seen += c.pixel(x, 5) == clr::Black ? '#' : (c.pixel(x, 5) == clr::Aqua ? 'o' : '.');
    // The dash style here is 18 pixels on and 6 off. With a solid brush the gaps take the brush
    // colour instead of staying as they were.
    QCOMPARE(seen, QString(18, '#') + QString(6, 'o') + "##");
    // A wide pen is solid whatever its style.
    c.pen.width = 2;
    c.moveTo(0, 8);
    c.lineTo(60, 8);
    for (int x = 2; x < 50; ++x) QCOMPARE(c.pixel(x, 8), clr::Black);
}

void TestCanvas::widePenThickness()
{
    for (int width : {2, 3, 4, 5, 12}) {
        QImage img = blank(100, 100);
        Canvas c(&img);
        c.pen.width = width;
        c.moveTo(20, 50);
        c.lineTo(80, 50);
        int rows = 0;
        // A width-w pen covers exactly w rows across a horizontal line and w columns across a
        // vertical one.
        for (int y = 0; y < 100; ++y) rows += c.pixel(50, y) == clr::Black;
        QCOMPARE(rows, width);
        int cols = 0;
        c.moveTo(50, 10);
        c.lineTo(50, 90);
        for (int x = 0; x < 100; ++x) cols += c.pixel(x, 30) == clr::Black;
        QCOMPARE(cols, width);
    }
}

void TestCanvas::hatchAlignedToCanvas()
{
    QImage full = blank(32, 32);
    Canvas c(&full);
    c.brush.color = clr::Black;
    c.brush.style = BrushStyle::DiagCross;
    c.fillRect(QRect(0, 0, 32, 32));
    QString row0, row1;
    for (int x = 0; x < 8; ++x) {
        row0 += c.pixel(x, 0) == clr::Black ? '#' : '.';
        row1 += c.pixel(x, 1) == clr::Black ? '#' : '.';
    }
    // The diagonal cross pattern repeats every 8 pixels. Row 0 is inked at 0 and 7, and row 1 at 1
    // and 6.
    QCOMPARE(row0, QString("#......#"));
    QCOMPARE(row1, QString(".#....#."));
    // A fill at another place shows the same pattern at the same canvas pixels.
    QImage part = blank(32, 32);
    Canvas p(&part);
    p.brush = c.brush;
    p.fillRect(QRect(5, 3, 20, 17));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool inside = x >= 5 && x < 25 && y >= 3 && y < 20;
            // The pattern is anchored to the canvas origin, not to the filled rectangle's corner,
            // so a part fill matches the full fill pixel for pixel.
            QCOMPARE(p.pixel(x, y), inside ? c.pixel(x, y) : clr::White);
        }
    // Hatch gaps are left as they were; a clear brush fills nothing.
    p.brush.style = BrushStyle::Clear;
    p.fillRect(QRect(0, 0, 32, 32));
    QCOMPARE(p.pixel(0, 0), clr::White);
    struct Pattern {
        BrushStyle style;
        QPoint on, off;
    };
    // One inked and one empty pixel per style, inside a rectangle filled with that hatch.
    for (const Pattern& k : {Pattern{BrushStyle::Horizontal, {3, 4}, {3, 3}}, Pattern{BrushStyle::Vertical, {4, 1}, {3, 1}},
                             Pattern{BrushStyle::FDiagonal, {2, 2}, {5, 2}}, Pattern{BrushStyle::BDiagonal, {5, 2}, {2, 2}},
                             Pattern{BrushStyle::Cross, {4, 12}, {5, 13}}}) {
        QImage img = blank(16, 16);
        Canvas h(&img);
        h.brush.color = clr::Black;
        h.brush.style = k.style;
        h.rectangle(0, 0, 16, 16);
        QCOMPARE(h.pixel(k.on.x(), k.on.y()), clr::Black);
        QCOMPARE(h.pixel(k.off.x(), k.off.y()), clr::White);
    }
}

void TestCanvas::floodFillSurfaceAndBorder()
{
    QImage img = blank();
    Canvas c(&img);
    c.brush.style = BrushStyle::Clear;
    c.ellipse(10, 10, 50, 40);
    c.brush.style = BrushStyle::Solid;
    c.brush.color = clr::Lime;
    // Surface fill repaints the connected area of the given colour from the start point. Here that
    // is the white inside of the black outline.
    c.floodFill(30, 25, clr::White, FillStyle::Surface);
    QCOMPARE(c.pixel(30, 25), clr::Lime);
    QCOMPARE(c.pixel(12, 25), clr::Lime);
    QCOMPARE(c.pixel(5, 5), clr::White);
    QCOMPARE(c.pixel(10, 25), clr::Black);
    // Filling a surface with its own colour ends; a start off the surface does nothing.
    c.floodFill(30, 25, clr::Lime, FillStyle::Surface);
    c.floodFill(5, 5, clr::Lime, FillStyle::Surface);
    QCOMPARE(c.pixel(5, 5), clr::White);
    // Border: everything up to the black outline, whatever colours lie inside.
    c.setPixel(30, 20, clr::Red);
    c.brush.color = clr::Blue;
    // Border fill repaints everything up to the given border colour, including the red pixel
    // placed inside.
    c.floodFill(30, 25, clr::Black, FillStyle::Border);
    QCOMPARE(c.pixel(30, 20), clr::Blue);
    QCOMPARE(c.pixel(30, 25), clr::Blue);
    QCOMPARE(c.pixel(5, 5), clr::White);
    QCOMPARE(c.pixel(10, 25), clr::Black);
    c.floodFill(-1, 3, clr::Black, FillStyle::Border);  // outside: nothing
}

void TestCanvas::polygonFillAndOutline()
{
    QImage img = blank();
    Canvas c(&img);
    c.pen.color = clr::Red;
    c.brush.color = clr::Blue;
    c.polygon({{10, 50}, {50, 50}, {30, 10}});
    for (QPoint v : {QPoint(10, 50), QPoint(50, 50), QPoint(30, 10)}) QCOMPARE(c.pixel(v.x(), v.y()), clr::Red);
    QCOMPARE(c.pixel(30, 40), clr::Blue);
    QCOMPARE(c.pixel(30, 51), clr::White);
    QCOMPARE(c.pixel(12, 20), clr::White);
    // Unlike rectangles and ellipses, a polygon's outline includes its vertices, so the bounds
    // reach 50.
    QCOMPARE(boundsOf(pixelsOf(img, clr::Red)), QRect(QPoint(10, 10), QPoint(50, 50)));
}

void TestCanvas::arcRunsCounterClockwise()
{
    QImage img = blank();
    Canvas c(&img);
    // From the ray to the right to the ray upwards: the upper right quarter only.
    c.arc(10, 10, 51, 51, 60, 30, 30, 0);
    const QRect ink = boundsOf(pixelsOf(img, clr::Black));
    QCOMPARE(ink, QRect(QPoint(30, 10), QPoint(50, 30)));
    // The other way round: three quarters, missing the upper right.
    QImage img2 = blank();
    Canvas c2(&img2);
    // Swapping the two rays gives the other three quarters, which fill the whole box bounds but
    // leave the upper right empty.
    c2.arc(10, 10, 51, 51, 30, 0, 60, 30);
    QCOMPARE(boundsOf(pixelsOf(img2, clr::Black)), QRect(QPoint(10, 10), QPoint(50, 50)));
    QCOMPARE(c2.pixel(45, 15), clr::White);
    QCOMPARE(c2.pixel(40, 12), clr::White);
    QCOMPARE(c2.pixel(10, 30), clr::Black);
    // Arc draws no fill and leaves the pen where it was.
    c2.moveTo(1, 2);
    c2.brush.color = clr::Red;
    c2.arc(10, 10, 51, 51, 0, 0, 0, 0);
    QCOMPARE(c2.pixel(30, 30), clr::White);
    QCOMPARE(c2.penPos(), QPoint(1, 2));
}

void TestCanvas::textPlacedByTopLeftCorner()
{
    QImage img = blank(200, 60);
    Canvas c(&img);
    c.font.name = "Arial";
    c.font.size = 12;
    c.font.bold = true;
    c.font.color = clr::Red;
    c.brush.style = BrushStyle::Clear;
    const QSize ext = c.textExtent("Hg");
    // Text height is the font's line height, and the text's top-left corner goes at the given
    // point.
    QCOMPARE(ext.height(), lineMetrics(platformFont("Arial", 12, true)).height());
    QVERIFY(ext.width() > 0);
    c.textOut(30, 20, "Hg");
    const QList<QPoint> ink = pixelsOf(img, clr::Red);
    QVERIFY(!ink.isEmpty());
    const QRect box = boundsOf(ink);
    QVERIFY2(QRect(30, 20, ext.width(), ext.height()).contains(box), qPrintable(QString("%1,%2 %3x%4 ext %5x%6").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()).arg(ext.width()).arg(ext.height())));
    // The H stands on the baseline and reaches up to the cap height.
    const QFont f = c.font.toQFont();
    // The top of the H should sit at the cap height below the ascent line, to within one pixel.
    QVERIFY(qAbs(box.top() - (20 + lineMetrics(f).ascent - QFontMetrics(f).capHeight())) <= 1);
    // No antialiasing: only the ink colour and the untouched white.
    QCOMPARE(pixelsOf(img, clr::Red).size() + pixelsOf(img, clr::White).size(), qsizetype(200 * 60));
    // After the text the pen moves right by the text width, at the same y.
    QCOMPARE(c.penPos(), QPoint(30 + ext.width(), 20));

    // With a solid brush the text box is filled first.
    c.brush.style = BrushStyle::Solid;
    c.brush.color = clr::Yellow;
    c.textOut(100, 10, "Hg");
    // With a solid brush the whole extent box is filled, from (100,10) to the last pixel inside
    // the width and height, and nothing beyond.
    QCOMPARE(c.pixel(100, 10), clr::Yellow);
    QCOMPARE(c.pixel(100 + ext.width() - 1, 10 + ext.height() - 1), clr::Yellow);
    QCOMPARE(c.pixel(100 + ext.width(), 10), clr::White);
    QCOMPARE(c.pixel(100, 10 + ext.height()), clr::White);
    QCOMPARE(c.pixel(99, 10), clr::White);

    // Sizes are points at 96 dots per inch.
    QCOMPARE(pointsToPixels(8), 11);
    QCOMPARE(pointsToPixels(10), 13);
    QCOMPARE(pointsToPixels(12), 16);
    QCOMPARE(platformFont("Arial", 12).pixelSize(), 16);
    // Requested faces that the system lacks all end up as the same available family, whether a
    // canvas font or a widget names them.
    QCOMPARE(QFontInfo(platformFont("Arial", 12)).family(), QString("Liberation Sans"));
    QCOMPARE(QFontInfo(platformFont("MS Sans Serif", 8)).family(), QString("Liberation Sans"));
    QCOMPARE(QFontInfo(QFont("MS Sans Serif")).family(), QString("Liberation Sans"));  // widgets naming it too
}

void TestCanvas::symbolFontShowsGreek()
{
    QCOMPARE(symbolToGreek("abcdefghijklmnopqrstuvwxyz"), QString::fromUtf8("αβχδεφγηιϕκλμνοπθρστυϖωξψζ"));
    QCOMPARE(symbolToGreek("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), QString::fromUtf8("ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ"));
    // Letters are mapped to Greek, and digits, spaces and punctuation pass through unchanged.
    QCOMPARE(symbolToGreek("2l = 1.5 m"), QString::fromUtf8("2λ = 1.5 μ"));
    // The canvas writes the Greek letter in the symbol face.
    QImage sym = blank(60, 40), greek = blank(60, 40);
    Canvas a(&sym), b(&greek);
    a.font.name = "Symbol";
    b.font.name = "Symbol";
    a.font.size = b.font.size = 14;
    a.textOut(5, 5, "l");
    b.textOut(5, 5, QString::fromUtf8("λ"));
    // Writing the Latin letter in the symbol face must draw the same pixels and take the same
    // width as writing the Greek letter.
    QCOMPARE(sym, greek);
    QCOMPARE(a.textWidth("l"), b.textWidth(QString::fromUtf8("λ")));
    QVERIFY(!pixelsOf(sym, clr::Black).isEmpty());
}

void TestCanvas::stretchDrawTakesWholePixels()
{
    QImage pic(2, 2, QImage::Format_RGB32);
    pic.setPixel(0, 0, toRgb(clr::Red));
    pic.setPixel(1, 0, toRgb(clr::Lime));
    pic.setPixel(0, 1, toRgb(clr::Blue));
    pic.setPixel(1, 1, toRgb(clr::Yellow));
    QImage img = blank(20, 20);
    Canvas c(&img);
    // The 2 by 2 picture is stretched to 8 by 6, so each source pixel becomes a 4 by 3 block: x 4
    // to 7 and 8 to 11, y 6 to 8 and 9 to 11.
    c.stretchDraw(QRect(4, 6, 8, 6), pic);
    QCOMPARE(c.pixel(4, 6), clr::Red);
    QCOMPARE(c.pixel(7, 8), clr::Red);
    QCOMPARE(c.pixel(8, 8), clr::Lime);
    QCOMPARE(c.pixel(4, 9), clr::Blue);
    QCOMPARE(c.pixel(11, 11), clr::Yellow);
    QCOMPARE(c.pixel(12, 11), clr::White);
    QCOMPARE(c.pixel(11, 12), clr::White);
    // At (18,18) only the picture's bottom-right pixel lands at (19,19). At (-1,-1) the same pixel
    // lands at (0,0).
    c.draw(18, 18, pic);  // clipped at the edge
    QCOMPARE(c.pixel(19, 19), clr::Yellow);
    c.draw(-1, -1, pic);
    QCOMPARE(c.pixel(0, 0), clr::Yellow);
}

void TestCanvas::otherPixelFormatsAreDrawnOn()
{
    QImage img(20, 20, QImage::Format_RGB888);
    img.fill(Qt::white);
    Canvas c(&img);
    c.pen.color = 0x123456;
    c.moveTo(0, 3);
    c.lineTo(10, 3);
    QCOMPARE(c.pixel(5, 3), 0x123456);
}

void TestCanvas::farCoordinatesAreCutNotWalked()
{
    QImage img = blank();
    Canvas c(&img);
    QElapsedTimer clock;
    // The clock shows these spans are clipped to the image: walking them pixel by pixel would take
    // far longer than 5 seconds.
    clock.start();
    c.moveTo(-1000000000, 10);
    c.lineTo(1000000000, 10);
    for (int x = 0; x < 64; ++x) QCOMPARE(c.pixel(x, 10), clr::Black);
    c.moveTo(32, -2000000000);
    c.lineTo(32, 2000000000);
    QCOMPARE(c.pixel(32, 63), clr::Black);
    c.brush.color = clr::Red;
    c.rectangle(-2000000000, 20, 2000000000, 30);
    QCOMPARE(c.pixel(5, 25), clr::Red);
    // Row 20 is the top edge of the huge rectangle, so it takes the outline. Row 25 lies inside
    // and takes the brush.
    QCOMPARE(c.pixel(5, 20), clr::Black);
    c.brush.color = clr::Lime;
    c.ellipse(-900000000, -900000000, 900000000, 900000000);
    QCOMPARE(c.pixel(40, 40), clr::Lime);
    c.arc(-900000000, 0, 900000000, 60, 0, 0, 0, 0);
    c.pen.width = 3;
    c.polygon({{-1000000000, 0}, {1000000000, 0}, {0, 1000000000}});
    c.stretchDraw(QRect(-100000, -100000, 1000000, 1000000), blank(2, 2, clr::Blue));
    QCOMPARE(c.pixel(63, 63), clr::Blue);
    QVERIFY(clock.elapsed() < 5000);
}

int main(int argc, char** argv)
{
    // Text tests use fonts, which need a GUI application object, so QTEST_APPLESS_MAIN is not used
    // here.
    QApplication app(argc, argv);
    TestCanvas t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_canvas.moc"
