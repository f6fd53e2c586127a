#include <QtTest>

#include "drawing/core/drag.h"
#include "tests/support/harness.h"

namespace {
const QByteArray End("[\xFF]", 3);
const QByteArray Tail("[255][9153434][W]");

QByteArray record(int n, const QByteArray& kindAndFields) { return ":(" + QByteArray::number(n) + ")" + kindAndFields + Tail; }

// A drawing with an unrelated LINE as record 1 and the dragged record as record 2.
QByteArray drawing(const QByteArray& second)
{
    return record(1, "[LINE][1][2][3][4][0][0][0][0][0][0][0][0]") + "\r\n" + record(2, second) + "\r\n" + End;
}
}  // namespace

class TestDrag : public QObject {
    Q_OBJECT
private slots:
    // One step per kind and handle: the record as it is stored afterwards.
    void stepTable_data()
    {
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
        QTest::newRow("line whole, odd box loses a pixel")
            << line << 1 << 0 << 41 << 21 << false << 0 << 200 << 200
            << QByteArray("[LINE][180][190][220][210][0][0][0][0][0][0][0][0]");
        QTest::newRow("line first end") << line << 0 << 0 << 0 << 0 << false << 0 << 50 << 60
                                        << QByteArray("[LINE][50][60][141][121][0][0][0][0][0][0][0][0]");
        QTest::newRow("line second end") << line << 0 << 1 << 0 << 0 << false << 0 << 50 << 60
                                         << QByteArray("[LINE][100][100][50][60][0][0][0][0][0][0][0][0]");
        QTest::newRow("square whole, negative extents")
            << QByteArray("[SQUARE][140][120][100][100][0][0][0][0][0][0][0][0]") << 1 << 0 << -40 << -20 << false << 0
            << 60 << 60 << QByteArray("[SQUARE][80][70][40][50][0][0][0][0][0][0][0][0]");
        QTest::newRow("ellipse corner") << QByteArray("[ELLIPSE][10][10][50][30][20][10][0][0][0][0][0][0]") << 0 << 1
                                        << 0 << 0 << false << 0 << 70 << 90
                                        << QByteArray("[ELLIPSE][10][10][70][90][20][10][0][0][0][0][0][0]");
        QTest::newRow("circle whole keeps radius and form")
            << QByteArray("[CIRCLE][110][120][150][160][20][20][0][0][30][2][30][0]") << 1 << 0 << 40 << 40 << false
            << 0 << 200 << 100 << QByteArray("[CIRCLE][180][80][220][120][20][20][0][0][30][2][30][0]");
        const QByteArray tri = "[TRIANGLE][160][160][30][30][160][130][186][175][134][175][0][0]";
        QTest::newRow("triangle whole moves every vertex")
            << tri << 1 << 0 << 0 << 0 << false << 0 << 170 << 150
            << QByteArray("[TRIANGLE][170][150][30][30][170][120][196][165][144][165][0][0]");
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
        QTest::newRow("hexagon turns 4 degrees a pixel left")
            << hex << 1 << 0 << 0 << 0 << true << 100 << 98 << 0
            << QByteArray("[HEXAGON][80][80][40][6][0][0][0][0][18][0][30][6]");
        QTest::newRow("hexagon right past 0 wraps to 360")
            << hex << 1 << 0 << 0 << 0 << true << 100 << 105 << 0
            << QByteArray("[HEXAGON][80][80][40][6][0][0][0][0][360][0][30][6]");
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
        int ax = 40, ay = 60;
        const drag::Step step = drag::dragRecord(list, cut, 2, s, c, x, y, ax, ay);
        QCOMPARE(int(step.outcome), int(drag::StepOutcome::Moved));
        QCOMPARE(list, drawing(after));
        QCOMPARE(ax, 40);
    }

    void aSecondStepKeepsTheTruncatedBox()
    {
        QByteArray list = drawing("[SQUARE][100][100][141][121][0][0][0][0][0][0][0][0]");
        drag::DragContext c;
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
        QCOMPARE(int(drag::dragRecord(list, cut, 3, s, c, 5, 5, ax, ay).outcome), int(drag::StepOutcome::NoRecord));
        QCOMPARE(list, before);
        // A record that is not readable stays as it was, with the reason.
        list = drawing("[LINE][x][10][20][20][0][0][0][0][0][0][0][0]");
        const drag::Step bad = drag::dragRecord(list, cut, 2, s, c, 5, 5, ax, ay);
        QCOMPARE(int(bad.outcome), int(drag::StepOutcome::ParseError));
        QCOMPARE(bad.error, QString("'x' is not a valid integer value"));
        QCOMPARE(list, drawing("[LINE][x][10][20][20][0][0][0][0][0][0][0][0]"));
    }
};

QTEST_MAIN(TestDrag)
#include "test_drag.moc"
