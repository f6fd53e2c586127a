/*
 * Checks the intersect routines. reduce turns a shape's pixel box, as the hit test hands it over,
 * into a class number and four parameters in canvas units. Pair routines such as circleLine take
 * two reduced shapes and return the window's text, whether it replaces the memo, and the points to
 * mark. Shapes are given in canvas units and turned into pixel boxes by px and py, so each
 * expected point can be worked out by hand. solve repeats the window's dispatch for a pair, and
 * the QuadState it passes keeps the solver's results between calls.
 */
#include <QtTest>

#include "drawing/core/intersect.h"

using namespace intersect;

namespace {
// A shape as the hit test hands it over: its box in canvas pixels and p3.
struct Box {
    QString kind;
    int x1, y1, x2, y2;
    int p3 = 0;
};

// Canvas units to pixels at the board's origin (160, 160), y upwards.
int px(double ux) { return int((ux + 16) * 10); }
// There are ten pixels per unit, and int() cuts toward zero: px(-2) = 14 * 10 = 140 and py(1) = 15
// * 10 = 150.
int py(double uy) { return int((16 - uy) * 10); }

Box line(double ax, double ay, double bx, double by) { return {"LINE", px(ax), py(ay), px(bx), py(by)}; }
// circle(-2, 1, 3) spans from (px(-5), py(4)) = (110, 120) to (px(1), py(-2)) = (170, 180).
Box circle(double cx, double cy, double r) { return {"CIRCLE", px(cx - r), py(cy + r), px(cx + r), py(cy - r)}; }
Box ellipse(double ax, double ay, double bx, double by) { return {"ELLIPSE", px(ax), py(ay), px(bx), py(by)}; }
Box parabola(double vx, double vy, int p3) { return {"PARABOLA", px(vx), py(vy), 0, 0, p3}; }

Params reduced(const Box& b, int expectedClass)
{
    // The fifth value is half the box width in units. For circle(-2, 1, 3) it is |170 - 110| / 20
    // = 3, the radius.
    HandOver h{double(b.x1), double(b.y1), double(b.x2), double(b.y2), std::abs(b.x2 - b.x1) / 20.0, double(b.p3)};
    int cls = 0;
    Params p{};
    if (!reduce(b.kind, h, CanvasOrigin{}, cls, p) || cls != expectedClass) qFatal("shape not reduced");
    return p;
}

int classOf(const QString& kind)
{
    if (kind == "CIRCLE") return CircleClass;
    if (kind == "LINE") return LineClass;
    if (kind == "ELLIPSE") return EllipseClass;
    return ParabolaClass;
}

// The routine the window runs for the pair, with ordinals 1 and 1.
Outcome solve(const Box& a, const Box& b, QuadState& q)
{
    const Params p = reduced(a, classOf(a.kind)), s = reduced(b, classOf(b.kind));
    const QString pair = a.kind + "-" + b.kind;
    if (pair == "CIRCLE-CIRCLE") return circleCircle(p, s, q);
    if (pair == "CIRCLE-LINE") return circleLine(p, s, q);
    if (pair == "LINE-CIRCLE") return lineCircle(p, s, q, 1, 1);
    if (pair == "LINE-LINE") return lineLine(p, s);
    if (pair == "LINE-ELLIPSE") return lineEllipse(p, s, q);
    if (pair == "ELLIPSE-LINE") return ellipseLine(p, s, q);
    if (pair == "LINE-PARABOLA") return lineParabola(p, s, q);
    if (pair == "PARABOLA-LINE") return parabolaLine(p, s, q);
    qFatal("no routine");
}

using Marks = QList<QPointF>;
const QString T21 = QString(21, ' ');
const QString Tan17 = "Tangent" + QString(10, ' ');  // "Tangent          "
const QString Tan21 = "Tangent" + QString(14, ' ');  // "Tangent              "
}  // namespace

// Box must be known to Qt's meta-type system to be a QTest data column read by QFETCH.
Q_DECLARE_METATYPE(Box)

class TestIntersect : public QObject {
    Q_OBJECT
private slots:
    void reduction_data()
    {
        QTest::addColumn<Box>("shape");
        QTest::addColumn<int>("cls");
        QTest::addColumn<QList<double>>("params");
        QTest::newRow("circle") << circle(-2, 1, 3) << 1 << QList<double>{-2, 1, 3, 0};
        // In these rows the line parameters are: p[0] the slope; p[1] 0 for angled, 1 for
        // vertical, 2 for horizontal; p[2] the intercept, x or y; p[3] the first end's x. For
        // line(-1, -1, 2, 5) the slope is 6 / 3 = 2, and at x = 0, y = -1 + 2 = 1.
        QTest::newRow("angled line") << line(-1, -1, 2, 5) << 2 << QList<double>{2, 0, 1, -1};
        QTest::newRow("vertical line") << line(4, -1, 4, 5) << 2 << QList<double>{0, 1, 4, 4};
        QTest::newRow("horizontal line") << line(-3, 2, 5, 2) << 2 << QList<double>{0, 2, 2, -3};
        // Box (-6, 3)-(6, -3): a = 6 from the centre, q = 3 / 6.
        QTest::newRow("ellipse") << ellipse(-6, 3, 6, -3) << 3 << QList<double>{0, 0, 6, 0.5};
        // A box of no width gives a = 0, and q comes out 0 where 3 / a would divide by zero.
        QTest::newRow("ellipse of no width") << ellipse(2, 3, 2, -3) << 3 << QList<double>{2, 0, 0, 0};
        // The vertex (1, 2) with p3 = 5 gives y = 0.5 (x - 1)² + 2 = 0.5 x² - x + 2.5. The
        // parameters are A = p3 / 10, B and C.
        QTest::newRow("parabola") << parabola(1, 2, 5) << 4 << QList<double>{0.5, -1, 2.5, 0};
    }
    void reduction()
    {
        QFETCH(Box, shape);
        QFETCH(QList<double>, params);
        const Params p = reduced(shape, classOf(shape.kind));
        for (int i = 0; i < 4; ++i) QCOMPARE(p[size_t(i)], params[i]);
        QTEST(classOf(shape.kind), "cls");
    }

    void unsolvedKindsAreRefused()
    {
        // Preset values show whether a refused call touched the class or the parameters.
        int cls = 7;
        Params p{1, 2, 3, 4};
        for (const char* kind : {"SQUARE", "TRIANGLE", "HYPER", "HYPER1", "TEXT"}) {
            QVERIFY(!reduce(kind, HandOver{10, 10, 50, 50, 2, 0}, CanvasOrigin{}, cls, p));
            QCOMPARE(cls, 7);
        }
        // A hexagon takes its class and keeps what the parameters held.
        QVERIFY(reduce("HEXAGON", HandOver{10, 10, 50, 50, 2, 0}, CanvasOrigin{}, cls, p));
        QCOMPARE(cls, 8);
        QCOMPARE(p, (Params{1, 2, 3, 4}));
    }

    // Each pair routine: its text, whether it replaces the memo, and the points it marks.
    void pairs_data()
    {
        QTest::addColumn<Box>("first");
        QTest::addColumn<Box>("second");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<Marks>("marks");
        const Box c3 = circle(0, 0, 3);
        const Box xAxis = line(-5, 0, 5, 0);
        // The exact roots behind two of the marks below.
        const double r5 = std::sqrt(5.0), r8 = std::sqrt(8.0);

        // The x-axis crosses the radius-3 circle at (3, 0) and then (-3, 0). In every lineCircle
        // row the memo is left alone.
        QTest::newRow("line across a circle")
            << xAxis << c3 << "Line 1 - Circle 1 Intersection  ( 3.00 , 0.00 ) , ( -3.00 , 0.00 )" + T21 << false
            << Marks{{3, 0}, {-3, 0}};
        // y = 3 meets the circle once, so the text takes the 17-character tangent prefix and one
        // mark.
        QTest::newRow("horizontal line touching a circle")
            << line(-5, 3, 5, 3) << c3 << Tan17 + "Circle - Line Intersection   ( 0.00 , 3.00 )" << false
            << Marks{{0, 3}};
        QTest::newRow("line missing a circle")
            << line(-5, 4, 5, 4) << c3 << "Not Intersection                        " << false << Marks{};
        // Unlike lineCircle, circleLine replaces the memo when the line meets the circle but not
        // when it misses. y = x meets radius 3 at ±3 / sqrt 2 ≈ ±2.1213, shown as 2.12.
        QTest::newRow("circle then line") << c3 << line(-1, -1, 1, 1)
                                          << "Circle - Line Intersection   ( 2.12 , 2.12 ) , ( -2.12 , -2.12 )" + T21
                                          << true << Marks{{3 / std::sqrt(2.0), 3 / std::sqrt(2.0)}, {-3 / std::sqrt(2.0), -3 / std::sqrt(2.0)}};
        QTest::newRow("circle then touching line")
            << c3 << line(-5, -3, 5, -3) << Tan21 + "Circle - Line Intersection   ( 0.00 , -3.00 )" << true
            << Marks{{0, -3}};
        QTest::newRow("circle then missing line")
            << c3 << line(-5, 6, 5, 6) << "Not Intersection                     " << false << Marks{};
        // x = 1 meets x² + y² = 9 at y = ±sqrt 8 ≈ ±2.828, shown as 2.82. The texts cut to two
        // decimals rather than round, while the marks keep full precision.
        QTest::newRow("circle then vertical line")
            << c3 << line(1, -5, 1, 5) << "Circle - Line Intersection   ( 1.00 , 2.82 ) , ( 1.00 , -2.82 )" + T21 << true
            << Marks{{1, r8}, {1, -r8}};
        QTest::newRow("vertical line touching a circle")
            << line(3, -5, 3, 5) << circle(0, 1, 3) << Tan17 + "Circle - Line Intersection   ( 3.00 , 1.00 )"
            << false << Marks{{3, 1}};
        QTest::newRow("vertical line missing a circle")
            << line(4, -5, 4, 5) << c3 << "Not Intersection                        " << false << Marks{};

        // Centres 4 apart with radius 3 meet on x = 0 at y = ±sqrt(9 - 4) ≈ ±2.236, shown as 2.23.
        QTest::newRow("circles side by side")
            << circle(-2, 0, 3) << circle(2, 0, 3)
            << "   Circles Intersection   ( 0.00 , 2.23 ) , ( 0.00 , -2.23 )" + T21 << false << Marks{{0, r5}, {0, -r5}};
        // In the tangent and miss texts, side-by-side pairs open with three spaces, and the other
        // layouts' texts do not.
        QTest::newRow("circles side by side touching")
            << circle(-2, 0, 2) << circle(2, 0, 2)
            << "   " + Tan21 + "   Circles Intersection   ( 0.00 , 0.00 )" << false << Marks{{0, 0}};
        QTest::newRow("circles side by side apart")
            << circle(-4, 0, 2) << circle(4, 0, 2) << "   Not Intersection " << false << Marks{};
        QTest::newRow("circles one above the other touching")
            << circle(0, 0, 2) << circle(0, 4, 2)
            << Tan21 + "   Circles Intersection   ( 0.00 , 2.00 )" << false << Marks{{0, 2}};
        // Both circles have radius 5, and (5, 0) and (0, 5) lie 5 from both centres.
        QTest::newRow("circles crossing aslant")
            << circle(0, 0, 5) << circle(5, 5, 5)
            << "   Circles Intersection   ( 5.00 , 0.00 ) , ( 0.00 , 5.00 )" + T21 << false << Marks{{5, 0}, {0, 5}};
        QTest::newRow("circles apart aslant") << circle(0, 0, 1) << circle(5, 5, 1) << "Not Intersection " << false
                                              << Marks{};
        // Equal or concentric circles report no points, only the plain miss text.
        QTest::newRow("the same circle twice") << c3 << c3 << "Not Intersection " << false << Marks{};
        QTest::newRow("circles about one centre") << c3 << circle(0, 0, 5) << "Not Intersection " << false << Marks{};

        // Ellipse of semi-axes 6 and 3: x²/36 + y²/9 = 1.
        const Box e = ellipse(-6, 3, 6, -3);
        QTest::newRow("line across an ellipse")
            << xAxis << e << " Line - Elipse Intersection   ( 6.00 , 0.00 ) , ( -6.00 , 0.00 )" << true
            << Marks{{6, 0}, {-6, 0}};
        QTest::newRow("line touching an ellipse")
            << line(-5, 3, 5, 3) << e << " " + Tan21 + " Line - Elipse Intersection   ( 0.00 , 3.00 )" << true
            << Marks{{0, 3}};
        QTest::newRow("line missing an ellipse")
            << line(-5, 4, 5, 4) << e << " Not Intersection                     " << true << Marks{};
        QTest::newRow("vertical line across an ellipse")
            << line(0, -5, 0, 5) << e << " Line - Elipse Intersection   ( 0.00 , 3.00 ) , ( 0.00 , -3.00 )" << true
            << Marks{{0, 3}, {0, -3}};
        // Every ellipse row replaces the memo, hit or miss. ellipseLine words a tangent as "Elipse
        // - Line" but two crossings as "Line - Elipse".
        QTest::newRow("ellipse then line")
            << e << line(-5, -3, 5, -3) << " " + Tan21 + " Elipse - Line Intersection   ( 0.00 , -3.00 )" << true
            << Marks{{0, -3}};
        QTest::newRow("ellipse then line across")
            << e << xAxis << " Line - Elipse Intersection   ( 6.00 , 0.00 ) , ( -6.00 , 0.00 )" << true
            << Marks{{6, 0}, {-6, 0}};
        QTest::newRow("ellipse then missing line")
            << e << line(-5, 5, 5, 5) << "Not Intersection                     " << true << Marks{};
        QTest::newRow("ellipse of no width") << xAxis << ellipse(2, 3, 2, -3) << " Not Intersection                     "
                                             << true << Marks{};
        // A box of no height: a sloping line touches it where it crosses its centre line.
        const Box flat = ellipse(-4, 0, 4, 0);
        // line(-4, -1, 4, 3) is y = 0.5 x + 1, which reaches y = 0 at x = -2, inside -4..4. It is
        // reported as a single tangent point.
        QTest::newRow("sloping line and an ellipse of no height")
            << line(-4, -1, 4, 3) << flat << " " + Tan21 + " Line - Elipse Intersection   ( -2.00 , 0.00 )" << true
            << Marks{{-2, 0}};
        QTest::newRow("ellipse of no height and a sloping line")
            << flat << line(-4, -1, 4, 3) << " " + Tan21 + " Elipse - Line Intersection   ( -2.00 , 0.00 )" << true
            << Marks{{-2, 0}};
        QTest::newRow("vertical line and an ellipse of no height")
            << line(1, -5, 1, 5) << flat << " " + Tan21 + " Line - Elipse Intersection   ( 1.00 , 0.00 )" << true
            << Marks{{1, 0}};
        // It is the segment it draws: a line crossing y = 0 beyond its ends misses it.
        QTest::newRow("sloping line crossing y = 0 beyond an ellipse of no height")
            << line(9, -6, 14, 4) << flat << " Not Intersection                     " << true << Marks{};
        // line(-5, -1, 5, -0.9) has slope 0.01 and reaches y = 0 only at x = 95. The row above, y
        // = 2 x - 24, reaches it at x = 12. Both lie beyond the ends at ±4.
        QTest::newRow("ellipse of no height and a nearly flat line beyond it")
            << flat << line(-5, -1, 5, -0.9) << "Not Intersection                     " << true << Marks{};
        QTest::newRow("vertical line beside an ellipse of no height")
            << line(5, -5, 5, 5) << flat << " Not Intersection                     " << true << Marks{};
        // y = x - 4 meets y = 0 at x = 4, exactly the segment's end, which still counts.
        QTest::newRow("line through the end of an ellipse of no height")
            << line(3, -1, 5, 1) << flat << " " + Tan21 + " Line - Elipse Intersection   ( 4.00 , 0.00 )" << true
            << Marks{{4, 0}};
        // A line lying along the whole flat segment is reported as a miss.
        QTest::newRow("ellipse of no height, then its own line")
            << ellipse(-6, 0, 6, 0) << xAxis << "Not Intersection                     " << true << Marks{};

        const Box p = parabola(0, 0, 5);  // y = 0.5 x²
        // 0.5 x² = 2 gives x = ±2, and the text lists -2 first.
        QTest::newRow("parabola and line")
            << p << line(-5, 2, 5, 2) << " Parabola - Line Intersection   ( -2.00 , 2.00 ) , ( 2.00 , 2.00 )" + T21
            << true << Marks{{-2, 2}, {2, 2}};
        QTest::newRow("line and parabola")
            << line(-5, 2, 5, 2) << p << " Line - Parabola Intersection   ( -2.00 , 2.00 ) , ( 2.00 , 2.00 )" + T21
            << true << Marks{{-2, 2}, {2, 2}};
        QTest::newRow("parabola and touching line")
            << p << xAxis << " " + Tan21 + " Parabola - Line Intersection   ( 0.00 , 0.00 )" << true << Marks{{0, 0}};
        QTest::newRow("line touching a parabola")
            << xAxis << p << " " + Tan21 + " Line - Parabola Intersection   ( 0.00 , 0.00 )" << true << Marks{{0, 0}};
        QTest::newRow("parabola above a line")
            << parabola(0, 1, 5) << xAxis << " Not Intersection                     " << true << Marks{};
        QTest::newRow("parabola and vertical line")
            << p << line(2, -5, 2, 5) << " Parabola - Line Intersection   ( 2.00 , 2.00 )" << true << Marks{{2, 2}};
        QTest::newRow("vertical line and parabola")
            << line(-2, -5, -2, 5) << p << " Line - Parabola Intersection   ( -2.00 , 2.00 )" << true << Marks{{-2, 2}};
        // A parabola of A = 0 is the horizontal line through its vertex.
        QTest::newRow("flat parabola and sloping line")
            << parabola(0, 1, 0) << line(-1, -1, 1, 1) << " Parabola - Line Intersection   ( 1.00 , 1.00 )" << true
            << Marks{{1, 1}};
        // The flat parabola is y = 1. y = x meets it at (1, 1), and the parallel y = 2 never does.
        QTest::newRow("flat parabola and parallel line")
            << line(-5, 2, 5, 2) << parabola(0, 1, 0) << " Not Intersection                     " << true << Marks{};

        // When either line is vertical or horizontal, lineLine returns a describing text, replaces
        // the memo and marks no point, even where the lines cross.
        QTest::newRow("vertical then horizontal")
            << line(1, -5, 1, 5) << line(-5, 2, 5, 2)
            << "  Perpendicular lines (  Vertical line x = 1.00 Horizontal line y = 2.00 ) " << true << Marks{};
        QTest::newRow("horizontal then vertical")
            << line(-5, 2, 5, 2) << line(1, -5, 1, 5)
            << "  Perpendicular lines (  Horizontal line y = 2.00 Vertical line x = 1.00 ) " << true << Marks{};
        QTest::newRow("two horizontal") << line(-5, 2, 5, 2) << line(-5, -1.5, 5, -1.5)
                                        << "  Parallel Horiz. lines (  First line y = 2.00 Second line y = -1.5 ) "
                                        << true << Marks{};
        QTest::newRow("two vertical") << line(1, -5, 1, 5) << line(-3, -5, -3, 5)
                                      << "  Parallel Vert. lines (  First line x = 1.00 Second line x = -3.00 ) " << true
                                      << Marks{};
        QTest::newRow("angled then vertical")
            << line(-1, -1, 1, 1) << line(2, -5, 2, 5)
            << "  Line - Line Intersection   -   Angled and Verical  lines  ( 2.00 , 2.00 ) " << true << Marks{};
        QTest::newRow("angled then horizontal")
            << line(-1, -1, 1, 1) << line(-5, 2, 5, 2)
            << "  Line - Line Intersection   -   Angled and Horizontal lines ( 2.00 , 2.00 ) " << true << Marks{};
        // The angled line through (0, 1) and (1, 3) is y = 2 x + 1. x = 2 gives y = 5, and y = 2
        // in the next row gives x = 0.5.
        QTest::newRow("vertical then angled")
            << line(2, -5, 2, 5) << line(0, 1, 1, 3)
            << "  Line - Line Intersection   -   Verical and Angled lines ( 2.00 , 5.00 ) " << true << Marks{};
        QTest::newRow("horizontal then angled")
            << line(-5, 2, 5, 2) << line(0, 1, 1, 3)
            << "  Line - Line Intersection   -   Horizontal lines  and Angled ( 0.5 , 2.00 ) " << true << Marks{};
        // y = x and y = 2 x - 1 cross at (1, 1). Only angled pairs leave the memo, and only a
        // crossing is marked.
        QTest::newRow("angled crossing")
            << line(-1, -1, 1, 1) << line(0, -1, 1, 1) << "\r\n Line  -  Line    Intersection   ( 1.00 , 1.00  )"
            << false << Marks{{1, 1}};
        QTest::newRow("angled parallel") << line(-1, -1, 1, 1) << line(0, -1, 2, 1)
                                         << "\r\n Line - Line Intersection   -   Parallel lines " << false << Marks{};
        QTest::newRow("angled perpendicular") << line(-1, -1, 1, 1) << line(-1, 1, 1, -1)
                                              << "\r\n Line - Line Intersection   -   Perpendicular lines " << false
                                              << Marks{};
        // Slopes 1/3 and -3 show as 0.33 and -3.00: still perpendicular.
        QTest::newRow("angled perpendicular, cut slopes") << line(0, 0, 3, 1) << line(0, 0, 1, -3)
                                                          << "\r\n Line - Line Intersection   -   Perpendicular lines "
                                                          << false << Marks{};
        QTest::newRow("the same line twice") << line(-1, -1, 1, 1) << line(-1, -1, 1, 1)
                                             << "\r\n Line - Line Intersection   -   Parallel lines " << false << Marks{};
    }
    void pairs()
    {
        QFETCH(Box, first);
        QFETCH(Box, second);
        QFETCH(Marks, marks);
        QuadState q;
        // Each row gets a fresh QuadState, so no solver results carry over from an earlier row.
        const Outcome r = solve(first, second, q);
        QTEST(r.text, "text");
        QTEST(r.replace, "replace");
        // The counts are compared first so the loop never indexes past either list. Coordinates
        // allow 1e-9 because they come from square roots.
        QCOMPARE(int(r.marks.size()), int(marks.size()));
        for (int i = 0; i < marks.size(); ++i) {
            QVERIFY2(std::abs(r.marks[size_t(i)].x - marks[i].x()) < 1e-9, qPrintable(QString::number(r.marks[size_t(i)].x)));
            QVERIFY2(std::abs(r.marks[size_t(i)].y - marks[i].y()) < 1e-9, qPrintable(QString::number(r.marks[size_t(i)].y)));
        }
    }

    // The fixed texts carry their spaces: each has the length it always had.
    void fixedTextsKeepTheirLengths()
    {
        QuadState q;
        const Box c3 = circle(0, 0, 3), far = line(-5, 9, 5, 9), e = ellipse(-6, 3, 6, -3);
        const struct {
            Outcome r;
            int length;
        } cases[] = {
            {solve(c3, c3, q), 17},
            {solve(circle(-4, 0, 2), circle(4, 0, 2), q), 20},
            {solve(c3, far, q), 37},
            {solve(far, e, q), 38},
            {solve(far, c3, q), 40},
        };
        // "Not Intersection" is 16 characters. The lengths are 16 + 1 = 17 for the same circle
        // twice, 3 + 16 + 1 = 20 side by side apart, 16 + 21 = 37 for circleLine, 1 + 16 + 21 = 38
        // for lineEllipse, and 16 + 24 = 40 for lineCircle.
        for (const auto& c : cases) QCOMPARE(int(c.r.text.size()), c.length);
        QCOMPARE(solve(line(-5, 3, 5, 3), c3, q).text.indexOf("Circle"), 17);     // "Tangent          "
        QCOMPARE(solve(c3, line(-5, 3, 5, 3), q).text.indexOf("Circle"), 21);     // "Tangent              "
        QCOMPARE(solve(line(-5, 3, 5, 3), e, q).text.indexOf(" Line"), 22);      // " Tangent              "
        // Three spaces before the 21-character tangent prefix put "   Circles" at index 24.
        QCOMPARE(solve(circle(-2, 0, 2), circle(2, 0, 2), q).text.indexOf("   Circles"), 24);
        QVERIFY(solve(line(-5, 2, 5, 2), parabola(0, 0, 5), q).text.endsWith(" )" + T21));   // " )" and 21 spaces: 23
    }

    // The pair routines leave the solver's results for the next caller to read.
    void solverStateIsShared()
    {
        // y = 2 on y = 0.5 x² gives 0.5 x² + 0 x - 2 = 0: QuadA 0.5, QuadC -2, roots 2 and -2.
        // QuadResult reads 1 in this two-root case.
        QuadState q;
        solve(line(-5, 2, 5, 2), parabola(0, 0, 5), q);
        QCOMPARE(q.QuadA, 0.5);
        QCOMPARE(q.QuadC, -2.0);
        QCOMPARE(q.QuadResult, 1);
        QCOMPARE(q.QuadRoot1, 2.0);
        QCOMPARE(q.QuadRoot2, -2.0);
    }

    // ordinalAmong(list, n, kind) is one more than the records of that kind before record n.
    // Record 6 has lines at 1 and 3 before it, giving 3. The square at record 4 is no line. A list
    // without records gives 1.
    void ordinalsCountRecordsOfTheKindBefore()
    {
        QByteArray list;
        const char* kinds[] = {"LINE", "CIRCLE", "LINE", "SQUARE", "CIRCLE", "LINE"};
        for (int i = 0; i < 6; ++i)
            list += ":(" + QByteArray::number(i + 1) + ")[" + kinds[i] + "][1][1][5][5][0][0][0][0][0][0][0][0][0][0][W]\r\n";
        list += QByteArray("[\xFF]", 3);
        QCOMPARE(ordinalAmong(list, 1, "LINE"), 1);
        QCOMPARE(ordinalAmong(list, 3, "LINE"), 2);
        QCOMPARE(ordinalAmong(list, 6, "LINE"), 3);
        QCOMPARE(ordinalAmong(list, 2, "CIRCLE"), 1);
        QCOMPARE(ordinalAmong(list, 5, "CIRCLE"), 2);
        QCOMPARE(ordinalAmong(QByteArray(1, char(0xFF)), 4, "LINE"), 1);
    }
};

QTEST_MAIN(TestIntersect)
#include "test_intersect.moc"
