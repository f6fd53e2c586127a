/*
 * Checks selection::hitTest, which walks a drawing list in record order and reports the first
 * shape with a handle within two pixels of a press, together with the handle's code, its end flag,
 * the drag box and the fields it read into a ShapeSlots. drawing() writes the records as text. A
 * data-driven slot covers each kind's handles and the window's exact edges. Other slots cover
 * overlapping handles, per-kind ordinals, how fields are read, a malformed number, a key with a
 * leading zero, how press time grows with the drawing in the real window, and the line prompts.
 */
#include <QtTest>
#include <climits>

#include "drawing/core/hit_test.h"
#include "tests/support/drawings.h"
#include "tests/support/harness.h"
#include "tests/support/drawing_lists.h"

namespace {

// A drawing of records written as their fields after the kind, e.g. "LINE", {100, 100, 140, 120}.
struct Rec {
    QByteArray kind;
    QList<QByteArray> fields;  // x1, y1, then the next ten fields
};

// Each record becomes "[KIND]" and exactly twelve bracketed fields, with missing ones written as
// "0" and any past the twelfth dropped, then a fixed tail. Records are numbered from 1 in list
// order, so the Nth Rec is record N.
QByteArray drawing(const QList<Rec>& recs)
{
    QList<QByteArray> lines;
    for (const Rec& r : recs) {
        QByteArray line = "[" + r.kind + "]";
        for (int i = 0; i < 12; ++i) line += "[" + (i < r.fields.size() ? r.fields[i] : QByteArray("0")) + "]";
        lines << testdraw::record(lines.size() + 1, line + "[255][9153434][W]");
    }
    return testdraw::drawingOf(lines);
}

QList<QByteArray> nums(std::initializer_list<int> v)
{
    QList<QByteArray> out;
    for (int i : v) out << QByteArray::number(i);
    return out;
}

const Rec Line{"LINE", nums({100, 100, 140, 120})};        // midpoint (120, 110)
const Rec Circle{"CIRCLE", nums({110, 120, 150, 160, 20})}; // midpoint (130, 140)
// Centroid (160, 160), C (160, 130), A (186, 175), B (134, 175).
const Rec Triangle{"TRIANGLE", nums({160, 160, 30, 30, 160, 130, 186, 175, 134, 175})};
}  // namespace

class TestHitTest : public QObject {
    Q_OBJECT
private slots:
    // One record, pressed near each handle: the strict two-pixel window and the handle table.
    void handleWindow_data()
    {
        // selected is the expected record number, with 0 for none. code and endFlag are compared
        // only on a hit.
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("py");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("endFlag");
        const QByteArray line = drawing({Line});
        // A press counts when it is at most two pixels from a handle on each axis at once, so
        // (122, 112), two off both ways, still selects.
        QTest::newRow("line midpoint") << line << 120 << 110 << 1 << 1 << 0;
        QTest::newRow("line midpoint +2,+2") << line << 122 << 112 << 1 << 1 << 0;
        QTest::newRow("line midpoint -2,-2") << line << 118 << 108 << 1 << 1 << 0;
        // Each of the window's four edges, one pixel inside and on the edge: the press 2 and 3
        // pixels from the midpoint (120, 110) to one side, level with it the other way.
        QTest::newRow("press 2 right of the handle") << line << 122 << 110 << 1 << 1 << 0;
        // Three pixels off on one axis misses even when level on the other, so the window spans
        // handle ±2 inclusive.
        QTest::newRow("press 3 right of the handle") << line << 123 << 110 << 0 << 0 << 0;
        QTest::newRow("press 2 left of the handle") << line << 118 << 110 << 1 << 1 << 0;
        QTest::newRow("press 3 left of the handle") << line << 117 << 110 << 0 << 0 << 0;
        QTest::newRow("press 2 below the handle") << line << 120 << 112 << 1 << 1 << 0;
        QTest::newRow("press 3 below the handle") << line << 120 << 113 << 0 << 0 << 0;
        QTest::newRow("press 2 above the handle") << line << 120 << 108 << 1 << 1 << 0;
        QTest::newRow("press 3 above the handle") << line << 120 << 107 << 0 << 0 << 0;
        // Ends report code 0 and are told apart by endFlag: 0 for (100, 100) and 1 for (140, 120).
        // The press (101, 99) is one pixel off the first end.
        QTest::newRow("line first end") << line << 101 << 99 << 1 << 0 << 0;
        QTest::newRow("line second end") << line << 142 << 118 << 1 << 0 << 1;
        QTest::newRow("line second end +3") << line << 143 << 120 << 0 << 0 << 0;
        // The midpoint (101, 100) and the first end (100, 100) are both in reach of the press.
        // Code 1 shows the midpoint is tried before the ends.
        QTest::newRow("short line takes the midpoint first")
            << drawing({{"LINE", nums({100, 100, 102, 100})}}) << 100 << 100 << 1 << 1 << 0;
        QTest::newRow("square corner") << drawing({{"SQUARE", nums({50, 60, 90, 100})}}) << 90 << 100 << 1 << 0 << 1;
        QTest::newRow("ellipse first corner") << drawing({{"ELLIPSE", nums({50, 60, 90, 100})}}) << 50 << 60 << 1 << 0 << 0;
        QTest::newRow("circle midpoint") << drawing({Circle}) << 131 << 139 << 1 << 1 << 0;
        // The press is on the circle's first box corner, yet nothing is selected. Unlike a line,
        // square or ellipse, a circle offers no end handle.
        QTest::newRow("circle has no corner") << drawing({Circle}) << 110 << 120 << 0 << 0 << 0;
        const QByteArray tri = drawing({Triangle});
        // Each triangle handle has its own code: centroid 1, C 2, A 3 and B 4. A is pressed at the
        // window's far corner, two off on both axes.
        QTest::newRow("triangle centroid") << tri << 160 << 161 << 1 << 1 << 0;
        QTest::newRow("triangle C") << tri << 160 << 130 << 1 << 2 << 0;
        QTest::newRow("triangle A") << tri << 188 << 177 << 1 << 3 << 0;
        QTest::newRow("triangle B") << tri << 134 << 175 << 1 << 4 << 0;
        QTest::newRow("hexagon anchor") << drawing({{"HEXAGON", nums({80, 80, 40, 6, 0, 0, 0, 0, 15, 0, 30, 6})}}) << 80
                                        << 80 << 1 << 1 << 0;
        QTest::newRow("parabola vertex") << drawing({{"PARABOLA", nums({160, 160, 0, 0, 5})}}) << 158 << 162 << 1 << 1 << 0;
        QTest::newRow("hyper centre") << drawing({{"HYPER", nums({70, 70, 200, 100})}}) << 70 << 70 << 1 << 1 << 0;
        QTest::newRow("hyper1 centre") << drawing({{"HYPER1", nums({70, 70, 2, 0})}}) << 72 << 68 << 1 << 1 << 0;
        QTest::newRow("text anchor") << drawing({{"TEXT", {"40", "60", "Hello", "Arial", "8", "Normal", "0", "0"}}})
                                     << 40 << 60 << 1 << 1 << 0;
        QTest::newRow("unknown kind never") << drawing({{"STAR", nums({40, 60, 40, 60})}}) << 40 << 60 << 0 << 0 << 0;
        // A list holding only the byte 0xFF has no records, so nothing is selected and no error is
        // raised.
        QTest::newRow("empty drawing") << QByteArray(1, char(0xFF)) << 40 << 60 << 0 << 0 << 0;
    }
    // Every row, hit or miss, must finish without error. The handle code and end flag are compared
    // only when a record was selected.
    void handleWindow()
    {
        QFETCH(QByteArray, list);
        QFETCH(int, px);
        QFETCH(int, py);
        ShapeSlots s;
        const selection::HitResult r = selection::hitTest(list, px, py, s);
        QTEST(r.selectedShape, "selected");
        QVERIFY(!r.error);
        if (r.selectedShape) {
            QTEST(r.handle.code, "code");
            QTEST(r.handle.endPointFlag, "endFlag");
        }
    }

    void overlappingHandlesTakeTheLowestNumber()
    {
        // Record 2's midpoint lies one pixel from the press, record 3's end on it; record 1 is far.
        const QByteArray list = drawing({Circle, {"LINE", nums({0, 0, 242, 222})}, {"SQUARE", nums({120, 110, 10, 10})}});
        ShapeSlots s;
        const selection::HitResult r = selection::hitTest(list, 120, 110, s);
        // Record 2's midpoint is ((0 + 242) / 2, (0 + 222) / 2) = (121, 111). The lowest number
        // wins because the search stops at the first record in reach. examined is 2, record 3 is
        // never read, and the slots name the line's kind.
        QCOMPARE(r.selectedShape, 2);
        QCOMPARE(r.handle.code, 1);
        QCOMPARE(s.SelectedShapeKind, QString("LINE"));
        QCOMPARE(r.examined, 2);
    }

    // The press (140, 120) is record 3's second end. Each ordinal is one more than the records of
    // its kind passed before the stop: one earlier line gives LineOrdinal 2, and the one circle
    // gives CircleOrdinal 2.
    void ordinalsCountThePassedLinesAndCircles()
    {
        const QByteArray list = drawing({{"LINE", nums({10, 10, 20, 20})}, Circle, Line});
        ShapeSlots s;
        const selection::HitResult r = selection::hitTest(list, 140, 120, s);
        QCOMPARE(r.selectedShape, 3);
        QCOMPARE(s.LineOrdinal, 2);
        QCOMPARE(s.CircleOrdinal, 2);
        // Nothing hit: every record was passed.
        selection::hitTest(list, 300, 5, s);
        // Two lines passed give 3, not 2 added to the earlier 2, so the counts start over with
        // each search on the same slots.
        QCOMPARE(s.LineOrdinal, 3);
        QCOMPARE(s.CircleOrdinal, 2);
    }

    // The square's corners are (141, 121) and (100, 100), so its midpoint (120.5, 110.5) is in
    // reach of the press. The drag extents are second corner minus first: 100 - 141 = -41 and 100
    // - 121 = -21, kept negative.
    void midpointKeepsTheBoxExtents()
    {
        ShapeSlots s;
        selection::HitResult r = selection::hitTest(drawing({{"SQUARE", nums({141, 121, 100, 100})}}), 120, 110, s);
        QVERIFY(r.boxMidpoint);
        QCOMPARE(r.dragBoxWidth, -41);
        QCOMPARE(r.dragBoxHeight, -21);
        r = selection::hitTest(drawing({Triangle}), 160, 160, s);
        QVERIFY(!r.boxMidpoint);
    }

    // The search reads only some fields, some of them as reals; the others keep their slots.
    void fieldsReadByKind()
    {
        ShapeSlots s;
        s.ShapeP3 = 77, s.ShapeQ1 = 66;
        selection::hitTest(drawing({{"LINE", nums({100, 100, 140, 120, 5, 5, 5, 5, 9, 9})}}), 120, 110, s);
        QCOMPARE(s.ShapeP3, 77);
        QCOMPARE(s.ShapeQ1, 66);
        selection::hitTest(drawing({{"PARABOLA", {"160", "160", "0", "0", "7.9", "-2.5", "3", "1", "4"}}}), 160, 160, s);
        // Real fields are cut toward zero: 7.9 gives 7, and -2.5 gives -2 rather than the -3 that
        // rounding down would give.
        QCOMPARE(s.ShapeP3, 7);
        QCOMPARE(s.ShapeP4, -2);
        QCOMPARE(s.ShapeP6, 0);  // read and not kept
        QCOMPARE(s.ShapeQ1, 66);
        selection::hitTest(drawing({{"HEXAGON", {"80", "80", "40", "6", "0", "0", "0", "0", "15.5", "1", "30", "8"}}}), 80,
                           80, s);
        // The hexagon's ninth field, 15.5, reaches ShapeQ1 as 15, and its twelfth, 8, reaches
        // ShapeQ4.
        QCOMPARE(s.ShapeQ1, 15);
        QCOMPARE(s.ShapeQ4, 8);
        selection::hitTest(drawing({{"TEXT", {"40", "60", "Hello", "Arial", "8", "Normal", "0", "0"}}}), 40, 60, s);
        QCOMPARE(s.ShapeText3, QString("Hello"));
        QCOMPARE(s.ShapeText4, QString("Arial"));
    }

    // Record 1 has a letter O where a zero belongs. The error ends the whole search, so record 2,
    // which the press would hit, is never reached, and the message quotes the field as written.
    void aFieldThatIsNoNumberEndsTheSearch()
    {
        ShapeSlots s;
        const selection::HitResult r =
            selection::hitTest(drawing({{"LINE", {"1O0", "100", "140", "120"}}, Line}), 120, 110, s);
        QCOMPARE(r.selectedShape, 0);
        QVERIFY(r.error);
        QCOMPARE(*r.error, QString("'1O0' is not a valid integer value"));
    }

    // A record whose number is written with a leading zero is no record of that number.
    void aNumberWithALeadingZeroIsNoRecord()
    {
        const QByteArray list = ":(01)[LINE][10][10][20][20][0][0][0][0][0][0][0][0][255][9153434][W]\r\n" +
                                testdraw::record(1, "[LINE][100][100][140][120][0][0][0][0][0][0][0][0][255][9153434][W]") +
                                "\r\n" + testdraw::End;
        ShapeSlots s;
        // (15, 15) is the midpoint of the "(01)" line, yet nothing is selected, while (120, 110)
        // hits the record keyed 1. The "(01)" line is not read as a record.
        QCOMPARE(selection::hitTest(list, 15, 15, s).selectedShape, 0);
        QCOMPARE(selection::hitTest(list, 120, 110, s).selectedShape, 1);
    }

    // A press on the last shape of a drawing, through the window: ten times the shapes may cost
    // about ten times as much, where a search from the list's start for every record costs a
    // hundred times as much.
    void aPressCostsInProportionToTheDrawing()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->show();
        m->SelectTool(0);
        QApplication::processEvents();
        const QPoint dot(4, 4);
        const auto pressNanoseconds = [&](int n) {
            // n - 1 shapes, then a short line whose midpoint lies apart from every other handle.
            QByteArray list = mixedDrawing(n - 1);
            list.chop(testdraw::End.size());
            ShapeSlots line;
            // From (2, 2) to (6, 6) the midpoint is the pressed dot (4, 4), and record n is the
            // last one the search reaches.
            line.ShapeX1 = 2, line.ShapeY1 = 2, line.ShapeP1 = 6, line.ShapeP2 = 6;
            m->DrawingList = list + records::recordText(n, shapekind::Line, line, 0x0000FF, 0xFF0000) + "\r\n" + testdraw::End;
            m->ShapeCount = n;
            m->SelectedShape = 0;
            m->FillImage(m->Picture11, m->BackgroundColor);
            m->DrawAxisLabels();
            m->RedrawAllShapes();
            qint64 best = LLONG_MAX;
            // The fastest of three presses is kept to damp timing noise. A press that selects
            // anything other than record n returns -1 and fails the check below.
            for (int i = 0; i < 3; ++i) {
                mouseOver(m->Picture11, dot);
                QElapsedTimer clock;
                clock.start();
                QTest::mousePress(m->Picture11, Qt::LeftButton, {}, dot);
                best = std::min(best, clock.nsecsElapsed());
                if (m->SelectedShape != n) return qint64(-1);
                QTest::mouseRelease(m->Picture11, Qt::LeftButton, {}, dot);
            }
            return best;
        };
        // The bound of 30 times lies between the tenfold and hundredfold growth named above,
        // leaving room for noise.
        const qint64 small = pressNanoseconds(1000), large = pressNanoseconds(10000);
        QVERIFY2(small > 0 && large > 0, "the last line was not selected");
        QVERIFY2(large < 30 * small, qPrintable(QString("1000 shapes %1 ms, 10000 shapes %2 ms")
                                                     .arg(small / 1e6, 0, 'f', 2)
                                                     .arg(large / 1e6, 0, 'f', 2)));
    }

    // The line runs from (50, 10) to (P1, P2). Equal x values give the vertical prompt, equal y
    // values the horizontal one, and any other line an empty string.
    void linePrompts()
    {
        ShapeSlots s;
        s.ShapeX1 = 50, s.ShapeP1 = 50, s.ShapeY1 = 10, s.ShapeP2 = 90;
        QCOMPARE(selection::linePrompt(s), QString(" Vertical Line Angle = 90.00 Parallel to Y axies "));
        s.ShapeP1 = 90, s.ShapeP2 = 10;
        QCOMPARE(selection::linePrompt(s), QString(" Horizonta Line Angle = 0.00 Parallel to X axies "));
        s.ShapeP2 = 20;
        QCOMPARE(selection::linePrompt(s), QString());
    }
};

QTEST_MAIN(TestHitTest)
#include "test_hit_test.moc"
