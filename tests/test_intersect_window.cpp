/*
 * Drives the intersection solver through the canvas: each test loads a drawing list built from
 * short pixel records, switches Solv mode on, and presses handle dots as a user would. Two presses
 * on dots pair two shapes, and the checks then read the memo, count marker-coloured pixels near
 * the expected points, and confirm that the drawing list and shape count are unchanged. A later
 * press clears the pair and its markers. The state set up in initTestCase is shared by every test
 * function, so start() must reset the tool and selections before loading each drawing.
 */
#include <QtTest>
#include <memory>

#include "tests/support/harness.h"
#include "tests/support/drawing_lists.h"

namespace {
constexpr TColor kBack = testdraw::Background;
// markerPixels counts exact matches of this colour only, so the background and the shapes' own
// colours never count.
constexpr TColor kMarker = 16711696;

// Records as "KIND x1 y1 p1 p2 p3 ..." in pixels; the other fields 0, white on the background.
QByteArray drawing(const QStringList& recs)
{
    QList<QByteArray> lines;
    for (const QString& r : recs) {
        const QStringList f = r.split(' ');
        QByteArray line;
        for (int i = 0; i < 13; ++i) line += "[" + (i < f.size() ? f[i].toLatin1() : QByteArray("0")) + "]";
        // Records are numbered from 1 in list order, which is the number SelectedShape and
        // SecondSelectedShape later report, such as 2 for the text in textEndsTheStep.
        lines << testdraw::record(lines.size() + 1, line + "[16777215][9153434][W]");
    }
    return testdraw::drawingOf(lines);
}

using Points = QList<QPoint>;
}  // namespace

// Test functions run one after another against the same state, so each one begins with start()
// rather than relying on a fresh window.
class TestIntersectWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<Harness> h;
    TMainCalc1* m = nullptr;

    // start uses "BitBtn4" to leave Solv mode and "BitBtn17" to enter it.
    void choose(const char* name) { clickTool(m, name); }
    // A click on a handle dot: the pointer arrives first, so the cursor tells the dot.
    void click(QPoint at) { clickCanvas(m, at); }
    void start(const QStringList& recs)
    {
        // Leaving Solv mode first drops any pair, pending flag and memo left by the previous test,
        // as leavingSolvClearsThePair checks.
        choose("BitBtn4");
        m->DrawingList = drawing(recs);
        // ShapeCount must match the record count; the tests later compare it again to show that
        // solving added no shape.
        m->ShapeCount = int(recs.size());
        // Filling the canvas with the background removes markers from an earlier test before they
        // can be counted.
        m->FillImage(m->Picture11, kBack);
        m->RedrawAllShapes();
        choose("BitBtn17");
        // QVERIFY returns only from start, so the calling test goes on after a failure here,
        // though the failure is already recorded.
        QVERIFY(m->SolvModeOn());
    }
    // The rectangle is inclusive, because QRect's right() and bottom() are its last column and
    // row: QRect(0, 0, 320, 320) covers 0 to 319.
    int markerPixels(QRect area) const
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) n += m->Picture11->canvas().pixel(x, y) == kMarker;
        return n;
    }
    int markerPixels() const { return markerPixels(QRect(0, 0, 320, 320)); }
    QString memo() const { return m->TotalStrg2->toPlainText(); }

private slots:
    // Runs once before all test functions, so state persists from one test to the next.
    void initTestCase()
    {
        h = std::make_unique<Harness>();
        m = h->start();
    }

    // Solv on, a press on the first shape's dot, then on the second's: the memo's text and a
    // ring of marker pixels around each point; nothing else marked, nothing stored.
    void pairOnTheCanvas_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("second");
        QTest::addColumn<QString>("text");  // the whole memo, or its end after the description
        QTest::addColumn<bool>("whole");
        QTest::addColumn<Points>("marks");
        const QString circle3 = "CIRCLE 130 130 190 190 30 30 0 0 0 0 30";  // radius 3 about the origin, centre dot (160, 160)
        // The marks use 10 pixels per unit, with the origin at (160, 160) and y growing upward:
        // (3, 0) lands at (190, 160) and (0, 3) at (160, 130). Two-point memos end in 21 spaces.
        const QString t21(21, ' ');
        // The x axis from -5 to 5 is record 3, after a circle and another line: it is line 2.
        QTest::newRow("line across a circle")
            << QStringList{circle3, "LINE 20 300 60 300", "LINE 110 160 210 160"} << QPoint(110, 160) << QPoint(160, 160)
            << "Line 2 - Circle 1 Intersection  ( 3.00 , 0.00 ) , ( -3.00 , 0.00 )" + t21 << false
            << Points{{190, 160}, {130, 160}};
        QTest::newRow("line touching a circle")
            << QStringList{circle3, "LINE 110 130 210 130"} << QPoint(210, 130) << QPoint(160, 160)
            << "Tangent" + QString(10, ' ') + "Circle - Line Intersection   ( 0.00 , 3.00 )" << false << Points{{160, 130}};
        // The memo's 2.82 is √8 ≈ 2.828 cut rather than rounded, and the pixel rows 131 and 188
        // are 160 ∓ 28.28 cut in the same way.
        QTest::newRow("vertical line across a circle")
            << QStringList{circle3, "LINE 170 100 170 220"} << QPoint(170, 100) << QPoint(160, 160)
            << "Line 1 - Circle 1 Intersection  ( 1.00 , 2.82 ) , ( 1.00 , -2.82 )" + t21 << false
            << Points{{170, 131}, {170, 188}};
        QTest::newRow("circle and vertical line")
            << QStringList{circle3, "LINE 170 100 170 220"} << QPoint(160, 160) << QPoint(170, 220)
            << "Circle - Line Intersection   ( 1.00 , 2.82 ) , ( 1.00 , -2.82 )" + t21 << true
            << Points{{170, 131}, {170, 188}};
        // The centres are at x = -2 and x = 2 with radius 3, so the crossings lie at y = ±√5 ≈
        // ±2.236, shown as 2.23.
        QTest::newRow("circles side by side")
            << QStringList{"CIRCLE 110 130 170 190 30 30 0 0 0 0 30", "CIRCLE 150 130 210 190 30 30 0 0 0 0 30"} << QPoint(140, 160) << QPoint(180, 160)
            << "   Circles Intersection   ( 0.00 , 2.23 ) , ( 0.00 , -2.23 )" + t21 << false
            << Points{{160, 137}, {160, 182}};
        // Radius-2 circles centred at (0, 0) and (0, 4) meet only at (0, 2), which is pixel (160,
        // 140).
        QTest::newRow("circles touching")
            << QStringList{"CIRCLE 140 140 180 180 20 20 0 0 0 0 30", "CIRCLE 140 100 180 140 20 20 0 0 0 0 30"} << QPoint(160, 160) << QPoint(160, 120)
            << "Tangent" + QString(17, ' ') + "Circles Intersection   ( 0.00 , 2.00 )" << false << Points{{160, 140}};
        QTest::newRow("the same circle twice")
            << QStringList{circle3} << QPoint(160, 160) << QPoint(160, 160) << "Not Intersection " << false << Points{};
        QTest::newRow("vertical and horizontal lines")
            << QStringList{"LINE 170 110 170 210", "LINE 110 140 210 140"} << QPoint(170, 110) << QPoint(210, 140)
            << "  Perpendicular lines (  Vertical line x = 1.00 Horizontal line y = 2.00 ) " << true << Points{};
        QTest::newRow("lines of equal slope")
            << QStringList{"LINE 100 200 140 160", "LINE 150 250 190 210"} << QPoint(100, 200) << QPoint(190, 210)
            << "\n Line - Line Intersection   -   Parallel lines " << false << Points{};
        // The line y = x and the line y = 2x - 1, through (0, -1) and (1, 1), meet at (1, 1),
        // which is pixel (170, 150).
        QTest::newRow("sloping lines crossing")
            << QStringList{"LINE 150 170 170 150", "LINE 160 170 170 150"} << QPoint(150, 170) << QPoint(160, 170)
            << "\n Line  -  Line    Intersection   ( 1.00 , 1.00  )" << false << Points{{170, 150}};
        // Pixel row 140 is y = 2, which the parabola cuts at x = ±2, giving pixels (140, 140) and
        // (180, 140).
        QTest::newRow("parabola and line")
            << QStringList{"PARABOLA 160 160 0 0 5", "LINE 110 140 210 140"} << QPoint(160, 160) << QPoint(110, 140)
            << " Parabola - Line Intersection   ( -2.00 , 2.00 ) , ( 2.00 , 2.00 )" + t21 << true
            << Points{{140, 140}, {180, 140}};
        // The line y = x is drawn only from (-2, -2) to (0, 0), yet its crossing at (1, 1) is
        // still found, so the line is taken as unbounded.
        QTest::newRow("line and flat parabola")
            << QStringList{"PARABOLA 160 150 0 0 0", "LINE 140 180 160 160"} << QPoint(140, 180) << QPoint(160, 150)
            << " Line - Parabola Intersection   ( 1.00 , 1.00 )" << true << Points{{170, 150}};
        // The line y = x/2 + 1, from (-4, -1) to (4, 3), reaches y = 0 at x = -2, which is pixel
        // (140, 160) on the flat ellipse.
        QTest::newRow("sloping line and an ellipse of no height")
            << QStringList{"ELLIPSE 120 160 200 160", "LINE 120 170 200 130"} << QPoint(120, 170) << QPoint(200, 160)
            << " Tangent               Line - Elipse Intersection   ( -2.00 , 0.00 )" << true << Points{{140, 160}};
        // The flat ellipse from -4 to 4 and a line crossing y = 0 at x = 12, beyond its end.
        QTest::newRow("line crossing y = 0 beyond an ellipse of no height")
            << QStringList{"ELLIPSE 120 160 200 160", "LINE 250 220 300 120"} << QPoint(250, 220) << QPoint(200, 160)
            << " Not Intersection                     " << true << Points{};
        QTest::newRow("ellipse of no width")
            << QStringList{"LINE 110 160 210 160", "ELLIPSE 140 130 140 190"} << QPoint(110, 160) << QPoint(140, 130)
            << " Not Intersection                     " << true << Points{};
    }
    void pairOnTheCanvas()
    {
        QFETCH(QStringList, records);
        QFETCH(QPoint, first);
        QFETCH(QPoint, second);
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QFETCH(Points, marks);
        start(records);
        // This copy is taken before any press, so the later comparisons show that solving writes
        // nothing into the drawing list.
        const QByteArray list = m->DrawingList;

        click(first);
        QVERIFY(m->SelectedShape > 0);
        QCOMPARE(m->SecondSelectedShape, 0);
        const int firstShape = m->SelectedShape;
        // One press selects a shape but marks nothing.
        QCOMPARE(markerPixels(), 0);

        click(second);
        // The second press runs the intersection: it sets IntersectPending and keeps the first
        // selection.
        QCOMPARE(m->IntersectPending, 1);
        QVERIFY(m->SecondSelectedShape > 0);
        QCOMPARE(m->SelectedShape, firstShape);
        QVERIFY(!m->TotalStrg2->isHidden());
        if (whole) QCOMPARE(memo(), text);
        else QVERIFY2(memo().endsWith(text), qPrintable(memo()));
        int near = 0;
        for (const QPoint& p : marks) {
            // This counts the 11 by 11 square around each expected point, and at least 12 marker
            // pixels there count as a drawn ring.
            const int ring = markerPixels(QRect(p - QPoint(5, 5), p + QPoint(5, 5)));
            QVERIFY2(ring >= 12, qPrintable(QString("%1 marker pixels at %2,%3").arg(ring).arg(p.x()).arg(p.y())));
            near += ring;
        }
        // The canvas must hold exactly the pixels found near the expected points, so no stray
        // marker lies elsewhere. This holds only while the squares in a row do not overlap.
        QCOMPARE(markerPixels(), near);
        QCOMPARE(m->DrawingList, list);
        QCOMPARE(m->ShapeCount, int(records.size()));

        // The third press clears both selections and the markers; the fourth starts over.
        click(second);
        QCOMPARE(m->SelectedShape, 0);
        QCOMPARE(m->SecondSelectedShape, 0);
        QCOMPARE(markerPixels(), 0);
        click(first);
        QCOMPARE(m->SelectedShape, firstShape);
        QCOMPARE(m->SecondSelectedShape, 0);
        QCOMPARE(m->IntersectPending, 0);
        click(second);
        QVERIFY(m->SecondSelectedShape > 0);
        // Solving again paints the same number of marker pixels as the first time.
        QCOMPARE(markerPixels(), near);
        QCOMPARE(m->DrawingList, list);
    }

    // A shape no pair takes ends Solv mode at the pointer tool; nothing is stored or marked.
    void unsolvedKindTakesThePointer_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("second");
        QTest::newRow("square first") << QStringList{"SQUARE 100 100 140 140", "LINE 110 160 210 160"} << QPoint(100, 100)
                                      << QPoint(110, 160);
        QTest::newRow("triangle second")
            << QStringList{"LINE 110 160 210 160", "TRIANGLE 160 260 30 30 160 230 186 275 134 275"} << QPoint(110, 160)
            << QPoint(160, 230);
    }
    void unsolvedKindTakesThePointer()
    {
        QFETCH(QStringList, records);
        start(records);
        const QByteArray list = m->DrawingList;
        QFETCH(QPoint, first);
        QFETCH(QPoint, second);
        click(first);
        click(second);
        // Both rows check only the state after the second press, so the square row passes whether
        // Solv mode ends at the first press or the second.
        QVERIFY(!m->SolvModeOn());
        QCOMPARE(m->IntersectPending, 0);
        QCOMPARE(m->SecondSelectedShape, 0);
        QCOMPARE(m->CurrentTool, 1);
        QCOMPARE(markerPixels(), 0);
        QCOMPARE(m->DrawingList, list);
        QCOMPARE(m->ShapeCount, int(records.size()));
    }

    // A text as the second shape ends the step silently; the next press clears the pair.
    void textEndsTheStep()
    {
        start({"LINE 110 160 210 160", "TEXT 60 60 Hello Arial 8 Normal 0 0"});
        click({110, 160});
        click({60, 60});
        // The text becomes the second shape and IntersectPending is set, yet Solv mode stays on
        // and nothing is marked.
        QCOMPARE(m->SecondSelectedShape, 2);
        QCOMPARE(m->IntersectPending, 1);
        QVERIFY(m->SolvModeOn());
        QCOMPARE(markerPixels(), 0);
        // A further press, even on a solvable dot, clears both selections instead of starting a
        // new pair.
        click({110, 160});
        QCOMPARE(m->SelectedShape, 0);
        QCOMPARE(m->SecondSelectedShape, 0);
        QCOMPARE(m->ShapeCount, 2);
    }

    // Leaving Solv mode through the toolbar drops the pair and hides the memo.
    void leavingSolvClearsThePair()
    {
        start({"CIRCLE 130 130 190 190 30 30 0 0 0 0 30", "LINE 110 130 210 130"});
        click({210, 130});
        click({160, 160});
        QCOMPARE(m->SecondSelectedShape, 1);
        choose("BitBtn4");
        QVERIFY(!m->SolvModeOn());
        QCOMPARE(m->SelectedShape, 0);
        QCOMPARE(m->SecondSelectedShape, 0);
        QCOMPARE(m->IntersectPending, 0);
        QVERIFY(m->TotalStrg2->isHidden());
    }

    // With Solv off a press on a dot only selects, as ever.
    void solvOffOnlySelects()
    {
        start({"CIRCLE 130 130 190 190 30 30 0 0 0 0 30", "LINE 110 130 210 130"});
        choose("BitBtn4");
        click({210, 130});
        click({160, 160});
        // The later press replaces the selection: the line was shape 2, the circle is shape 1, and
        // no second selection forms.
        QCOMPARE(m->SelectedShape, 1);
        QCOMPARE(m->SecondSelectedShape, 0);
        QCOMPARE(m->IntersectPending, 0);
        QCOMPARE(markerPixels(), 0);
    }

    // Markers go through the range-checked pixel conversion: a far point draws nothing.
    void farMarkersAreSkipped()
    {
        start({"CIRCLE 130 130 190 190 30 30 0 0 0 0 30"});
        // Clearing the canvas leaves only the markers from the calls below to be counted.
        m->FillImage(m->Picture11, kBack);
        m->MarkTwoIntersections(1e12, -1e12, 2e9, 3);
        m->MarkOneIntersection(std::nan(""), 0);
        QCOMPARE(markerPixels(), 0);
        // One just off the edge still shows the part of its ring inside.
        m->MarkOneIntersection(16.2, 0);
        QVERIFY(markerPixels(QRect(310, 150, 10, 20)) > 0);
    }
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestIntersectWindow)
#include "test_intersect_window.moc"
