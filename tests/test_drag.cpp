/*
 * Checks how a drag rewrites a shape's record in the drawing list. drag::dragRecord takes record
 * number 2, a DragContext holding the handle code, end flag, drag box and rotate state, and a
 * target point; it returns a Step whose outcome is Moved, NoRecord or ParseError, and it writes
 * the new fields back into the list. The window tests put a drawing on the real canvas with
 * board() and drive press, moves and release with dragOnCanvas. They then read the record back
 * from DrawingList and check the canvas, the status line, the rotate tool and the Solv mode.
 */
#include <QtTest>
#include <QLineEdit>

#include "drawing/core/drag.h"
#include "tests/support/harness.h"
#include "tests/support/drawing_lists.h"

namespace {
using testdraw::End;
// Every record in this file ends with these three fields, after the kind's own twelve.
const QByteArray Tail("[255][9153434][W]");

QByteArray record(int n, const QByteArray& kindAndFields) { return testdraw::record(n, kindAndFields + Tail); }

// A drawing with an unrelated LINE as record 1 and the dragged record as record 2.
QByteArray drawing(const QByteArray& second)
{
    // Record 2 sits after an unrelated line, so a step aimed at it must find it by number and
    // leave record 1 as it was.
    return record(1, "[LINE][1][2][3][4][0][0][0][0][0][0][0][0]") + "\r\n" + record(2, second) + "\r\n" + End;
}

// The drawing board on screen with `list` drawn, the pointer tool chosen.
TMainCalc1* board(Harness& h, const QByteArray& list, int count)
{
    // The canvas is cleared and its axis labels drawn before the shapes are redrawn, as for a
    // loaded drawing.
    TMainCalc1* m = h.start();
    m->show();
    m->SelectTool(0);
    m->DrawingList = list;
    m->ShapeCount = count;
    m->FillImage(m->Picture11, m->BackgroundColor);
    m->DrawAxisLabels();
    m->RedrawAllShapes();
    return m;
}

// A press on (x, y) after the pointer came there, moves through `path` with the button down, a release.
void dragOnCanvas(TMainCalc1* m, QPoint from, const QList<QPoint>& path)
{
    // The pointer comes from elsewhere: a move onto the point it is already at is no move.
    QTest::mouseMove(m->Picture11, {5, 5});
    // The press takes place where the pointer has just arrived, so the press sees the new
    // position.
    QTest::mouseMove(m->Picture11, from);
    QTest::mousePress(m->Picture11, Qt::LeftButton, {}, from);
    for (const QPoint& p : path) QTest::mouseMove(m->Picture11, p);
    // With an empty path the release falls where the press did, so the call is a plain click.
    QTest::mouseRelease(m->Picture11, Qt::LeftButton, {}, path.isEmpty() ? from : path.last());
}
}  // namespace

class TestDrag : public QObject {
    Q_OBJECT
private slots:
    // One step per kind and handle: the record as it is stored afterwards.
    void stepTable_data()
    {
        // Each row gives the record before, the context's handle code, end flag, drag box, rotate
        // mode and last mouse x, the target point, and the record after.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("endFlag");
        QTest::addColumn<int>("boxW");
        QTest::addColumn<int>("boxH");
        QTest::addColumn<bool>("rotate");
        QTest::addColumn<int>("lastX");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QByteArray>("after");
        const QByteArray line = "[LINE][100][100][141][121][0][0][0][0][0][0][0][0]";
        // With handle 1 the whole shape is centred on the target using half the box, cut down to
        // whole pixels: 41 / 2 = 20 and 21 / 2 = 10, so (200, 200) gives 180..220 by 190..210 and
        // the width drops from 41 to 40.
        QTest::newRow("line whole, odd box loses a pixel")
            << line << 1 << 0 << 41 << 21 << false << 0 << 200 << 200
            << QByteArray("[LINE][180][190][220][210][0][0][0][0][0][0][0][0]");
        // With handle 0 the end flag picks the end that jumps to the target: 0 moves X1/Y1 and 1
        // moves P1/P2.
        QTest::newRow("line first end") << line << 0 << 0 << 0 << 0 << false << 0 << 50 << 60
                                        << QByteArray("[LINE][50][60][141][121][0][0][0][0][0][0][0][0]");
        QTest::newRow("line second end") << line << 0 << 1 << 0 << 0 << false << 0 << 50 << 60
                                         << QByteArray("[LINE][100][100][50][60][0][0][0][0][0][0][0][0]");
        // Negative extents keep their sign: half of -40 is -20, so x1 = 60 + 20 = 80 and p1 = 60 -
        // 20 = 40.
        QTest::newRow("square whole, negative extents")
            << QByteArray("[SQUARE][140][120][100][100][0][0][0][0][0][0][0][0]") << 1 << 0 << -40 << -20 << false << 0
            << 60 << 60 << QByteArray("[SQUARE][80][70][40][50][0][0][0][0][0][0][0][0]");
        // For the ellipse, end flag 1 moves the P1/P2 corner, while P3/P4 keep 20 and 10.
        QTest::newRow("ellipse corner") << QByteArray("[ELLIPSE][10][10][50][30][20][10][0][0][0][0][0][0]") << 0 << 1
                                        << 0 << 0 << false << 0 << 70 << 90
                                        << QByteArray("[ELLIPSE][10][10][70][90][20][10][0][0][0][0][0][0]");
        QTest::newRow("circle whole keeps radius and form")
            << QByteArray("[CIRCLE][110][120][150][160][20][20][0][0][30][2][30][0]") << 1 << 0 << 40 << 40 << false
            << 0 << 200 << 100 << QByteArray("[CIRCLE][180][80][220][120][20][20][0][0][30][2][30][0]");
        const QByteArray tri = "[TRIANGLE][160][160][30][30][160][130][186][175][134][175][0][0]";
        // X1/Y1 is the centroid; moving it from (160, 160) to (170, 150) shifts all three vertices
        // by (10, -10).
        QTest::newRow("triangle whole moves every vertex")
            << tri << 1 << 0 << 0 << 0 << false << 0 << 170 << 150
            << QByteArray("[TRIANGLE][170][150][30][30][170][120][196][165][144][165][0][0]");
        // Handles 2, 3 and 4 move the vertex in P3/P4, P5/P6 and Q1/Q2 and then put the centroid
        // back in X1/Y1 as the mean, cut to whole pixels: (160 + 186 + 100) / 3 = 148.67 gives 148
        // for vertex B.
        QTest::newRow("triangle vertex C, centroid follows")
            << tri << 2 << 0 << 0 << 0 << false << 0 << 100 << 100
            << QByteArray("[TRIANGLE][140][150][30][30][100][100][186][175][134][175][0][0]");
        QTest::newRow("triangle vertex A") << tri << 3 << 0 << 0 << 0 << false << 0 << 100 << 100
                                           << QByteArray("[TRIANGLE][131][135][30][30][160][130][100][100][134][175][0][0]");
        QTest::newRow("triangle vertex B") << tri << 4 << 0 << 0 << 0 << false << 0 << 100 << 100
                                           << QByteArray("[TRIANGLE][148][135][30][30][160][130][186][175][100][100][0][0]");
        const QByteArray hex = "[HEXAGON][80][80][40][6][0][0][0][0][10][0][30][6]";
        QTest::newRow("hexagon moves its centre") << hex << 1 << 0 << 0 << 0 << false << 0 << 90 << 95
                                                  << QByteArray("[HEXAGON][90][95][40][6][0][0][0][0][10][0][30][6]");
        // Rotate mode turns Q1 by 4 degrees for each pixel the mouse went left of lastMouseX: 100
        // to 98 is 2 pixels, so 10 becomes 18.
        QTest::newRow("hexagon turns 4 degrees a pixel left")
            << hex << 1 << 0 << 0 << 0 << true << 100 << 98 << 0
            << QByteArray("[HEXAGON][80][80][40][6][0][0][0][0][18][0][30][6]");
        // Going right turns the other way: 5 pixels take 10 to -10, which is stored as 360.
        QTest::newRow("hexagon right past 0 wraps to 360")
            << hex << 1 << 0 << 0 << 0 << true << 100 << 105 << 0
            << QByteArray("[HEXAGON][80][80][40][6][0][0][0][0][360][0][30][6]");
        // Going left 3 pixels from 350 passes 360, which is stored as 0.
        QTest::newRow("hexagon left past 360 wraps to 0")
            << QByteArray("[HEXAGON][80][80][40][6][0][0][0][0][350][0][30][6]") << 1 << 0 << 0 << 0 << true << 100
            << 97 << 0 << QByteArray("[HEXAGON][80][80][40][6][0][0][0][0][0][0][30][6]");
        QTest::newRow("parabola vertex") << QByteArray("[PARABOLA][160][160][0][0][5][0][0][1][-50][-125][0][0]") << 1
                                         << 0 << 0 << 0 << false << 0 << 30 << 40
                                         << QByteArray("[PARABOLA][30][40][0][0][5][0][0][1][-50][-125][0][0]");
        QTest::newRow("hyper centre") << QByteArray("[HYPER][160][160][200][100][0][0][0][0][0][0][0][0]") << 1 << 0
                                      << 0 << 0 << false << 0 << 1 << 2
                                      << QByteArray("[HYPER][1][2][200][100][0][0][0][0][0][0][0][0]");
        QTest::newRow("hyper1 centre") << QByteArray("[HYPER1][160][160][2][0][0][0][0][0][0][0][0][0]") << 1 << 0 << 0
                                       << 0 << false << 0 << 300 << 310
                                       << QByteArray("[HYPER1][300][310][2][0][0][0][0][0][0][0][0][0]");
        // A text moves only its anchor; its content, font, size and style fields stay as they
        // were.
        QTest::newRow("text anchor") << QByteArray("[TEXT][40][60][Hi there][Arial][12][Bold][0][0][0][0][0][0]") << 1
                                     << 0 << 0 << 0 << false << 0 << 41 << 61
                                     << QByteArray("[TEXT][41][61][Hi there][Arial][12][Bold][0][0][0][0][0][0]");
    }
    void stepTable()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(int, x);
        QFETCH(int, y);
        drag::DragContext c;
        QFETCH(int, code);
        QFETCH(int, endFlag);
        QFETCH(int, boxW);
        QFETCH(int, boxH);
        QFETCH(bool, rotate);
        QFETCH(int, lastX);
        c.handleCode = code, c.endPointFlag = endFlag, c.dragBoxWidth = boxW, c.dragBoxHeight = boxH;
        c.rotateMode = rotate, c.lastMouseX = lastX;
        QByteArray list = drawing(before);
        RecordCut cut;
        ShapeSlots s;
        // The anchor pair passed by reference must keep its x of 40 after these steps.
        int ax = 40, ay = 60;
        const drag::Step step = drag::dragRecord(list, cut, 2, s, c, x, y, ax, ay);
        QCOMPARE(int(step.outcome), int(drag::StepOutcome::Moved));
        QCOMPARE(list, drawing(after));
        QCOMPARE(ax, 40);
    }

    // Drawn shapes taken by their dots on the real canvas and dragged with the mouse.
    void dragOnTheCanvas_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QPoint>("dot");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QByteArray>("after");
        const QByteArray line = "[LINE][100][100][140][120][0][0][0][0][0][0][0][0]";
        // The midpoint (120, 110) is the whole-line handle; dropping it at (160, 160) moves both
        // ends by (40, 50).
        QTest::newRow("line by its midpoint") << line << QPoint(120, 110) << QPoint(160, 160)
                                              << QByteArray("[LINE][140][150][180][170][0][0][0][0][0][0][0][0]");
        QTest::newRow("line by its second end") << line << QPoint(140, 120) << QPoint(200, 50)
                                                << QByteArray("[LINE][100][100][200][50][0][0][0][0][0][0][0][0]");
        QTest::newRow("triangle vertex")
            << QByteArray("[TRIANGLE][160][160][30][30][160][130][186][175][134][175][0][0]") << QPoint(160, 130)
            << QPoint(100, 100) << QByteArray("[TRIANGLE][140][150][30][30][100][100][186][175][134][175][0][0]");
        // Fields at the ends of the int range move without overflow, and a move keeps the form:
        // along each axis the whole shape stops where its first field reaches an end.
        QTest::newRow("circle box across the whole range by its midpoint")
            << QByteArray("[CIRCLE][-2147483548][-2147483548][2147483647][2147483647][2147483597][0][0][0][0][0][0][0]")
            << QPoint(49, 49) << QPoint(60, 60)
            << QByteArray("[CIRCLE][-2147483547][-2147483547][2147483647][2147483647][2147483597][0][0][0][0][0][0][0]");
        // The line's midpoint is 2147483647 + (-2147483567 - 2147483647) / 2 = 40, so it is taken
        // at (40, 40). Any move right or down would push X1 or Y1 past the top of the int range.
        const QByteArray farLine = "[LINE][2147483647][2147483647][-2147483567][-2147483567][0][0][0][0][0][0][0][0]";
        QTest::newRow("line at the end stays whole") << farLine << QPoint(40, 40) << QPoint(47, 49) << farLine;
        // Only the y move of -9 is possible, so both y fields drop by 9 and x stays.
        QTest::newRow("line at the end moves along the other axis")
            << farLine << QPoint(40, 40) << QPoint(47, 31)
            << QByteArray("[LINE][2147483647][2147483638][-2147483567][-2147483576][0][0][0][0][0][0][0][0]");
        // Moving by (10, -10) would take P5 above the top on x and P4 below the bottom on y, so
        // nothing moves.
        QTest::newRow("triangle with far vertices by its centroid")
            << QByteArray("[TRIANGLE][160][160][30][30][-2147483648][-2147483648][2147483647][2147483647][0][0][0][0]")
            << QPoint(160, 160) << QPoint(170, 150)
            << QByteArray("[TRIANGLE][160][160][30][30][-2147483648][-2147483648][2147483647][2147483647][0][0][0][0]");
        // P3 can gain only 7 before it reaches 2147483647, so x moves by 7 while y moves the full
        // -10.
        QTest::newRow("triangle stops where a vertex reaches the end")
            << QByteArray("[TRIANGLE][160][160][30][30][2147483640][130][186][175][134][175][0][0]")
            << QPoint(160, 160) << QPoint(170, 150)
            << QByteArray("[TRIANGLE][167][150][30][30][2147483647][120][193][165][141][165][0][0]");
    }
    // In the circle row, half the box width is 2147483597, so the midpoint can go no further than
    // 50 before P1 reaches 2147483647. That leaves X1 = 50 - 2147483597 = -2147483547.
    void dragOnTheCanvas()
    {
        QFETCH(QByteArray, before);
        QFETCH(QPoint, dot);
        QFETCH(QPoint, to);
        Harness h;
        TMainCalc1* m = board(h, drawing(before), 2);
        // The path moves first 5 pixels past the dot and then to the target, so the drag is under
        // way before it reaches its end.
        dragOnCanvas(m, dot, {dot + QPoint(5, 5), to});
        QCOMPARE(m->SelectedShape, 2);
        QFETCH(QByteArray, after);
        QCOMPARE(m->DrawingList, drawing(after));
        // Drawn where it now is: the whole-shape dot at the new midpoint or centroid.
        RecordCut cut;
        ShapeSlots s;
        // Reads record 2 back from the list: its kind from the first field and then its numbers
        // through the slots.
        QVERIFY(records::cutRecord(m->DrawingList, 2, cut));
        records::nextRecordField(cut.RecordText, cut);
        s.SelectedShapeKind = QString::fromLatin1(cut.RecordField);
        QVERIFY(!records::parseShapeRecord(cut, s));
        const bool box = s.SelectedShapeKind == "LINE" || s.SelectedShapeKind == "CIRCLE";
        // Lines and circles are taken by their box midpoint, which is summed in long long so that
        // fields at the ends of the int range do not overflow; other kinds use X1/Y1.
        const int mx = box ? int(s.ShapeX1 + ((long long)s.ShapeP1 - s.ShapeX1) / 2) : s.ShapeX1;
        const int my = box ? int(s.ShapeY1 + ((long long)s.ShapeP2 - s.ShapeY1) / 2) : s.ShapeY1;
        QCOMPARE(m->Picture11->canvas().pixel(mx, my), TColor(1114353));
        // The comparison takes a single 0xFF byte in DrawingBackup as the sign of unsaved work.
        QCOMPARE(m->DrawingBackup, QByteArray(1, char(0xFF)));  // still unsaved work
    }

    // The status line names what a press selected, or "Not Editing", beside the shape count.
    void statusMemosFollowTheSelection()
    {
        Harness h;
        // The circle's box 110..150 by 120..160 has its centre at (130, 140), the point pressed
        // below.
        TMainCalc1* m = board(h, drawing("[CIRCLE][110][120][150][160][20][20][0][0][30][2][30][0]"), 2);
        m->ShowImagesTotal();
        auto* edit = m->StatusPanel->findChild<QLineEdit*>("ImagesEdit");
        auto* total = m->StatusPanel->findChild<QLineEdit*>("ImagesTotal");
        QVERIFY(edit && edit->isVisible() && total && total->isVisible());
        QCOMPARE(edit->text(), QString("Not Editing"));
        QCOMPARE(total->text(), QString("2"));
        dragOnCanvas(m, {130, 140}, {});
        QCOMPARE(m->SelectedShape, 2);
        QCOMPARE(edit->text(), QString("circle"));
        // A press on an empty spot drops the selection, and the memo goes back to "Not Editing".
        dragOnCanvas(m, {300, 20}, {});
        QCOMPARE(edit->text(), QString("Not Editing"));
        // Each memo lies inside the status line and clear of the others.
        QVERIFY(m->StatusPanel->rect().contains(edit->geometry()));
        QVERIFY(!edit->geometry().intersects(total->geometry()));
        QVERIFY(!total->geometry().intersects(m->CurrentFile->geometry()));
    }

    void rotateToolTurnsTheSelectedPolygon()
    {
        Harness h;
        TMainCalc1* m = board(h, drawing("[HEXAGON][80][80][40][6][0][0][0][0][10][0][30][6]"), 2);
        // The hexagon is selected first by a click on its centre; the rotate tool then turns the
        // selected shape wherever the drag happens.
        dragOnCanvas(m, {80, 80}, {});
        QCOMPARE(m->SelectedShape, 2);
        m->SelectTool(12);
        // The drag goes 3 pixels to the left in all, 250 to 247, so Q1 goes from 10 to 10 + 12 =
        // 22.
        dragOnCanvas(m, {250, 250}, {{249, 250}, {247, 250}});
        QCOMPARE(m->DrawingList, drawing("[HEXAGON][80][80][40][6][0][0][0][0][22][0][30][6]"));
    }

    void aVanishedRecordLeavesThePicture()
    {
        Harness h;
        TMainCalc1* m = board(h, drawing("[LINE][100][100][140][120][0][0][0][0][0][0][0][0]"), 2);
        // The drawing has only two records, so selection 3 names nothing, and the drag must leave
        // the picture exactly as it was.
        m->SelectedShape = 3;
        const QImage before = m->Picture11->picture();
        m->DragSelectedShape(20, 20);
        QCOMPARE(m->Picture11->picture(), before);
    }

    void solvModeDragsNothing()
    {
        Harness h;
        const QByteArray list = drawing("[LINE][100][100][140][120][0][0][0][0][0][0][0][0]");
        TMainCalc1* m = board(h, list, 2);
        m->SelectedShape = 2;
        // The test sets this button's font colour to 36864 to put the window in Solv mode, in
        // which a drag must leave the list as it was.
        m->BitBtn17->setFontColor(36864);
        m->DragSelectedShape(20, 20);
        QCOMPARE(m->DrawingList, list);
    }

    void aSecondStepKeepsTheTruncatedBox()
    {
        QByteArray list = drawing("[SQUARE][100][100][141][121][0][0][0][0][0][0][0][0]");
        drag::DragContext c;
        // The context's box of 41 by 21 is used for each step, so each one centres the square on
        // its target with halves of 20 and 10: (150, 150) gives 130..170 by 140..160.
        c.handleCode = 1, c.dragBoxWidth = 41, c.dragBoxHeight = 21;
        RecordCut cut;
        ShapeSlots s;
        int ax = 0, ay = 0;
        drag::dragRecord(list, cut, 2, s, c, 200, 200, ax, ay);
        drag::dragRecord(list, cut, 2, s, c, 150, 150, ax, ay);
        QCOMPARE(list, drawing("[SQUARE][130][140][170][160][0][0][0][0][0][0][0][0]"));
    }

    void aMissingRecordChangesNothing()
    {
        QByteArray list = drawing("[LINE][10][10][20][20][0][0][0][0][0][0][0][0]");
        const QByteArray before = list;
        drag::DragContext c;
        RecordCut cut;
        ShapeSlots s;
        int ax = 0, ay = 0;
        // Record 3 does not exist, so the step reports NoRecord and writes nothing.
        QCOMPARE(int(drag::dragRecord(list, cut, 3, s, c, 5, 5, ax, ay).outcome), int(drag::StepOutcome::NoRecord));
        QCOMPARE(list, before);
        // A record that is not readable stays as it was, with the reason.
        list = drawing("[LINE][x][10][20][20][0][0][0][0][0][0][0][0]");
        // The first number field holds "x", so reading fails, the step reports ParseError with the
        // message, and the list keeps the unreadable record.
        const drag::Step bad = drag::dragRecord(list, cut, 2, s, c, 5, 5, ax, ay);
        QCOMPARE(int(bad.outcome), int(drag::StepOutcome::ParseError));
        QCOMPARE(bad.error, QString("'x' is not a valid integer value"));
        QCOMPARE(list, drawing("[LINE][x][10][20][20][0][0][0][0][0][0][0][0]"));
    }
};

QTEST_MAIN(TestDrag)
#include "test_drag.moc"
