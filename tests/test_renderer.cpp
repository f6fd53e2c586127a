#include <QtTest>
#include <memory>

#include "drawing/core/render_math.h"
#include "tests/support/harness.h"
#include "tests/support/drawing_lists.h"

namespace {
constexpr TColor kBack = testdraw::Background;
constexpr TColor kEndDot = 1114366, kCentreDot = 1114353, kTopDot = 1048831;
constexpr TColor kRadiusGuide = 1114111, kApothemGuide = 1113856, kGrey = 4210752;
constexpr TColor kRed = 0x0000FF, kBlue = 0xFF0000, kYellow = 0x00FFFF, kWhite = 0xFFFFFF;

// One record: kind, x1, y1, p1..p6 (or six texts), q1..q4, pen, fill, fill mode.
QByteArray rec(int n, const QString& kind, int x1, int y1, const QList<QVariant>& p, const QList<int>& q,
               TColor pen, TColor fill = kBack, const char* mode = "W")
{
    QByteArray r = "[" + kind.toLatin1() + "][" + QByteArray::number(x1) + "][" + QByteArray::number(y1) + "]";
    for (const QVariant& v : p) r += "[" + v.toString().toLatin1() + "]";
    for (int v : q) r += "[" + QByteArray::number(v) + "]";
    r += "[" + QByteArray::number(pen) + "][" + QByteArray::number(fill) + "][" + mode + "]\r\n";
    return testdraw::record(n, r);
}
QList<QVariant> ps(std::initializer_list<int> v)
{
    QList<QVariant> out;
    for (int i : v) out << i;
    while (out.size() < 6) out << 0;
    return out;
}
const QByteArray& kEnd = testdraw::End;
}  // namespace

class TestRenderer : public QObject {
    Q_OBJECT
    std::unique_ptr<Harness> h;
    TMainCalc1* m = nullptr;

    Canvas& canvas() { return m->Picture11->canvas(); }
    TColor px(int x, int y) { return canvas().pixel(x, y); }
    int count(TColor colour, QRect r = QRect(0, 0, 320, 320))
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += px(x, y) == colour;
        return n;
    }
    // True when a pixel of the colour lies within `reach` of (x, y).
    // A handle dot at (x, y) covers the 4 by 4 box from (x - 2, y - 2) less its four corners.
    bool dotAt(QPoint p, TColor colour) { return count(colour, QRect(p.x() - 2, p.y() - 2, 4, 4)) == 12; }
    bool near(int x, int y, TColor colour, int reach = 1)
    {
        return count(colour, QRect(x - reach, y - reach, 2 * reach + 1, 2 * reach + 1)) > 0;
    }
    void draw(const QByteArray& records, int count)
    {
        m->DrawingList = records + kEnd;
        m->ShapeCount = count;
        m->RedrawAllShapes();
    }

private slots:
    void initTestCase()
    {
        h = std::make_unique<Harness>(Harness::Empty);
        m = h->start();
    }
    void init()
    {
        m->SelectedShape = 0;
        m->SecondSelectedShape = 0;
        m->MoveMode = 0;
        m->WireFrame1->setChecked(false);
        m->BlackWhite1->setChecked(false);
        m->InfoLbl->setText("");
        m->FillImage(m->Picture11, kBack);
    }

    void mathStepTable()
    {
        const QList<QPair<int, double>> table = {{3, 120}, {4, 90}, {5, 72}, {6, 60}, {7, 51.5}, {8, 45},
                                                  {9, 40}, {10, 36}, {12, 30}, {11, 0}, {2, 0}, {13, 0}, {-6, 0}};
        for (const auto& [sides, step] : table) QCOMPARE(rendermath::polygonStepDegrees(sides), step);
        QCOMPARE(rendermath::cappedPolygonEdges(2000000000), rendermath::kMaxPolygonEdges);
        QCOMPARE(rendermath::cappedPolygonEdges(50), 50);
    }
    void mathPixelsAreChecked()
    {
        QCOMPARE(rendermath::pixelOf(-79.75), std::optional<int>(-79));
        QVERIFY(!rendermath::pixelOf(std::nan("")));
        QVERIFY(!rendermath::pixelOf(1.0 / 0.0));
        QVERIFY(!rendermath::pixelOf(3.0e9));
        // Ordinary lines pass as they are; a far line is cut but keeps its slope.
        const auto plain = rendermath::segmentOf(-160.5, 10, 480, 20.9);
        QVERIFY(plain);
        QCOMPARE(plain->x1, -160);
        QCOMPARE(plain->y2, 20);
        const auto far = rendermath::segmentOf(160, 160, 160 + 1e12, 160 + 1e12);
        QVERIFY(far);
        QCOMPARE(far->x2 - 160, far->y2 - 160);
        QVERIFY(far->x2 <= 1320);
        QVERIFY(!rendermath::segmentOf(0, 0, std::nan(""), 5));
    }
    void mathEquilateralStepAlwaysEnds_data()
    {
        QTest::addColumn<int>("centreY");
        for (int y : {160, 200, 319, 100, 0, -5000, 5000, 2147483647, -2147483647 - 1}) QTest::newRow(qPrintable(QString::number(y))) << y;
    }
    void mathEquilateralStepAlwaysEnds()
    {
        QFETCH(int, centreY);
        int steps = 0;
        for (double d = 0.25; d < 160; d += rendermath::equilateralStep(centreY, d)) {
            QVERIFY(rendermath::equilateralStep(centreY, d) > 0);
            QVERIFY(++steps < 20000);
        }
        // Centres at or below the middle keep the step they always had.
        if (centreY >= 160 && centreY <= 480) QCOMPARE(rendermath::equilateralStep(centreY, 10.0), 5.0 / (centreY - 10.0 + 0.25));
    }

    void mathCurveCacheKeepsEverySample()
    {
        // The remembered offsets are exactly the distinct truncated samples within reach of the
        // canvas, negative ones included.
        constexpr int reach = rendermath::CurveCache::kReach;
        const auto asSet = [](const rendermath::CurveCode* o) {
            QSet<QPair<int, int>> set;
            if (o) o->forEach([&](int a, int b) { set.insert({a, b}); });
            return set;
        };
        const auto within = [&](int x, int y) { return std::abs(x) <= reach && std::abs(y) <= reach; };
        rendermath::CurveCache cache;
        for (const auto& [p1, p2] : QList<QPair<int, int>>{{300, 200}, {-150, 75}, {1, 2000000000}}) {
            QSet<QPair<int, int>> sampled;
            for (double t = 0; t < 360; t += 0.025) {
                const auto x = rendermath::pixelOf(10 * (p1 / 100.0) / std::cos(t));
                const auto y = rendermath::pixelOf(10 * (p2 / 100.0) * (std::sin(t) / std::cos(t)));
                if (x && y && within(*x, *y)) sampled.insert({*x, *y});
            }
            QCOMPARE(asSet(cache.hyperbola(p1, p2)), sampled);
            QCOMPARE(cache.hyperbola(p1, p2)->pixels(), size_t(sampled.size()));
        }
        for (const auto& [p1, y] : QList<QPair<int, int>>{{50, 160}, {-30, 40}, {50, 250}}) {
            QSet<QPair<int, int>> sampled;
            for (double d = 0.25; d < 160; d += rendermath::equilateralStep(y, d)) {
                const int a = rendermath::pixelOf(d).value(), b = rendermath::pixelOf(10.0 * p1 / d).value();
                if (within(a, b)) sampled.insert({a, b});
            }
            QCOMPARE(asSet(cache.equilateral(p1, y)), sampled);
        }
    }

    void handleDots_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QList<QPoint>>("ends");
        QTest::addColumn<QList<QPoint>>("centres");
        QTest::newRow("line") << rec(1, "LINE", 40, 50, ps({120, 90}), {0, 0, 0, 0}, kRed)
                              << QList<QPoint>{{40, 50}, {120, 90}} << QList<QPoint>{{80, 70}};
        QTest::newRow("square") << rec(1, "SQUARE", 40, 50, ps({121, 91}), {0, 0, 0, 0}, kRed)
                                << QList<QPoint>{{40, 50}, {121, 91}} << QList<QPoint>{{80, 70}};
        QTest::newRow("ellipse") << rec(1, "ELLIPSE", 41, 51, ps({121, 91}), {0, 0, 0, 0}, kRed)
                                 << QList<QPoint>{{41, 51}, {121, 91}} << QList<QPoint>{{81, 71}};
        QTest::newRow("circle") << rec(1, "CIRCLE", 100, 100, ps({161, 161, 30, 30}), {0, 0, 0, 0}, kRed)
                                << QList<QPoint>{} << QList<QPoint>{{130, 130}};
        QTest::newRow("triangle") << rec(1, "TRIANGLE", 160, 160, ps({40, 40, 160, 120, 195, 180}), {125, 180, 0, 0}, kRed)
                                  << QList<QPoint>{{160, 120}, {195, 180}, {125, 180}} << QList<QPoint>{{160, 160}};
        QTest::newRow("hexagon") << rec(1, "HEXAGON", 150, 150, ps({40, 6}), {15, 0, 30, 6}, kRed)
                                 << QList<QPoint>{} << QList<QPoint>{{150, 150}};
        QTest::newRow("parabola") << rec(1, "PARABOLA", 160, 160, ps({0, 0, 5}), {-50, -125, 0, 0}, kRed)
                                  << QList<QPoint>{} << QList<QPoint>{{160, 160}};
        QTest::newRow("hyperbola") << rec(1, "HYPER", 160, 160, ps({300, 200, 0, 0, 0, 1}), {0, 0, 0, 0}, kRed)
                                   << QList<QPoint>{} << QList<QPoint>{{160, 160}};
        QTest::newRow("equilateral") << rec(1, "HYPER1", 160, 160, ps({50}), {0, 0, 0, 0}, kRed)
                                     << QList<QPoint>{} << QList<QPoint>{{160, 160}};
        QTest::newRow("text anchor at its top-left") << rec(1, "TEXT", 60, 70, {"Hello", "Arial", 12, "Normal", 0, 0}, {0, 0, 0, 0}, kRed)
                                                     << QList<QPoint>{} << QList<QPoint>{{60, 70}};
    }
    void handleDots()
    {
        QFETCH(QByteArray, record);
        QFETCH(QList<QPoint>, ends);
        QFETCH(QList<QPoint>, centres);
        draw(record, 1);
        for (const QPoint& p : ends) QVERIFY(dotAt(p, kEndDot));
        for (const QPoint& p : centres) QVERIFY(dotAt(p, kCentreDot));
        // The dot colours mark handles and nothing else.
        QCOMPARE(count(kEndDot), 12 * ends.size());
        QCOMPARE(count(kCentreDot), 12 * centres.size());
        QCOMPARE(count(kTopDot), 0);
    }

    void rectangleFillAndSelection()
    {
        const QByteArray filled = rec(1, "SQUARE", 40, 40, ps({140, 140}), {0, 0, 0, 0}, kRed, kBlue, "S");
        draw(filled, 1);
        QCOMPARE(px(90, 60), kBlue);
        QCOMPARE(px(40, 60), kRed);     // left edge
        QCOMPARE(px(140, 60), kBack);   // the right edge is left out
        // Selected: dotted outline and a diagonal cross-hatch in the fill colour.
        init();
        m->SelectedShape = 1;
        draw(filled, 1);
        const QRect inside(60, 45, 20, 10);
        QVERIFY(count(kBlue, inside) > 0);
        QVERIFY(count(kBack, inside) > 0);
        QVERIFY(count(kRed, QRect(40, 60, 1, 40)) > 0);
        QVERIFY(count(kBack, QRect(40, 60, 1, 40)) > 0);
        QCOMPARE(m->Shape.DrawnSelectionKind, QString("SQUARE"));
        // Unfilled and selected: hatched in the stored fill colour, the background.
        init();
        m->SelectedShape = 1;
        draw(rec(1, "SQUARE", 40, 40, ps({140, 140}), {0, 0, 0, 0}, kRed, kYellow, "W"), 1);
        QVERIFY(count(kYellow, inside) > 0);
        // The second selection is drawn the same way.
        init();
        m->SecondSelectedShape = 1;
        draw(filled, 1);
        QVERIFY(count(kBack, inside) > 0);
    }

    void polygonEdges()
    {
        // Six of eight edges: the two edges from 270 to 360 degrees stay open.
        draw(rec(1, "HEXAGON", 160, 160, ps({80, 6}), {0, 0, 30, 8}, kRed), 1);
        QVERIFY(near(228, 188, kRed));        // edge 0..45 degrees
        QVERIFY(near(131, 228, kRed));        // edge 90..135
        QVERIFY(!near(188, 92, kRed, 2));     // edge 270..315 is not drawn
        QVERIFY(!near(228, 132, kRed, 2));    // nor 315..360
        // Fifty edges: the outline closes and the guide lines end on the edge of 49 x 45 degrees (45..90).
        init();
        draw(rec(1, "HEXAGON", 160, 160, ps({80, 50}), {0, 0, 30, 8}, kRed), 1);
        QVERIFY(near(188, 92, kRed));
        QVERIFY(near(228, 132, kRed));
        QCOMPARE(px(160 + 28, 160 + 28), kRadiusGuide);   // towards P(45) = (216, 216)
        QVERIFY(near(160, 160 + 40, kRadiusGuide));       // towards P(90) = (160, 240)
        QVERIFY(near(160 + 20, 160 + 48, kApothemGuide)); // towards the midpoint (188, 228)
        // A side count the table lacks draws nothing: only the centre dot.
        init();
        draw(rec(1, "HEXAGON", 160, 160, ps({80, 6}), {0, 0, 30, 11}, kRed), 1);
        QCOMPARE(count(kRed) + count(kRadiusGuide) + count(kApothemGuide), 0);
        QVERIFY(count(kCentreDot) > 0);
        // The rubber band's flat polygon leaves out its guide lines.
        init();
        m->Shape.CurrentShapeKind = "HEXAGON";
        m->Shape.ShapeQ1 = 0, m->Shape.ShapeQ2 = 0, m->Shape.ShapeQ3 = 30, m->Shape.ShapeQ4 = 6;
        m->Shape.HelperLinesOff = 255;
        m->DrawRadius = 50;
        m->DrawRadius2 = 6;
        canvas().pen.color = kRed;
        m->DrawRegularPolygon(160, 160);
        m->Shape.HelperLinesOff = 0;
        QVERIFY(count(kRed) > 0);
        QCOMPARE(count(kRadiusGuide) + count(kApothemGuide), 0);
        // An edge count far beyond reason is capped and still ends.
        init();
        draw(rec(1, "HEXAGON", 160, 160, ps({80, 2000000000}), {0, 0, 30, 7}, kRed), 1);
        QVERIFY(count(kRed) > 0);
    }

    void prism()
    {
        draw(rec(1, "HEXAGON", 160, 160, ps({40, 6}), {0, 1, 30, 6}, kRed), 1);
        // Base ring 60 left and right, 20 above and below; top ring 30 higher; dot on top.
        QCOMPARE(px(220, 160), kRed);
        QVERIFY(near(100, 160, kRed));
        QCOMPARE(px(190, 177), kRed);           // P(60): 20 sin 60 below the centre
        QVERIFY(count(kRed, QRect(221, 100, 99, 120)) == 0);
        QCOMPARE(px(220, 130), kRed);           // the top ring, 30 higher
        QCOMPARE(px(190, 147), kRed);
        QVERIFY(dotAt(QPoint(160, 130), kTopDot));
        QCOMPARE(px(160, 145), kApothemGuide);  // the height line
    }

    void circleForms_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QPoint>("pen");    // a pixel of the form's outline
        QTest::addColumn<QPoint>("empty");  // a pixel the form leaves alone
        // Box (100,100)-(220,220): centre 160, band 140..180, height 40.
        QTest::newRow("circle") << 0 << QPoint(100, 160) << QPoint(100, 120);
        QTest::newRow("cylinder") << 1 << QPoint(100, 140) << QPoint(130, 105);
        QTest::newRow("cone") << 2 << QPoint(130, 140) << QPoint(100, 130);
        QTest::newRow("truncated cone") << 3 << QPoint(100, 160) << QPoint(100, 121);
        QTest::newRow("sphere") << 4 << QPoint(140, 160) << QPoint(300, 300);
        QTest::newRow("unknown form") << 5 << QPoint(-1, -1) << QPoint(100, 160);
        QTest::newRow("negative form") << -1 << QPoint(-1, -1) << QPoint(100, 160);
    }
    void circleForms()
    {
        QFETCH(int, form);
        QFETCH(QPoint, pen);
        QFETCH(QPoint, empty);
        draw(rec(1, "CIRCLE", 100, 100, ps({220, 220, 60, 60}), {40, form, 30, 0}, kRed), 1);
        if (pen.x() >= 0) QVERIFY(near(pen.x(), pen.y(), kRed));
        else QCOMPARE(count(kRed), 0);
        QCOMPARE(px(empty.x(), empty.y()), kBack);
        QVERIFY(dotAt(QPoint(160, 160), kCentreDot));
    }

    void drawModes()
    {
        const QByteArray lines = rec(1, "LINE", 20, 30, ps({200, 30}), {0, 0, 0, 0}, kWhite) +
                                 rec(2, "SQUARE", 40, 60, ps({140, 160}), {0, 0, 0, 0}, kRed, kBlue, "S");
        m->WireFrame1->setChecked(true);
        draw(lines, 2);
        QCOMPARE(px(100, 30), kGrey);   // the white pen turns grey
        QCOMPARE(px(40, 100), kRed);    // other pens stay
        QCOMPARE(px(90, 80), kBack);    // an outline only
        init();
        m->BlackWhite1->setChecked(true);
        draw(lines, 2);
        QCOMPARE(px(100, 30), kGrey);
        QCOMPARE(px(40, 100), kGrey);
        QCOMPARE(px(90, 80), kWhite);   // filled shapes are white
        // Conic curves follow the modes too.
        init();
        m->BlackWhite1->setChecked(true);
        draw(rec(1, "HYPER1", 160, 160, ps({50}), {0, 0, 0, 0}, kRed), 1);
        QCOMPARE(count(kRed), 0);
        QVERIFY(count(kGrey) > 300);
    }

    void drawModePanel()
    {
        QAction* item = m->menuItem("DrawMode1");
        QVERIFY(item);
        item->trigger();
        QVERIFY(m->DrawModePanel->isVisibleTo(m));
        QCOMPARE(m->WireFrame1->text(), QString("Wire Frame ON"));
        QCOMPARE(m->BlackWhite1->text(), QString("Black white"));
        m->BlackWhite1->setChecked(true);
        m->DrawingList = rec(1, "LINE", 20, 30, ps({200, 30}), {0, 0, 0, 0}, kRed) + kEnd;
        m->ShapeCount = 1;
        QTest::mouseClick(m->DrawModeOKButt, Qt::LeftButton);
        QVERIFY(!m->DrawModePanel->isVisibleTo(m));
        QCOMPARE(px(100, 30), kGrey);
    }

    void parabola()
    {
        const QByteArray parabola = rec(1, "PARABOLA", 160, 160, ps({0, 0, 5}), {-50, -125, 0, 0}, kRed);
        draw(parabola, 1);
        // y = 0.5 x^2 in units around the vertex: t = -4 gives (160 -/+ 40, 160 - 80).
        QVERIFY(near(200, 80, kRed));
        QVERIFY(near(120, 80, kRed));
        QCOMPARE(px(200, 200), kBack);  // opens upwards only
        const int fine = count(kRed);
        QVERIFY(fine > 300 && fine <= 642);
        // Selected, the coarser step plots fewer points.
        init();
        m->SelectedShape = 1;
        draw(parabola, 1);
        QVERIFY(count(kRed) < 200);
        // Axes swapped: opening to the right.
        init();
        draw(rec(1, "PARABOLA", 160, 160, ps({0, 0, 5, 0, 0, 1}), {0, 0, 0, 0}, kRed), 1);
        QVERIFY(near(240, 120, kRed));
        QVERIFY(near(240, 200, kRed));
        QCOMPARE(count(kRed, QRect(0, 0, 150, 320)), 0);
        // A = 0: a straight run of points from -8 up to the vertex, not a stale solver result.
        init();
        m->Quad.VertexX = 5;  // what an earlier solution might have left
        draw(rec(1, "PARABOLA", 160, 100, ps({0, 0, 0}), {0, 0, 0, 0}, kRed), 1);
        QVERIFY(count(kRed, QRect(0, 100, 320, 1)) > 100);
        QCOMPARE(count(kRed) , count(kRed, QRect(80, 100, 161, 1)));
    }

    void hyperbolas()
    {
        draw(rec(1, "HYPER", 160, 160, ps({300, 200, 0, 0, 0, 1}), {0, 0, 0, 0}, kRed), 1);
        // x^2/9 - y^2/4 = 1: vertices at x = +-3 units; asymptotes of slope 2/3 through the centre.
        QVERIFY(near(190, 160, kRed));
        QVERIFY(near(130, 160, kRed));
        QCOMPARE(px(160, 120), kBack);
        QVERIFY(near(160 + 60, 160 + 40, kRed));  // on an asymptote
        // Opening up and down.
        init();
        draw(rec(1, "HYPER", 160, 160, ps({300, 200, 0, 0, 0, 0}), {0, 0, 0, 0}, kRed), 1);
        QVERIFY(near(160, 130, kRed));
        QVERIFY(near(160, 190, kRed));
        // a = 0 cannot be drawn: skipped, and the records after it still are.
        init();
        draw(rec(1, "HYPER", 160, 160, ps({0, 200, 0, 0, 0, 1}), {0, 0, 0, 0}, kRed) +
                 rec(2, "LINE", 10, 300, ps({300, 300}), {0, 0, 0, 0}, kBlue),
             2);
        QCOMPARE(px(150, 300), kBlue);
        QCOMPARE(count(kRed), 0);
    }

    void equilateralHyperbola_data()
    {
        QTest::addColumn<int>("centreY");
        QTest::newRow("centre on the axis") << 160;
        QTest::newRow("centre above the middle") << 100;
        QTest::newRow("centre near the top") << 3;
    }
    void equilateralHyperbola()
    {
        QFETCH(int, centreY);
        draw(rec(1, "HYPER1", 160, centreY, ps({50}), {0, 0, 0, 0}, kRed), 1);
        // x y = 5 in units: (1, 5) and (-1, -5) from the centre; asymptotes across the canvas.
        QVERIFY(near(170, centreY - 50, kRed) || centreY - 50 < 0);
        QVERIFY(near(150, centreY + 50, kRed));
        QCOMPARE(px(2, centreY), kRed);
        QCOMPARE(px(160, 318), kRed);
        QCOMPARE(px(150, centreY - 50 < 0 ? 0 : centreY - 50), kBack);
    }

    void textShape()
    {
        draw(rec(1, "TEXT", 40, 60, {"Wide WWW", "Courier", 20, "Italic", 0, 0}, {0, 0, 0, 0}, kRed), 1);
        const int italic = count(kRed, QRect(40, 60, 200, 40));
        QVERIFY(italic > 50);
        QVERIFY(canvas().font.italic);
        init();
        draw(rec(1, "TEXT", 40, 60, {"Wide WWW", "Courier", 10, "Bold", 0, 0}, {0, 0, 0, 0}, kRed), 1);
        QVERIFY(count(kRed, QRect(40, 60, 200, 40)) < italic);  // the stored size is applied
        QVERIFY(canvas().font.bold);
        QCOMPARE(canvas().font.size, 8);  // the size goes back; the name field is never applied
    }

    // A sign that the window's faces lack is drawn by the desktop's fallback faces: the
    // floppy disk U+1F4BE gives a glyph with ink inside its box, not the hollow box of a
    // character that no face has (U+10FFFD).
    void textBeyondTheFaces()
    {
        const auto inkOf = [&](const QString& text) {
            init();
            draw(testdraw::record(1, "[TEXT][40][60][" + records::textFieldBytes(text) +
                                         "][Arial][24][Normal][0][0][0][0][0][0][255][" + QByteArray::number(kBack) +
                                         "][W]\r\n"),
                 1);
            QList<QPoint> ink;
            for (int y = 50; y < 120; ++y)
                for (int x = 30; x < 120; ++x)
                    if (px(x, y) == kRed) ink << QPoint(x, y);
            return ink;
        };
        const QList<QPoint> none = inkOf(QString::fromUcs4(U"\U0010FFFD"));
        const QList<QPoint> floppy = inkOf(QString::fromUcs4(U"\U0001F4BE"));
        QVERIFY(!floppy.isEmpty());
        QVERIFY(floppy != none);
        // Ink away from the edges of the box it spans: a glyph, not an outline.
        QRect box;
        for (const QPoint& p : floppy) box |= QRect(p, QSize(1, 1));
        const QRect inside = box.adjusted(2, 2, -2, -2);
        int within = 0;
        for (const QPoint& p : floppy) within += inside.contains(p);
        QVERIFY2(within > inside.width() * inside.height() / 10, qPrintable(QString::number(within)));
    }

    void redrawKeepsWhatItSaves()
    {
        m->Shape.FillMode = "S";
        m->PenColor = 123;
        m->FillColor = 456;
        m->Shape.CurrentShapeKind = "LINE";
        m->Shape.ShapeText3 = "three";
        m->Shape.ShapeText4 = "four";
        canvas().pen.color = 777;
        canvas().brush.color = 888;
        canvas().pen.style = PenStyle::Dash;
        draw(rec(1, "TEXT", 40, 60, {"Hi", "Arial", 12, "Bold", 0, 0}, {0, 0, 0, 0}, kRed) +
                 rec(2, "SQUARE", 40, 40, ps({140, 140}), {0, 0, 0, 0}, kRed, kBlue, "W"),
             2);
        QCOMPARE(m->ShapeCount, 2);
        QCOMPARE(m->Shape.FillMode, QString("S"));
        QCOMPARE(m->PenColor, 123);
        QCOMPARE(m->FillColor, 456);
        QCOMPARE(m->Shape.CurrentShapeKind, QString("LINE"));
        QCOMPARE(m->Shape.ShapeText3, QString("three"));
        QCOMPARE(m->Shape.ShapeText4, QString("four"));
        QCOMPARE(canvas().pen.color, 777);
        QCOMPARE(canvas().brush.color, 888);
        QVERIFY(canvas().pen.style == PenStyle::Dash);
        QCOMPARE(m->Shape.ShapeX1, 40);  // the slots hold the last record drawn
        QCOMPARE(m->Shape.ShapeP1, 140);
        canvas().pen.style = PenStyle::Solid;
    }

    void listBoundaries()
    {
        // The empty list draws nothing and keeps the count.
        m->DrawingList = QByteArray(1, char(0xFF));
        m->ShapeCount = 7;
        m->RedrawAllShapes();
        QCOMPARE(m->ShapeCount, 7);
        QCOMPARE(count(kBack), 320 * 320);
        // A gap in the numbering ends the redraw there.
        const QByteArray a = rec(1, "LINE", 10, 10, ps({300, 10}), {0, 0, 0, 0}, kRed);
        const QByteArray c = rec(3, "LINE", 10, 50, ps({300, 50}), {0, 0, 0, 0}, kBlue);
        draw(a + c, 2);
        QCOMPARE(px(100, 10), kRed);
        QCOMPARE(px(100, 50), kBack);
        // While a move is active only the first record is drawn.
        init();
        m->MoveMode = 1;
        draw(a + rec(2, "LINE", 10, 50, ps({300, 50}), {0, 0, 0, 0}, kBlue), 2);
        QCOMPARE(px(100, 10), kRed);
        QCOMPARE(px(100, 50), kBack);
        // A kind nobody knows draws nothing, not even a dot, and the list goes on.
        init();
        draw(rec(1, "STAR", 100, 100, ps({200, 200}), {0, 0, 0, 0}, kRed) + rec(2, "LINE", 10, 50, ps({300, 50}), {0, 0, 0, 0}, kBlue), 2);
        QCOMPARE(count(kRed), 0);
        QCOMPARE(count(kCentreDot), 12);  // the line's dot only
        QCOMPARE(px(100, 50), kBlue);
        // A text holding a record marker does not hide the record it names.
        init();
        draw(rec(1, "TEXT", 10, 200, {"see :(2)[LINE][0]", "Arial", 8, "Normal", 0, 0}, {0, 0, 0, 0}, kYellow) +
                 rec(2, "LINE", 10, 50, ps({300, 50}), {0, 0, 0, 0}, kBlue),
             2);
        QCOMPARE(px(100, 50), kBlue);
    }

    void badFieldStopsAtItsRecord()
    {
        QByteArray bad = rec(2, "LINE", 10, 50, ps({300, 50}), {0, 0, 0, 0}, kBlue);
        bad.replace("[300]", "[3x0]");
        draw(rec(1, "LINE", 10, 10, ps({300, 10}), {0, 0, 0, 0}, kRed) + bad +
                 rec(3, "LINE", 10, 90, ps({300, 90}), {0, 0, 0, 0}, kRed),
             3);
        QCOMPARE(px(100, 10), kRed);
        QCOMPARE(px(100, 50), kBack);
        QCOMPARE(px(100, 90), kBack);
        QCOMPARE(m->ShapeCount, 3);
        QVERIFY(m->InfoLbl->text().contains("3x0"));
    }

    void farCoordinatesAreSafe()
    {
        // Values the editor could store: nothing overflows, nothing hangs, visible parts still show.
        const int big = 2000000000;
        draw(rec(1, "LINE", -big, 100, ps({big, 100}), {0, 0, 0, 0}, kRed) +
                 rec(2, "ELLIPSE", -big, -big, ps({big, big}), {0, 0, 0, 0}, kRed) +
                 rec(3, "CIRCLE", -big, -big, ps({big, big}), {big, 1, 0, 0}, kRed) +
                 rec(4, "HEXAGON", 160, 160, ps({big, big}), {big, 1, big, 6}, kRed) +
                 rec(5, "PARABOLA", 160, 160, ps({0, 0, big, 0, 0, 0}), {0, 0, 0, 0}, kRed) +
                 rec(6, "HYPER", 160, 160, ps({1, big, 0, 0, 0, 1}), {0, 0, 0, 0}, kRed) +
                 rec(7, "HYPER1", big, big, ps({big}), {0, 0, 0, 0}, kRed) +
                 rec(8, "TRIANGLE", 0, 0, ps({0, 0, -big, -big, big, big}), {big, -big, 0, 0}, kRed) +
                 rec(9, "SQUARE", -big, 150, ps({big, 170}), {0, 0, 0, 0}, kRed, kBlue, "S") +
                 rec(10, "LINE", 10, 300, ps({300, 300}), {0, 0, 0, 0}, kBlue),
             10);
        QCOMPARE(px(100, 100), kRed);
        QCOMPARE(px(100, 160), kBlue);
        QCOMPARE(px(150, 300), kBlue);
    }
};

QTEST_MAIN(TestRenderer)
#include "test_renderer.moc"
