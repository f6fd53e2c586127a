/*
 * Tests the shape editor at two levels: the editor functions that turn a shape's stored slots into
 * panel values, captions, titles and guide lines and turn typed text back into slots, and the
 * running window. In the window tests a drawing is put on the board, its second shape is selected
 * and its panel opened with mouse presses, and edits are applied with Enter, OK, Update, Close or
 * a check box. Helpers convert between a record's twelve numbers and ShapeSlots, so expected
 * results read like records. The expectations treat pixel (160, 160) as the origin, with ten
 * pixels to a unit and y growing upwards, so pixel (130, 140) is the point (-3, 2). Board tests
 * check DrawingList, field texts, InfoLbl messages and canvas pixels after each step.
 */
#include <QtTest>

#include "drawing/core/editor_fields.h"
#include "tests/support/harness.h"
#include "tests/support/drawing_lists.h"
#include "tests/support/pixels.h"

namespace {
using Fields = editor::FieldTexts;
// The character placed after each squared term of the ellipse title that titlesAndNames expects.
const QString Sq = QString(QChar(0xB2));

// The slots of a record given as its fields after the kind (x1, y1, six, four).
ShapeSlots slotsOf(const QString& kind, QList<int> f)
{
    ShapeSlots s;
    s.SelectedShapeKind = kind;
    while (f.size() < 12) f << 0;
    // Shorter lists are first padded with zeros to twelve, so {40, 60} gives a text at (40, 60)
    // with the rest 0. Indexes 0 and 1 are the corner, 2 to 7 fill p(1) to p(6) and 8 to 11 fill
    // q(1) to q(4): in {110, 120, 150, 160, 20, 20}, p(3) is 20.
    s.ShapeX1 = f[0], s.ShapeY1 = f[1];
    for (int i = 1; i <= 6; ++i) s.p(i) = f[1 + i];
    for (int i = 1; i <= 4; ++i) s.q(i) = f[7 + i];
    return s;
}

// The twelve stored numbers of the slots, as a record lists them.
QList<int> numbersOf(const ShapeSlots& s)
{
    // Lists the numbers in the same order slotsOf reads them, so results compare directly against
    // a record's list; text slots are left out, which is why refusals checks ShapeText3 on its
    // own.
    QList<int> f{s.ShapeX1, s.ShapeY1};
    for (int i = 1; i <= 6; ++i) f << s.p(i);
    for (int i = 1; i <= 4; ++i) f << s.q(i);
    return f;
}

// Builds the editor's name-to-text map from pairs; a name given twice keeps its last text, and
// names not given are absent from the map.
Fields fields(std::initializer_list<std::pair<const char*, QString>> values)
{
    Fields f;
    for (const auto& [k, v] : values) f[k] = v;
    return f;
}

editor::Layout measuredLayout(const QString& kind, ShapeSlots& s, Measurements& m)
{
    // measureShape fills m from the slots first, and layoutFor is then handed that same m, so each
    // layout here is built after its shape has been measured.
    geometry::measureShape(kind, s, m, CanvasOrigin());
    return editor::layoutFor(kind, s, m, CanvasOrigin());
}

using testdraw::End;
// Wraps one record: the twelve numbers, then three trailing fields (by default the ones an
// unticked fill stores, as untickedFillStoresTheBackground expects), then CR LF, numbered n by
// testdraw::record.
QByteArray record(int n, const QByteArray& fields, const QByteArray& tail = "[255][9153434][W]")
{
    return testdraw::record(n, fields + tail + "\r\n");
}
// Record 1 a line far from everything, record 2 the shape under test.
QByteArray drawing(const QByteArray& second, const QByteArray& tail = "[255][9153434][W]")
{
    // End closes the list; the two records here are why board sets ShapeCount to 2.
    return record(1, "[LINE][1][300][20][300][0][0][0][0][0][0][0][0]") + record(2, second, tail) + End;
}
// Box (110, 120)-(150, 160) around centre pixel (130, 140) with a radius of 20 pixels, so 2 units;
// the board tests open it with a press on (130, 140).
const QByteArray CircleR2 = "[CIRCLE][110][120][150][160][20][20][0][0][0][0][30][0]";  // r 2 at (-3, 2)

// Shows the window so that the isVisible checks can pass, picks tool 0, puts the list in place and
// paints the background, the axis labels and the shapes, so pixel and click tests see a finished
// canvas.
TMainCalc1* board(Harness& h, const QByteArray& list)
{
    TMainCalc1* m = h.start();
    m->show();
    m->SelectTool(0);
    m->DrawingList = list;
    // Has to match the two records that drawing() builds.
    m->ShapeCount = 2;
    m->FillImage(m->Picture11, m->BackgroundColor);
    m->DrawAxisLabels();
    m->RedrawAllShapes();
    return m;
}

// Selects the shape on its dot with a click, then opens the editor with a right press.
void openOn(TMainCalc1* m, QPoint dot)
{
    // The pointer comes from elsewhere: a move onto the point it is already at is no move.
    QTest::mouseMove(m->Picture11, {5, 5});
    // Arrives at the dot from (5, 5), then the left click selects the shape under it.
    QTest::mouseMove(m->Picture11, dot);
    QTest::mouseClick(m->Picture11, Qt::LeftButton, {}, dot);
    QTest::mouseMove(m->Picture11, dot);
    // The right press opens the editor for the shape the left click just selected; tests that skip
    // the mouse set SelectedShape to 2 and call OpenShapeEditor directly.
    QTest::mouseClick(m->Picture11, Qt::RightButton, {}, dot);
}

void typeAndEnter(QLineEdit* field, const QString& text)
{
    // setText alone applies nothing; the Return key is what the panel takes as apply, as
    // enterAppliesAndReopens shows, while tests that end with OK only use setText.
    field->setText(text);
    QTest::keyClick(field, Qt::Key_Return);
}
}  // namespace

// Each private slot is one QtTest case; a slot ending in _data gives the rows for the case of the
// same name, read with QFETCH and QTEST.
class TestShapeEditor : public QObject {
    Q_OBJECT
private slots:
    void circleLayoutAndGuides()
    {
        // Radius 2 units centred at (-3, 2).
        ShapeSlots s = slotsOf("CIRCLE", {110, 120, 150, 160, 20, 20});
        Measurements m;
        const editor::Layout l = measuredLayout("CIRCLE", s, m);
        // Centre pixel (130, 140) gives (-3, 2), the radius of 20 pixels gives 2, and the area
        // field shows pi times 4 to three decimals, 12.566.
        QCOMPARE(l.values["EditX1"], QString("-3"));
        QCOMPARE(l.values["EditY1"], QString("2"));
        QCOMPARE(l.values["EditX2"], QString("2"));
        QCOMPARE(l.values["EditG"], QString("12.566"));
        QCOMPARE(*l.title, QString("Edit Circle"));
        QCOMPARE(l.captions["EditX2Lbl"], QString("r = "));
        QCOMPARE(l.captions["EditY2Lbl"], QString(""));
        // For a circle the second-row field and EditC stay hidden while the Prbh check box is
        // shown, and filling is left to the shape's mode.
        QVERIFY(!l.shown.contains("EditY2") && !l.shown.contains("EditC") && l.shown.contains("Prbh"));
        QCOMPARE(int(l.fill), int(editor::FillControls::ByMode));

        QStringList got;
        // Each guide becomes one string, lines with colour, width and both ends and letters with
        // their position, so a single QCOMPARE checks both order and values.
        for (const editor::GuideOp& g : editor::guidesFor("CIRCLE", s)) {
            if (g.kind == editor::GuideOp::Line)
                got << QString("line %1 %2 %3,%4-%5,%6").arg(g.colour).arg(g.width).arg(g.x1).arg(g.y1).arg(g.x2).arg(g.y2);
            else
                got << QString("%1 %2,%3").arg(g.letter).arg(g.x1).arg(g.y1);
        }
        // The three lines start at the centre (130, 140): one runs to x 160 and one to y 160, the
        // axes through the origin pixel, and one runs 20 pixels left for the radius; the letters
        // b, a and r sit near the axis ends and the radius.
        QCOMPARE(got, QStringList({"line 12632319 2 130,140-160,140", "line 12632319 2 130,140-130,160",
                                   "line 16761024 2 130,140-110,140", "b 130,160", "a 160,141", "r 120,123"}));
    }

    void titlesAndNames()
    {
        // Eight sides has its own name in the title, while eleven falls back to the general
        // polygon wording.
        QCOMPARE(editor::polygonTitle(8), QString("Edit Octogon - (8 sides)"));
        QCOMPARE(editor::polygonTitle(11), QString("Edit Polygon - (11 sides)"));
        // circleTitle returns an optional: 1 names the cylinder and 6 gives no title at all.
        QCOMPARE(*editor::circleTitle(1), QString("Edit Cilinder"));
        QVERIFY(!editor::circleTitle(6));
        ShapeSlots s = slotsOf("ELLIPSE", {100, 100, 140, 120});
        Measurements m;
        // The ellipse title is its equation in a, b, h and p, not a fixed caption.
        QCOMPARE(*measuredLayout("ELLIPSE", s, m).title,
                 "Ellipse  ( x -a ) " + Sq + " / h " + Sq + " + ( y - b ) " + Sq + " / p " + Sq + " - 1  = 0 ");
    }

    // What each kind shows, in drawing units.
    void layoutValues_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("record");
        QTest::addColumn<QStringList>("expected");  // field=value
        // Line from (-6, 6) to (4, -4): a slope of -10 / 10 gives A = -1, then B = 0, length
        // sqrt(200) = 14.142 and angle -45, all to three decimals.
        QTest::newRow("line") << "LINE" << QList<int>{100, 100, 200, 200}
                              << QStringList{"EditX1=-6.000", "EditY1=6.000", "EditX2=4.000", "EditY2=-4.000",
                                             "EditA=-1.000", "EditB=0.000", "EditC=14.142", "EditG=-45.000"};
        // Square: X2 and Y2 are the far corner, not a size (175 gives 1.5 and 170 gives -1); EditG
        // is the area of 2.5 by 2 units, shown as 5.00.
        QTest::newRow("square") << "SQUARE" << QList<int>{150, 150, 175, 170}
                                << QStringList{"EditX1=-1.000", "EditX2=1.5", "EditY2=-1.000", "EditG=5.00"};
        // Ellipse box 120..200 by 140..180: the centre (160, 160) is (0, 0), semi-axes of 40 and
        // 20 pixels are 4 and 2, and the area pi * 4 * 2 comes out unrounded.
        QTest::newRow("ellipse") << "ELLIPSE" << QList<int>{200, 180, 120, 140}
                                 << QStringList{"EditX1=0", "EditY1=0", "EditX2=4", "EditY2=2", "EditG=25.1327412287183"};
        // The triangle's vertices are the pixel pairs after the first four numbers: (160, 160) in
        // X1/Y1, (200, 160) in X2/Y2 and (160, 130) in A/B; the leading (173, 150) matches their
        // centroid (520 / 3, 450 / 3) without its fraction.
        QTest::newRow("triangle") << "TRIANGLE" << QList<int>{173, 150, 0, 0, 160, 130, 160, 160, 200, 160}
                                  << QStringList{"EditX1=0.000", "EditY1=0.000", "EditX2=4.000", "EditY2=0.000",
                                                 "EditA=0.000", "EditB=3.000"};
        // Hexagon: the radius of 45 pixels shows 4.5, the side count comes from the last number
        // (8), A is the eleventh number over ten (3.5), and B and G show the tenth and ninth
        // numbers as stored.
        QTest::newRow("hexagon") << "HEXAGON" << QList<int>{160, 160, 45, 6, 0, 0, 0, 0, 15, 1, 35, 8}
                                 << QStringList{"EditX2=4.5", "EditY2=8", "EditA=3.5", "EditB=1", "EditG=15"};
        // Parabola: the vertex pixel (160, 150) is (0, 1), and A is the fifth number over ten, so
        // 7 gives 0.7.
        QTest::newRow("parabola") << "PARABOLA" << QList<int>{160, 150, 0, 0, 7, 0, 0, 0, -50, -187}
                                  << QStringList{"EditX1=0.000", "EditY1=1.000", "EditA=0.7"};
        // Hyperbola values come from the third and fourth numbers.
        QTest::newRow("hyper") << "HYPER" << QList<int>{160, 160, 300, 150} << QStringList{"EditX2=2", "EditY2=1.5"};
        // With the fourth number at 0 both fields show 0 instead of the layout failing.
        QTest::newRow("hyper with b = 0") << "HYPER" << QList<int>{160, 160, 300, 0}
                                          << QStringList{"EditX2=0", "EditY2=0"};
        // HYPER1 keeps its two values unscaled: 3 and -2 show as stored.
        QTest::newRow("hyper1") << "HYPER1" << QList<int>{160, 160, 3, -2} << QStringList{"EditX2=3", "EditY2=-2"};
    }
    void layoutValues()
    {
        QFETCH(QString, kind);
        QFETCH(QList<int>, record);
        QFETCH(QStringList, expected);
        ShapeSlots s = slotsOf(kind, record);
        Measurements m;
        const editor::Layout l = measuredLayout(kind, s, m);
        // The layout must report the kind as known before any of its values are checked.
        QVERIFY(l.known);
        for (const QString& e : expected) {
            // Each expectation is split at '=' and rebuilt from the layout, so a failure prints
            // the whole field=value pair; a field missing from values shows as empty.
            const QString field = e.section('=', 0, 0);
            QCOMPARE(field + "=" + l.values.value(field), e);
        }
    }

    void textLayoutMovesTheFields()
    {
        ShapeSlots s = slotsOf("TEXT", {40, 60});
        // The text slots feed the panel in place of numbers: text, face, size and style fill the
        // X2, Y2, C and G fields.
        s.ShapeText3 = "Hello", s.ShapeText4 = "Arial", s.ShapeText5 = "12", s.ShapeText6 = "Italic";
        Measurements m;
        const editor::Layout l = measuredLayout("TEXT", s, m);
        QCOMPARE(l.values["EditX2"], QString("Hello"));
        QCOMPARE(l.values["EditY2"], QString("Arial"));
        QCOMPARE(l.values["EditC"], QString("12"));
        QCOMPARE(l.values["EditG"], QString("Italic"));
        // For text the fields move: the text field widens to 150 and X1 shifts to a left of 44.
        QCOMPARE(l.places["EditX2"].width, 150);
        QCOMPARE(l.places["EditX1"].left, 44);
        // A font button appears instead of EditA, and the layout has no title for text.
        QVERIFY(l.shown.contains("FontEditButt") && !l.shown.contains("EditA"));
        QVERIFY(!l.title);
    }

    // Typed values back to the record's pixels, kind by kind.
    void readBack_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<Fields>("typed");
        QTest::addColumn<QList<int>>("after");
        // Centre (-3, 2) with radius 3 gives the box (100, 110)-(160, 170) and 30 pixels in the
        // fifth number. A 1.5 becomes 15 and B 2.9 is cut to 2. The sixth and twelfth numbers are
        // kept, and the seventh and eighth follow the radius: -600 here, -400 at radius 2 in
        // okKeepsAndCloses.
        QTest::newRow("circle of radius 3") << "CIRCLE" << QList<int>{110, 120, 150, 160, 20, 20, 0, 0, 0, 0, 0, 4}
                                            << fields({{"EditX1", "-3"}, {"EditY1", "2"}, {"EditX2", "3"},
                                                       {"EditA", "1.5"}, {"EditB", "2.9"}, {"EditG", "12.566"}})
                                            << QList<int>{100, 110, 160, 170, 30, 20, -600, -600, 15, 2, 125, 4};
        // The typed points fill the vertex pairs and the first two numbers are worked out again as
        // (173, 150), while the third and fourth (30, 30) are left alone.
        QTest::newRow("triangle") << "TRIANGLE" << QList<int>{0, 0, 30, 30}
                                  << fields({{"EditX1", "0"}, {"EditY1", "0"}, {"EditX2", "4"}, {"EditY2", "0"},
                                             {"EditA", "0"}, {"EditB", "3"}})
                                  << QList<int>{173, 150, 30, 30, 160, 130, 160, 160, 200, 160, 0, 0};
        // Centre (1, -1) is pixel (170, 170); radius 5 writes 50 into both the third and fourth
        // numbers, sides 8 go into the last, and G, B and A go into the ninth, tenth and eleventh.
        QTest::newRow("hexagon r 5 sides 8") << "HEXAGON" << QList<int>{160, 160, 40, 6, 0, 0, 0, 0, 15, 0, 30, 6}
                                             << fields({{"EditX1", "1"}, {"EditY1", "-1"}, {"EditX2", "5"},
                                                        {"EditY2", "8"}, {"EditA", "3"}, {"EditB", "0"}, {"EditG", "20"}})
                                             << QList<int>{170, 170, 50, 50, 0, 0, 0, 0, 20, 0, 30, 8};
        // A typed 0.75 is stored as 7 in the fifth number, while the full 0.75 reaches QuadState.
        // The third, fourth, sixth and seventh numbers are cleared and the eighth is kept.
        QTest::newRow("parabola A 0.75") << "PARABOLA" << QList<int>{160, 160, 9, 9, 5, 9, 9, 1, 0, 0}
                                         << fields({{"EditX1", "0"}, {"EditY1", "0"}, {"EditA", "0.75"}})
                                         << QList<int>{160, 160, 0, 0, 7, 0, 0, 1, -50, -187, 0, 0};
        // The corners come from the typed points even though the typed A and G (1 and 45) differ
        // from what layoutValues shows for these points (-1 and -45).
        QTest::newRow("line keeps its formula through the points")
            << "LINE" << QList<int>{0, 0, 0, 0}
            << fields({{"EditX1", "-6"}, {"EditY1", "6"}, {"EditX2", "4"}, {"EditY2", "-4"}, {"EditA", "1"},
                       {"EditB", "0"}, {"EditC", "14.142"}, {"EditG", "45"}})
            << QList<int>{100, 100, 200, 200, 170, 160, 301, 0, 0, 0, -290, 0};
        // An X2 of 1.55 lands on pixel 175, the same as 1.5, and the slots after the corners stay
        // 0.
        QTest::newRow("square") << "SQUARE" << QList<int>{0, 0, 0, 0}
                                << fields({{"EditX1", "-1"}, {"EditY1", "1"}, {"EditX2", "1.55"}, {"EditY2", "-1"}})
                                << QList<int>{150, 150, 175, 170, 0, 0, 0, 0, 0, 0, 0, 0};
        // Centre (0, 0) with semi-axes 4 and 2 gives back the box that layoutValues reads, corner
        // by corner, and the fifth and sixth numbers are kept.
        QTest::newRow("ellipse corners from centre and semi-axes")
            << "ELLIPSE" << QList<int>{0, 0, 0, 0, 5, 5}
            << fields({{"EditX1", "0"}, {"EditY1", "0"}, {"EditX2", "4"}, {"EditY2", "2"}})
            << QList<int>{200, 180, 120, 140, 5, 5, 0, 0, 0, 0, 0, 0};
        // The eighth number, 1 before, survives the read back, and the typed values give 300 and
        // 150, the pair layoutValues shows as 2 and 1.5.
        QTest::newRow("hyper") << "HYPER" << QList<int>{0, 0, 0, 0, 0, 0, 0, 1}
                               << fields({{"EditX1", "0"}, {"EditY1", "0"}, {"EditX2", "2"}, {"EditY2", "1.5"}})
                               << QList<int>{160, 160, 300, 150, 0, 0, 0, 1, 0, 0, 0, 0};
        // 3.7 and -2.2 become 3 and -2, cut towards zero, and the eleventh number is cleared.
        QTest::newRow("hyper1 truncates") << "HYPER1" << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}
                                          << fields({{"EditX1", "0"}, {"EditY1", "0"}, {"EditX2", "3.7"}, {"EditY2", "-2.2"}})
                                          << QList<int>{160, 160, 3, -2, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    void readBack()
    {
        QFETCH(QString, kind);
        QFETCH(QList<int>, before);
        QFETCH(Fields, typed);
        ShapeSlots s = slotsOf(kind, before);
        QuadState quad;
        // readBack returns a message only when it refuses, and each row here must pass; quad is
        // handed in so the parabola row can read QuadA afterwards.
        const std::optional<QString> refused =
            editor::readBack(kind, typed, s, CanvasOrigin(), records::safeFieldText, {&quad});
        // On failure the refusal text is printed as the message.
        QVERIFY2(!refused, qPrintable(refused.value_or("")));
        QTEST(numbersOf(s), "after");
        if (kind == "PARABOLA") QCOMPARE(quad.QuadA, 0.75);
    }

    void textReadBackTakesThePanelFields()
    {
        ShapeSlots s = slotsOf("TEXT", {0, 0});
        const Fields typed = fields({{"EditX1", "-12"}, {"EditY1", "10"}, {"EditX2", "Hi [you]"}, {"EditY2", "Arial"},
                                     {"EditC", "12"}, {"EditG", "Bold"}});
        // A marking sanitiser shows which fields pass through it: text, face and style come back
        // wrapped, while the size is stored as typed.
        auto marked = [](const QString& t) { return "<" + t + ">"; };
        // No refusal is expected; the brackets in the text are left to the sanitiser, which here
        // keeps them.
        QVERIFY(!editor::readBack("TEXT", typed, s, CanvasOrigin(), marked));
        // (-12, 10) in units is pixel (40, 60) with the origin at (160, 160).
        QCOMPARE(s.ShapeX1, 40);
        QCOMPARE(s.ShapeY1, 60);
        QCOMPARE(s.ShapeText3, QString("<Hi [you]>"));
        QCOMPARE(s.ShapeText4, QString("<Arial>"));
        QCOMPARE(s.ShapeText5, QString("12"));
        QCOMPARE(s.ShapeText6, QString("<Bold>"));
    }

    // Refused values leave every slot as it was.
    void refusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Fields>("typed");
        QTest::addColumn<QString>("message");
        // A valid square to start from; each row spoils one field with the lambda below, which
        // edits its own copy because it takes Fields by value.
        const Fields square = fields({{"EditX1", "-1"}, {"EditY1", "1"}, {"EditX2", "1"}, {"EditY2", "-1"}});
        auto with = [](Fields f, const char* k, const QString& v) {
            f[k] = v;
            return f;
        };
        // A comma is not taken as a decimal point.
        QTest::newRow("not a number") << "SQUARE" << with(square, "EditX2", "1,5")
                                      << "'1,5' is not a valid floating point value";
        QTest::newRow("empty") << "SQUARE" << with(square, "EditY1", "") << "'' is not a valid floating point value";
        // 1E300 parses as a number but is refused for its range.
        QTest::newRow("overflows an integer") << "SQUARE" << with(square, "EditX1", "1E300") << "'1E300' is out of range";
        // -200000 would still fit an int after scaling by ten, yet it is refused, so the drawing's
        // range is narrower than an int.
        QTest::newRow("beyond the drawing") << "SQUARE" << with(square, "EditY2", "-200000")
                                            << "'-200000' is out of range";
        const Fields hyper = fields({{"EditX1", "0"}, {"EditY1", "0"}, {"EditX2", "2"}, {"EditY2", "1"}});
        QTest::newRow("hyperbola b = 0") << "HYPER" << with(hyper, "EditY2", "0") << " h and p must not be 0 ";
        // 0.001 is cut to 0 on scaling and is refused as a zero, not taken as a small value.
        QTest::newRow("hyperbola b truncated to 0") << "HYPER" << with(hyper, "EditY2", "0.001")
                                                    << " h and p must not be 0 ";
        QTest::newRow("hyperbola a = 0") << "HYPER" << with(hyper, "EditX2", "0") << " h and p must not be 0 ";
        const Fields hex = fields({{"EditX1", "0"}, {"EditY1", "0"}, {"EditX2", "5"}, {"EditY2", "8"}, {"EditA", "3"},
                                   {"EditB", "0"}, {"EditG", "15"}});
        // Side counts must be whole; 8.5 is refused as an integer, not rounded.
        QTest::newRow("sides not whole") << "HEXAGON" << with(hex, "EditY2", "8.5") << "'8.5' is not a valid integer value";
        const Fields text = fields({{"EditX1", "0"}, {"EditY1", "0"}, {"EditX2", "a"}, {"EditY2", "Arial"},
                                    {"EditC", "12"}, {"EditG", "Bold"}});
        // Text size is read as an integer and must be above 0.
        QTest::newRow("text size 0") << "TEXT" << with(text, "EditC", "0") << "'0' is out of range";
        QTest::newRow("text size not whole") << "TEXT" << with(text, "EditC", "big") << "'big' is not a valid integer value";
    }
    void refusals()
    {
        QFETCH(QString, kind);
        QFETCH(Fields, typed);
        // Distinct non-zero numbers and a text make any partial write show when the slots are
        // compared afterwards.
        ShapeSlots s = slotsOf(kind, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22});
        s.ShapeText3 = "kept";
        const QList<int> before = numbersOf(s);
        const std::optional<QString> refused = editor::readBack(kind, typed, s, CanvasOrigin(), records::safeFieldText);
        QVERIFY(refused);
        QTEST(*refused, "message");
        QCOMPARE(numbersOf(s), before);
        QCOMPARE(s.ShapeText3, QString("kept"));
    }

    void rightClickOpensWithTheValuesInUnits()
    {
        Harness h;
        TMainCalc1* m = board(h, drawing(CircleR2));
        openOn(m, {130, 140});
        QVERIFY(m->EditFrame->isVisible());
        QCOMPARE(m->EditorShapeKind, QString("CIRCLE"));
        QCOMPARE(m->EditX1->text(), QString("-3"));
        QCOMPARE(m->EditY1->text(), QString("2"));
        QCOMPARE(m->EditX2->text(), QString("2"));
        QCOMPARE(m->EditG->text(), QString("12.566"));
        QCOMPARE(m->EquatLabel->text(), QString("Edit Circle"));
        // The circle hides the second-row field but shows Prbh, and its fill colour button stays
        // hidden because the default tail's fill is unticked.
        QVERIFY(!m->EditY2->isVisible() && m->Prbh->isVisible() && !m->EditFillColor->isVisible());
        // The guides: to the axes in light red, the radius in light blue.
        Canvas& c = m->Picture11->canvas();
        // (150, 140) lies on the guide to x 160, (130, 152) on the guide to y 160 and (115, 140)
        // on the radius guide to x 110.
        QCOMPARE(c.pixel(150, 140), TColor(12632319));
        QCOMPARE(c.pixel(130, 152), TColor(12632319));
        QCOMPARE(c.pixel(115, 140), TColor(16761024));
    }

    // Every kind as the panel shows it: values from their first character, captions whole,
    // labels and the fill check box at their designed places.
    void panelShowsEveryKindWhole_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::newRow("line") << QByteArray("[LINE][100][100][207][193][0][0][0][0][0][0][0][0]");
        QTest::newRow("square") << QByteArray("[SQUARE][150][150][175][170][0][0][0][0][0][0][0][0]");
        QTest::newRow("ellipse") << QByteArray("[ELLIPSE][130][145][190][175][0][0][0][0][0][0][0][0]");
        QTest::newRow("circle") << CircleR2;
        QTest::newRow("triangle") << QByteArray("[TRIANGLE][173][150][0][0][160][130][160][160][200][160][0][0]");
        QTest::newRow("hexagon") << QByteArray("[HEXAGON][160][160][45][6][0][0][0][0][15][1][35][8]");
        QTest::newRow("parabola") << QByteArray("[PARABOLA][160][150][0][0][7][0][0][0][-50][-187][0][0]");
        QTest::newRow("hyper") << QByteArray("[HYPER][160][160][300][70][0][0][0][0][0][0][0][0]");
        QTest::newRow("hyper1") << QByteArray("[HYPER1][160][160][3][-2][0][0][0][0][0][0][0][0]");
        // A long text checks that its field shows its start and not its end.
        QTest::newRow("text") << QByteArray("[TEXT][40][60][A rather long line of text][MS Sans Serif][12][Bold][0][0][0][0][0][0]");
    }
    void panelShowsEveryKindWhole()
    {
        QFETCH(QByteArray, fields);
        Harness h;
        TMainCalc1* m = board(h, drawing(fields));
        m->SelectedShape = 2;
        // The kind is cut from the first bracket pair: for "[LINE]..." indexOf(']') is 5, so
        // mid(1, 4) gives LINE.
        m->OpenShapeEditor(QString::fromLatin1(fields.mid(1, fields.indexOf(']') - 1)));
        QVERIFY(m->EditFrame->isVisible());
        // Each visible field must hold text and keep its cursor at 0, so it shows from its first
        // character.
        for (QLineEdit* e : m->EditFrame->findChildren<QLineEdit*>()) {
            if (!e->isVisible()) continue;
            QVERIFY2(!e->text().isEmpty(), qPrintable(e->objectName()));
            QVERIFY2(e->cursorPosition() == 0, qPrintable(e->objectName() + " shows its end: " + e->text()));
        }
        for (QLabel* l : m->EditFrame->findChildren<QLabel*>()) {
            if (!l->isVisible() || l->text().isEmpty()) continue;
            const QString what = l->objectName() + " \"" + l->text() + "\"";
            // Each visible caption must fit its own label, end inside the frame and overlap no
            // visible field.
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(), qPrintable(what));
            QVERIFY2(l->geometry().right() < m->EditFrame->width(), qPrintable(what));
            for (QLineEdit* e : m->EditFrame->findChildren<QLineEdit*>())
                QVERIFY2(!e->isVisible() || !e->geometry().intersects(l->geometry()),
                         qPrintable(what + " covers " + e->objectName()));
        }
        // The label tops are fixed on three rows, 8, 34 and 60, whatever the kind.
        const QList<std::pair<const char*, int>> tops = {{"PrbA", 8},      {"PrbB", 34},      {"PrbC", 60},
                                                         {"EditX1Lbl", 8}, {"EditY1Lbl", 34}, {"EditX2Lbl", 8},
                                                         {"EditY2Lbl", 34}, {"AreaLabel", 8}, {"PrbHorizl", 60}};
        for (const auto& [name, top] : tops) QCOMPARE(m->EditFrame->findChild<QWidget*>(name)->y(), top);
        // The fill check box also keeps one fixed place for every kind.
        QCOMPARE(m->FillCheck->pos(), QPoint(592, 56));
    }

    void ellipseAreaShowsItsFirstDigits()
    {
        Harness h;
        TMainCalc1* m = board(h, drawing("[ELLIPSE][130][145][190][175][0][0][0][0][0][0][0][0]"));
        m->SelectedShape = 2;
        m->OpenShapeEditor("ELLIPSE");
        // Unlike the circle's three decimals, the ellipse area comes out unrounded: pi * 3 * 1.5
        // for this box.
        QCOMPARE(m->EditG->text(), QString("14.1371669411541"));
        // The area field is narrower than its text: what shows is the start.
        QVERIFY(m->EditG->fontMetrics().horizontalAdvance(m->EditG->text()) > m->EditG->width());
        QCOMPARE(m->EditG->cursorPosition(), 0);
    }

    void enterAppliesAndReopens()
    {
        Harness h;
        TMainCalc1* m = board(h, drawing(CircleR2));
        openOn(m, {130, 140});
        typeAndEnter(m->EditX2, "3");
        // Enter writes the new radius at once: box (100, 110)-(160, 170), 30 pixels in the fifth
        // number, -600 in the seventh and eighth and 125 in the eleventh.
        QCOMPARE(m->DrawingList, drawing("[CIRCLE][100][110][160][170][30][20][-600][-600][0][0][125][0]"));
        QVERIFY(m->EditFrame->isVisible());
        QCOMPARE(m->EditX2->text(), QString("3"));
        // The panel is filled again from the stored shape, so the area of 9 pi shows as 28.274,
        // and the shape stays selected.
        QCOMPARE(m->EditG->text(), QString("28.274"));
        QCOMPARE(m->SelectedShape, 2);
    }

    void okKeepsAndCloses()
    {
        Harness h;
        TMainCalc1* m = board(h, drawing(CircleR2));
        openOn(m, {130, 140});
        m->EditA->setText("2.5");
        m->EditB->setText("1");
        QTest::mouseClick(m->EditOk, Qt::LeftButton);
        // A 2.5 and B 1 go into the ninth and tenth numbers as 25 and 1; the radius stays at 20,
        // so the seventh and eighth become -400.
        QCOMPARE(m->DrawingList, drawing("[CIRCLE][110][120][150][160][20][20][-400][-400][25][1][125][0]"));
        QVERIFY(!m->EditFrame->isVisible());
        // Closing with OK drops the selection, sets HoverLock to 255 and gives focus to ReadOut.
        QCOMPARE(m->SelectedShape, 0);
        QCOMPARE(m->HoverLock, 255);
        QVERIFY(m->ReadOut->hasFocus());
    }

    // What the user sees and keeps after an edit taken with "OK" or with Enter: the canvas shows
    // the circle grown to its new radius and nothing of the old outline, pixel for pixel as the
    // saved file shows it when opened again, and the save writes the edited record.
    void theBoardAndTheFileAfterAnEdit_data()
    {
        QTest::addColumn<bool>("byOk");
        QTest::newRow("OK") << true;
        QTest::newRow("Enter") << false;
    }
    void theBoardAndTheFileAfterAnEdit()
    {
        QFETCH(bool, byOk);
        Harness h;
        TMainCalc1* m = h.start();
        // The drawing is written to a file with an IMAGES{2} section after it, then loaded through
        // the menu while the harness answers the file dialog.
        const QString opened = h.folder() + "before.kzr", saved = h.folder() + "after.kzr";
        QVERIFY(putFileBytes(opened, drawing(CircleR2) + "\r\nIMAGES{2}\r\n"));
        h.platform.fileAnswers << opened;
        m->menuItem("LoadGraphicsFile1")->trigger();
        clickTool(m, "BitBtn4");
        openOn(m, {130, 140});
        QVERIFY(m->EditFrame->isVisible());
        if (byOk) {
            m->EditX2->setText("3");
            QTest::mouseClick(m->EditOk, Qt::LeftButton);
        } else {
            typeAndEnter(m->EditX2, "3");
        }
        // The canvas is copied right after the edit, so the later save and load cannot change what
        // is compared.
        const QImage shown = m->Picture11->picture().copy();
        if (byOk) {
            // The outline now runs through the box (100, 110)-(160, 170) in the red pen; where
            // the old one ran, 10 pixels further in, the inside shows the canvas.
            QVERIFY(hasColour(shown, QRect(99, 138, 3, 5), TColor(255)));
            QVERIFY(hasColour(shown, QRect(128, 108, 5, 3), TColor(255)));
            QCOMPARE(pixelAt(shown, 110, 140), testdraw::Background);
            QCOMPARE(pixelAt(shown, 130, 120), testdraw::Background);
            // No pixel in the red pen is left anywhere inside the old box (110, 120)-(150, 160).
            QVERIFY(!hasColour(shown, QRect(110, 120, 41, 41), TColor(255)));
        }

        h.platform.fileAnswers << saved;
        // Saving writes the edited record and keeps the IMAGES{2} section after the records as it
        // was read.
        m->menuItem("SaveGraphicsFile1")->trigger();
        const QByteArray edited = drawing("[CIRCLE][100][110][160][170][30][20][-600][-600][0][0][125][0]");
        QCOMPARE(fileBytes(saved), edited + "\r\nIMAGES{2}\r\n");

        // The saved file opened in a fresh start, the circle selected and its editor opened
        // again where Enter left it open.
        Harness again;
        // A separate harness loads the saved file, so the picture compared comes from the file
        // alone.
        TMainCalc1* a = again.start();
        again.platform.fileAnswers << saved;
        a->menuItem("LoadGraphicsFile1")->trigger();
        QCOMPARE(a->DrawingList, edited);
        // Enter left the first board with the editor open, so the second board opens it too and
        // both pictures are compared in the same state.
        if (!byOk) {
            clickTool(a, "BitBtn4");
            openOn(a, {130, 140});
            QVERIFY(a->EditFrame->isVisible());
        }
        QCOMPARE(shown, a->Picture11->picture());
    }

    void cancelRestoresExactlyAfterRefreshes()
    {
        Harness h;
        const QByteArray list = drawing(CircleR2);
        TMainCalc1* m = board(h, list);
        const QImage unselected = m->Picture11->picture().copy();
        openOn(m, {130, 140});
        typeAndEnter(m->EditX2, "3");
        m->EditX1->setText("1");
        // Update applies a second change in the same editing session.
        QTest::mouseClick(m->Update, Qt::LeftButton);
        QVERIFY(m->DrawingList != list);
        QTest::mouseClick(m->EditClose, Qt::LeftButton);
        // Close undoes both the Enter and the Update, so the list returns to its state before the
        // editor opened and the picture matches the unselected board.
        QCOMPARE(m->DrawingList, list);
        QCOMPARE(m->ShapeCount, 2);
        QVERIFY(!m->EditFrame->isVisible());
        QCOMPARE(m->SelectedShape, 0);
        QCOMPARE(m->Picture11->picture(), unselected);
    }

    // The exit question compares with the drawing as last saved; the editor has its own copy.
    void theEditorLeavesTheExitBaseline()
    {
        Harness h;
        TMainCalc1* m = board(h, drawing(CircleR2));
        // SelectedShape is set by hand and the editor is opened directly, without mouse presses.
        m->SelectedShape = 2;
        m->OpenShapeEditor("CIRCLE");
        typeAndEnter(m->EditX2, "3");
        QTest::mouseClick(m->EditClose, Qt::LeftButton);
        QCOMPARE(m->DrawingList, drawing(CircleR2));
        // DrawingBackup is expected to still hold its single 0xFF byte, so applying and closing
        // the editor do not write the drawing into it.
        QCOMPARE(m->DrawingBackup, QByteArray(1, char(0xFF)));
    }

    void aRefusedValueChangesNothing()
    {
        Harness h;
        const QByteArray list = drawing(CircleR2);
        TMainCalc1* m = board(h, list);
        openOn(m, {130, 140});
        typeAndEnter(m->EditX2, "abc");
        QCOMPARE(m->DrawingList, list);
        QCOMPARE(m->InfoLbl->text(), QString("'abc' is not a valid floating point value"));
        // The refused text stays in the field for correction, the message goes to InfoLbl and the
        // platform beeps once.
        QCOMPARE(m->EditX2->text(), QString("abc"));
        QVERIFY(m->EditFrame->isVisible());
        QCOMPARE(h.platform.count("beep"), 1);
        QTest::mouseClick(m->EditOk, Qt::LeftButton);  // refused again: the panel stays
        QVERIFY(m->EditFrame->isVisible());
        QCOMPARE(m->DrawingList, list);
    }

    // A hand-made drawing with fields at the ends of the int range: the press that selects the
    // shape and the right press that opens the editor show the values the fields give, worked
    // out wide; "OK" then refuses the values as out of range and stores nothing.
    void fieldsAtTheEndsOfTheRange_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QPoint>("dot");
        QTest::addColumn<QString>("described");  // the end of the selection's description
        QTest::addColumn<QStringList>("shown");  // EditX1, EditY1, EditX2, EditY2
        // The centre x is worked out wide: (100 + 2147483647) / 2 = 1073741873.5, less 160 and
        // over ten, gives 107374171.35; that sum would overflow an int.
        QTest::newRow("ellipse box to both ends")
            << QByteArray("[ELLIPSE][100][100][2147483647][-2147483648][0][0][0][0][0][0][0][0]") << QPoint(100, 100)
            << "Ellipse horizontal radius (h) = 107374177.35   vert radius 107374187.4\n"
               " Ellipse centre = ( 107374171.35 , 107374193.4 )"
            << QStringList{"107374171.35", "107374193.4", "107374177.35", "107374187.4"};
        // Its centre dot is on the canvas at (49, 49).
        QTest::newRow("circle box across the whole range")
            << QByteArray("[CIRCLE][-2147483548][-2147483548][2147483647][2147483647][2147483597][0][0][0][0][0][0][0]")
            << QPoint(49, 49) << "   Radius ( r )  =  c / ( 2 * Pi )  =  214748359.7\n"
            << QStringList{"-11.05", "11.05", "214748359.7", ""};
        // -2147483648 less 160 is already below the int range; over ten it gives -214748380.8, and
        // y mirrors it as 214748380.8.
        QTest::newRow("line to the lowest corner")
            << QByteArray("[LINE][100][100][-2147483648][-2147483648][0][0][0][0][0][0][0][0]") << QPoint(100, 100)
            << "y :=  -1.000 * x    Angle = -45.000   Length = 303700064.139    "
            << QStringList{"-6.000", "6.000", "-214748380.8", "214748380.8"};
        // The vertex at the top of the range gives (2147483647 - 160) / 10 = 214748348.7 in X1/Y1,
        // and (160, 130) fills X2/Y2 as 0 and 3.
        QTest::newRow("triangle with far vertices")
            << QByteArray("[TRIANGLE][160][160][0][0][-2147483648][-2147483648][2147483647][2147483647][160][130][0][0]")
            << QPoint(160, 160) << "( -214748380.8 , 214748380.8 )   ( 214748348.7 , -214748348.7 )   ( 0 , 3 )\n"
            << QStringList{"214748348.7", "-214748348.7", "0.000", "3.000"};
        // The radius shows -214748364.8 and the side count is shown whole; of the description,
        // only the part naming the kind is checked.
        QTest::newRow("polygon of the lowest radius and side count")
            << QByteArray("[HEXAGON][160][160][-2147483648][-2147483648][0][0][0][0][0][0][0][-2147483648]")
            << QPoint(160, 160) << " selected, a Hexagon     "
            << QStringList{"0.000", "0.000", "-214748364.8", "-2147483648"};
    }
    void fieldsAtTheEndsOfTheRange()
    {
        QFETCH(QByteArray, fields);
        QFETCH(QPoint, dot);
        Harness h;
        const QByteArray list = drawing(fields);
        TMainCalc1* m = board(h, list);
        openOn(m, dot);
        QCOMPARE(m->SelectedShape, 2);
        QVERIFY(m->EditFrame->isVisible());
        QFETCH(QString, described);
        // TotalStrg2 holds the selection's description, and only its end is compared.
        const QString memo = m->TotalStrg2->toPlainText();
        QVERIFY2(memo.endsWith(described), qPrintable(memo));
        QFETCH(QStringList, shown);
        const QLineEdit* edits[] = {m->EditX1, m->EditY1, m->EditX2, m->EditY2};
        // An empty expectation skips its field, as for the circle's hidden Y2.
        for (int i = 0; i < 4; ++i)
            if (!shown[i].isEmpty()) QCOMPARE(edits[i]->text(), shown[i]);
        // OK must refuse: the panel stays open, the message ends in "out of range" and the list is
        // unchanged.
        QTest::mouseClick(m->EditOk, Qt::LeftButton);
        QVERIFY(m->EditFrame->isVisible());
        QVERIFY2(m->InfoLbl->text().endsWith("' is out of range"), qPrintable(m->InfoLbl->text()));
        QCOMPARE(m->DrawingList, list);
    }

    void typedTextIsCleanedAsForANewText()
    {
        Harness h;
        TMainCalc1* m = board(h, drawing("[TEXT][40][60][Hello][Arial][12][Normal][0][0][0][0][0][0]"));
        openOn(m, {40, 60});
        QCOMPARE(m->EditX2->text(), QString("Hello"));
        QCOMPARE(m->EditC->text(), QString("12"));
        QVERIFY(m->FontEditButt->isVisible());
        // The typed text carries brackets, a colon and three non-ASCII characters.
        typeAndEnter(m->EditX2, "a[b]:(2)" + QString(QChar(0xFF)) + QString(QChar(0x20AC)) + QChar(0xE9));
        // It is stored as a new text would be: the brackets, which delimit record fields, become
        // parentheses, a space follows the colon, the characters are kept as UTF-8 and the byte
        // 0xFF goes before the text.
        QCOMPARE(m->DrawingList,
                 drawing("[TEXT][40][60][\xFF" + QString::fromUtf8("a(b): (2)\u00ff\u20ac\u00e9").toUtf8() +
                         "][Arial][12][Normal][0][0][0][0][0][0]"));
    }

    void fontButtonFillsStyleSizeAndColour()
    {
        Harness h;
        TMainCalc1* m = board(h, drawing("[TEXT][40][60][Hello][Arial][12][Normal][0][0][0][0][0][0]"));
        openOn(m, {40, 60});
        QFont chosen("Arial", 16);
        chosen.setItalic(true);
        // The harness answers the next font dialog with this font.
        h.platform.fontAnswers << chosen;
        QTest::mouseClick(m->FontEditButt, Qt::LeftButton);
        QCOMPARE(m->EditG->text(), QString("Italic"));
        QCOMPARE(m->EditC->text(), QString("16"));
        QTest::mouseClick(m->EditOk, Qt::LeftButton);
        // OK writes the new size and style into the record, and the font of AddText takes the new
        // size too.
        QVERIFY(m->DrawingList.contains("[Hello][Arial][16][Italic]"));
        QCOMPARE(m->AddText->font().pointSize(), 16);
    }

    // The record keeps the program's face names whatever face stands in for them here.
    void fontNamesStayTheProgramsOwn_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("stand-in of the record's face") << "Liberation Sans" << QByteArray("[MS Sans Serif][14]");
        QTest::newRow("stand-in of another face") << "Liberation Serif" << QByteArray("[Times New Roman][14]");
        QTest::newRow("a face of this machine") << "DejaVu Sans" << QByteArray("[DejaVu Sans][14]");
    }
    void fontNamesStayTheProgramsOwn()
    {
        QFETCH(QString, picked);
        Harness h;
        TMainCalc1* m = board(h, drawing("[TEXT][40][60][Hello][MS Sans Serif][12][Normal][0][0][0][0][0][0]"));
        openOn(m, {40, 60});
        QCOMPARE(m->EditY2->text(), QString("MS Sans Serif"));
        // The dialog answers with a face at size 14; the record gets the face name given in each
        // row.
        h.platform.fontAnswers << QFont(picked, 14);
        QTest::mouseClick(m->FontEditButt, Qt::LeftButton);
        QTest::mouseClick(m->EditOk, Qt::LeftButton);
        QFETCH(QByteArray, stored);
        // On failure the whole list is printed.
        QVERIFY2(m->DrawingList.contains("[Hello]" + stored), m->DrawingList.constData());
    }

    void untickedFillStoresTheBackground()
    {
        Harness h;
        TMainCalc1* m = board(h, drawing("[SQUARE][100][100][140][120][0][0][0][0][0][0][0][0]", "[255][65280][S]"));
        openOn(m, {120, 110});
        // The record's tail ends in S, so the panel opens ticked with the fill colour button
        // shown.
        QVERIFY(m->FillCheck->isChecked() && m->EditFillColor->isVisible());
        QTest::mouseClick(m->FillCheck, Qt::LeftButton);
        QVERIFY(!m->EditFillColor->isVisible());
        QTest::mouseClick(m->EditOk, Qt::LeftButton);
        // Unticking stores the tail the default drawing uses: the fill field changes and the
        // letter becomes W.
        QCOMPARE(m->DrawingList,
                 drawing("[SQUARE][100][100][140][120][0][0][0][0][0][0][0][0]", "[255][9153434][W]"));
    }

    // A swatch left at the background keeps the shape's own fill, whatever the reference hover did.
    void backgroundSwatchKeepsTheOpenedFill()
    {
        Harness h;
        TMainCalc1* m = board(h, drawing("[SQUARE][100][100][140][120][0][0][0][0][0][0][0][0]", "[255][65280][S]"));
        openOn(m, {120, 110});
        // SavedTextColor is set to a value that must not reach the record.
        m->SavedTextColor = 12345;
        // The first colour answer, for the fill swatch, is the background; the second, for
        // EditColor, is a new colour.
        h.platform.colorAnswers << m->BackgroundColor << TColor(16711680);
        QTest::mouseClick(m->EditFillColor, Qt::LeftButton);
        QTest::mouseClick(m->EditColor, Qt::LeftButton);
        QTest::mouseClick(m->EditOk, Qt::LeftButton);
        // The new colour lands in the first trailing field, while the fill keeps 65280 and S, as
        // editedFillColour gives when the chosen fill equals the background.
        QCOMPARE(m->DrawingList,
                 drawing("[SQUARE][100][100][140][120][0][0][0][0][0][0][0][0]", "[16711680][65280][S]"));
    }

    void aToolbarPressClosesAndKeepsWhatWasApplied()
    {
        Harness h;
        TMainCalc1* m = board(h, drawing(CircleR2));
        openOn(m, {130, 140});
        typeAndEnter(m->EditX2, "3");
        const QByteArray applied = m->DrawingList;
        // Pressing another tool closes the panel without undoing what Enter applied, unlike Close
        // in cancelRestoresExactlyAfterRefreshes, and it drops the selection.
        m->SelectTool(3);
        QVERIFY(!m->EditFrame->isVisible());
        QCOMPARE(m->DrawingList, applied);
        QCOMPARE(m->SelectedShape, 0);
    }

    void polygonAndHyperbolaThroughThePanel()
    {
        Harness h;
        TMainCalc1* m = board(h, drawing("[HEXAGON][160][160][40][40][0][0][0][0][15][0][30][6]"));
        openOn(m, {160, 160});
        QCOMPARE(m->EquatLabel->text(), QString("Edit Hexagon - (6 sides)"));
        // The radius is set without Enter and the sides with Enter, and both are read back
        // together: 50 in both radius numbers and 8 sides, with the title following the new count.
        m->EditX2->setText("5");
        typeAndEnter(m->EditY2, "8");
        QCOMPARE(m->EquatLabel->text(), QString("Edit Octogon - (8 sides)"));
        QVERIFY(m->DrawingList.contains("[HEXAGON][160][160][50][50][0][0][0][0][15][0][30][8]"));
        QTest::mouseClick(m->EditOk, Qt::LeftButton);

        const QByteArray hyper = drawing("[HYPER][160][160][200][100][0][0][0][0][0][0][0][0]");
        // A new list is put in place directly and redrawn, so the hyperbola is tested on the same
        // window.
        m->DrawingList = hyper;
        m->RedrawAllShapes();
        openOn(m, {160, 160});
        QCOMPARE(m->EditX2->text(), QString("2"));
        // 0 is refused: the list is unchanged and the message goes to InfoLbl.
        typeAndEnter(m->EditY2, "0");
        QCOMPARE(m->DrawingList, hyper);
        QCOMPARE(m->InfoLbl->text(), QString(" h and p must not be 0 "));
        // The check box turns the curve to open along x.
        m->EditY2->setText("1");
        // Pressing Prbh applies at once without Enter and sets the eighth number to 1; Y2 is first
        // set back to a valid 1.
        QTest::mouseClick(m->Prbh, Qt::LeftButton);
        QCOMPARE(m->DrawingList, drawing("[HYPER][160][160][200][100][0][0][0][1][0][0][0][0]"));
    }

    // A radius is a length of a pixel or more and a polygon's sides a count of three or more:
    // the panel refuses anything less with its out-of-range message and keeps the drawing as
    // it was. A solid's height below zero draws it downwards and is taken.
    void sizesBelowAShape_data()
    {
        QTest::addColumn<QByteArray>("shape");
        QTest::addColumn<QPoint>("dot");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");  // empty: taken
        const QByteArray hexagon = "[HEXAGON][160][160][40][40][0][0][0][0][15][0][30][6]";
        const QPoint hexDot(160, 160), circleDot(130, 140);
        const QString hexTitle = "Edit Hexagon - (6 sides)", circleTitle = "Edit Circle";
        QTest::newRow("radius below 0") << hexagon << hexDot << hexTitle << "EditX2" << "-2" << "'-2' is out of range";
        QTest::newRow("radius 0") << hexagon << hexDot << hexTitle << "EditX2" << "0" << "'0' is out of range";
        // 0.05 units is half a pixel and is refused, while 0.1 is one pixel and is taken.
        QTest::newRow("radius under a pixel") << hexagon << hexDot << hexTitle << "EditX2" << "0.05" << "'0.05' is out of range";
        QTest::newRow("radius of a pixel") << hexagon << hexDot << hexTitle << "EditX2" << "0.1" << "";
        QTest::newRow("no sides") << hexagon << hexDot << hexTitle << "EditY2" << "0" << "'0' is out of range";
        QTest::newRow("sides below 0") << hexagon << hexDot << hexTitle << "EditY2" << "-5" << "'-5' is out of range";
        // Fewer than three sides is refused.
        QTest::newRow("two sides") << hexagon << hexDot << hexTitle << "EditY2" << "2" << "'2' is out of range";
        QTest::newRow("three sides") << hexagon << hexDot << hexTitle << "EditY2" << "3" << "";
        QTest::newRow("circle radius below 0") << CircleR2 << circleDot << circleTitle << "EditX2" << "-2" << "'-2' is out of range";
        QTest::newRow("circle radius 0") << CircleR2 << circleDot << circleTitle << "EditX2" << "0" << "'0' is out of range";
        QTest::newRow("circle radius under a pixel") << CircleR2 << circleDot << circleTitle << "EditX2" << "0.05" << "'0.05' is out of range";
        QTest::newRow("circle radius of a pixel") << CircleR2 << circleDot << circleTitle << "EditX2" << "0.1" << "";
        // The same circle with its tenth number set to 1 is titled as a cylinder, and a negative
        // height is taken.
        QTest::newRow("cylinder height below 0") << QByteArray("[CIRCLE][110][120][150][160][20][20][0][0][0][1][30][0]")
                                                 << circleDot << "Edit Cilinder" << "EditA" << "-4" << "";
    }
    void sizesBelowAShape()
    {
        QFETCH(QByteArray, shape);
        QFETCH(QPoint, dot);
        QFETCH(QString, title);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Harness h;
        const QByteArray list = drawing(shape);
        TMainCalc1* m = board(h, list);
        openOn(m, dot);
        QCOMPARE(m->EquatLabel->text(), title);
        // The field is found by its object name, so a row can target any field of the panel.
        typeAndEnter(m->EditFrame->findChild<QLineEdit*>(field), typed);
        QVERIFY(m->EditFrame->isVisible());
        // Rows that are taken only check that no out-of-range message shows and that the list
        // changed.
        if (message.isEmpty()) {
            QVERIFY2(!m->InfoLbl->text().contains("out of range"), qPrintable(m->InfoLbl->text()));
            QVERIFY(m->DrawingList != list);
            return;
        }
        QCOMPARE(m->InfoLbl->text(), message);
        QCOMPARE(m->DrawingList, list);
        // After a refusal the title still shows the stored shape.
        QCOMPARE(m->EquatLabel->text(), title);
        QTest::mouseClick(m->EditOk, Qt::LeftButton);  // refused again: nothing stored
        QCOMPARE(m->DrawingList, list);
    }

    void fillColourAfterAnEdit()
    {
        const TColor bg = testdraw::Background;
        // With W the fill is the background whatever colour is given. With S the given colour is
        // used, unless it equals the background; then the last argument, the shape's fill before
        // the edit, is returned.
        QCOMPARE(editor::editedFillColour("W", 255, bg, 65280), bg);
        QCOMPARE(editor::editedFillColour("S", 255, bg, 65280), TColor(255));
        QCOMPARE(editor::editedFillColour("S", bg, bg, 65280), TColor(65280));
    }

    void styleNames()
    {
        QFont f("Arial", 10);
        QCOMPARE(editor::fontStyleName(f), QString("Normal"));
        f.setBold(true);
        QCOMPARE(editor::fontStyleName(f), QString("Bold"));
        f.setItalic(true);
        // Bold together with italic is expected to give Normal, so only a lone bold or a lone
        // italic is named.
        QCOMPARE(editor::fontStyleName(f), QString("Normal"));
        f.setBold(false);
        QCOMPARE(editor::fontStyleName(f), QString("Italic"));
    }
};

// QTEST_MAIN builds the application and runs the slots; the moc include supplies the Q_OBJECT code
// for a class defined in this .cpp.
QTEST_MAIN(TestShapeEditor)
#include "test_shape_editor.moc"
