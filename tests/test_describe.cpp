/*
 * Checks the text written about a selected drawing record: the multi-line memo, the one-line
 * caption, and flags such as hideMemo and lineTitle. The unit tests fill ShapeSlots by hand and
 * call geometry::measureShape and then geometry::describeSelectedShape, in that order, as the
 * describe helper does. The window tests drive TMainCalc1 through a Harness, either by setting
 * DrawingList and calling DescribeSelectedShape or by loading a file and clicking the canvas.
 * Every case puts the canvas origin at pixel (160, 160) with ten pixels to a unit and y growing
 * upwards, so a radius of 30 pixels reads 3.000.
 */
#include <QtTest>
#include <climits>

#include "drawing/core/describe.h"
#include "tests/support/drawing_lists.h"
#include "tests/support/harness.h"

namespace {
// The superscript-two sign that the texts use for squares.
const QString Sq = QString(QChar(0xB2));
// The unit-level memo ends its lines with "\r\n"; the window's memo shows them as "\n".
const QString NL = "\r\n";

// What one description produced: the memo text, the caption left in info, and the whole returned
// description.
struct Described {
    QString memo;
    QString info;
    geometry::ShapeDescription d;
};

// Measures and describes record 4 of `kind` held in the slots, as the hit test leaves them.
Described describe(const QString& kind, ShapeSlots s, const QString& infoBefore = "before")
{
    // info starts as infoBefore so that a row can tell whether either call replaced it; rows that
    // still read "before" show that neither did.
    Measurements m;
    s.SelectedShapeKind = kind;
    Described out;
    out.info = infoBefore;
    // Only a caption returned by measureShape replaces info; it is then handed to
    // describeSelectedShape, which may change it again.
    if (auto caption = geometry::measureShape(kind, s, m, CanvasOrigin())) out.info = *caption;
    out.d = geometry::describeSelectedShape(4, s, m, CanvasOrigin(), out.info);
    out.memo = out.d.memoText;
    return out;
}

// Fills the slots as a circle's bounding box from (x1, y1) to (x1 + 2r, y1 + 2r), with the radius
// in P3, the height in Q1 and the form in Q2. The callers pass 160 - radius so that the centre
// falls on the origin.
ShapeSlots circle(int x1, int y1, int radius, int form, int height = 0)
{
    ShapeSlots s;
    s.ShapeX1 = x1, s.ShapeY1 = y1, s.ShapeP1 = x1 + 2 * radius, s.ShapeP2 = y1 + 2 * radius;
    s.ShapeP3 = radius, s.ShapeQ1 = height, s.ShapeQ2 = form;
    return s;
}

// Puts a regular polygon at the origin (160, 160) with the radius in P1 and the side count in both
// P2 and Q4; Q1 is 15, Q3 is 30 and the form goes in Q2.
ShapeSlots polygon(int radius, int sides, int form = 0)
{
    ShapeSlots s;
    s.ShapeX1 = s.ShapeY1 = 160, s.ShapeP1 = radius, s.ShapeP2 = sides, s.ShapeQ1 = 15, s.ShapeQ2 = form,
    s.ShapeQ3 = 30, s.ShapeQ4 = sides;
    return s;
}

// Every memo starts with this line for record 4; the name is the record's kind, so all polygons
// read "Hexagon" whatever their side count.
QString firstLine(const char* name) { return QString(" Drawing number 4 selected, a ") + name + "     "; }
}  // namespace

class TestDescribe : public QObject {
    Q_OBJECT
private slots:
    // Circle forms 0 to 4 are circle, cylinder, cone, truncated cone and sphere. A radius of 30
    // pixels is 3 units, so the circumference 2 * Pi * 3 = 18.8495… shows as 18.849, cut off after
    // three decimals rather than rounded.
    void circleForms_data()
    {
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("info");
        const QString circleTerms = "( x  -  0.000 ) " + Sq + "  +  ( y  -  0.000 ) " + Sq;
        QTest::newRow("circle") << 30 << 0 << 0
            << firstLine("Circle") + "Shape type  =  ( Circle )   =  " + circleTerms + "  =  3.000 " + Sq + NL +
                   "   Circumference ( c )  =  2 * Pi * r  =  18.849" + NL + "   Area ( a )  =  Pi * r " + Sq +
                   "  =  28.274" + NL + "   Radius ( r )  =  c / ( 2 * Pi )  =  3.000" + NL
            << " Circle  = " + circleTerms + "  =  3.000 " + Sq;
        // Radius 20 and height 40 give r = 2 and h = 4: Al = 12.566 * 4 = 50.265, and At = 50.265
        // + 2 * Pi * 4 = 75.398.
        QTest::newRow("cylinder") << 20 << 1 << 40
            << firstLine("Circle") + "Shape type  =  ( Cylinder )  Circumference ( c ),  Radius ( r ),  Height ( h )" + NL +
                   "    Height (h)  =  4.000    Radius ( r )  =  2.000  " + NL +
                   "    Circumference ( c )  =  2 * Pi * r  =  12.566" + NL + "    Circle area ( Ac )  =  Pi * r " + Sq +
                   "  =  12.566" + NL + "    Lateral area ( Al )  =  c * h  =  50.265" + NL +
                   "    Area total ( At )  =  Al + 2 * Pi * r " + Sq + "  =  75.398" + NL
            << " Circle  ( x - a ) " + Sq + " + ( y - b ) " + Sq + " = r " + Sq;
        // With r = 3 and h = 4 the generator g is 5, so Al = Pi * 3 * 5 = 47.123 and V = Pi * 9 *
        // 4 / 3 = 37.699…, written with two decimals as 37.69.
        QTest::newRow("cone") << 30 << 2 << 40
            << firstLine("Circle") + "Shape type  =  ( Cone )" + NL + "    Circumference  =  18.849" + NL +
                   "    Lateral area ( Al )  =  Pi * r * g  =  47.123" + NL +
                   "    Area total ( At )  =  Pi * r ( g + r )  =  75.398" + NL + "    Volume ( V )  =  ( Pi * r " + Sq +
                   " * h ) / 3  =  37.69" + NL + "    Radius ( r )  =  3.000" + NL
            << " Circle  ( x - a ) " + Sq + " + ( y - b ) " + Sq + " = r " + Sq +
                   "Cone  Radius ( r ),  Height ( h ),  generator ( g )";
        // The truncated cone writes its numbers with two decimals, both in the memo and in the
        // caption.
        QTest::newRow("truncated cone") << 30 << 3 << 40
            << firstLine("Circle") + "Shape type  =  ( Trunc Cone )" + NL + "    Circumference = 18.84" + NL +
                   "    Area := 28.27" + NL + "    Radius := 3.00" + NL + "    "
            << " Circle  ( x - a ) " + Sq + " + ( y - b ) " + Sq + " = r " + Sq + "Trunc Cone   ( x  -  0.00 ) " + Sq +
                   "  +  ( y  -  0.00 ) " + Sq + "  :=  3.00" + Sq;
        QTest::newRow("sphere") << 30 << 4 << 0
            << firstLine("Circle") + "Shape type  =  ( Sphere )" + NL + "    Circumference ( c )  =  18.849" + NL +
                   "    Area ( a )  =  28.274" + NL + "    Radius ( r )  =  3.000" + NL
            << " Circle  ( x - a ) " + Sq + " + ( y - b ) " + Sq + " = r " + Sq + "Sphere   " + circleTerms + "  :=  3.000" + Sq;
        // An unknown form keeps only the first line of the memo; the caption is still the plain
        // circle equation.
        QTest::newRow("no such form") << 30 << 5 << 0 << firstLine("Circle")
            << " Circle  ( x - a ) " + Sq + " + ( y - b ) " + Sq + " = r " + Sq;
    }
    // Every circle is centred on the origin, so its centre terms read 0.000.
    void circleForms()
    {
        QFETCH(int, radius);
        QFETCH(int, form);
        QFETCH(int, height);
        QFETCH(QString, memo);
        QFETCH(QString, info);
        const Described d = describe("CIRCLE", circle(160 - radius, 160 - radius, radius, form, height));
        QCOMPARE(d.memo, memo);
        QCOMPARE(d.info, info);
    }

    void circleOffCentre()
    {
        // The box starts at (200, 60) with radius 10, so the centre is pixel (210, 70): (210 -
        // 160) / 10 = 5 across and (160 - 70) / 10 = 9 up, since y is flipped.
        const Described d = describe("CIRCLE", circle(200, 60, 10, 0));  // centre (210, 70): (5, 9) units
        QVERIFY(d.info.startsWith(" Circle  = ( x  -  5.000 ) " + Sq + "  +  ( y  -  9.000 ) "));
    }

    // Radius 20 pixels is r = 2. The side count picks the formulas: the triangle has L = 2 * Sqrt
    // 3 = 3.464, the pentagon has L = 2 * r * sin 36° = 2.351, and the twelve-sided shape has L =
    // 2 * r * sin 15° = 1.035 and area 12.
    void polygons_data()
    {
        QTest::addColumn<int>("sides");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("info");
        const QString r2 = "    r = Radius = 2.000" + NL;
        QTest::newRow("triangle") << 3 << 0
            << firstLine("Hexagon") + "Shape type  =  ( Triangle )" + NL + r2 + "    Perimeter  =  3 * L  =  10.392" + NL +
                   "    Area  =  (L * h ) / 2  =  5.196" + NL + "    Height  =  3 * r / 2  = 3.000" + NL +
                   "    L  =  r * Sqrt 3  =  3.464" + NL
            << " Equilateral Triangle Inscribe  ( r = Radius  L = r * Sqr3)";
        QTest::newRow("square") << 4 << 1
            << firstLine("Hexagon") + "Shape type  =  ( Square )" + NL + r2 + "    Perimeter  =  4 * L  =  11.313" + NL +
                   "    Area  =  l " + Sq + " = 8.000" + NL + "    L  =  r * Sqrt 2  =  2.828" + NL
            << "Square ... Inscribe  ( r = Radius  L = r * Sqr2)";
        QTest::newRow("hexagon") << 6 << 0
            << firstLine("Hexagon") + "Shape type  =  ( Hexagon )" + NL + r2 + "    Perimeter  =  6 * r = 12.000" + NL +
                   "    Height  =  r * Sqrt 3 / 2 = 1.732" + NL + "    Area  =  3 r " + Sq + " Sqrt 3 / 2  =  10.392" + NL +
                   "    L  =  r  =  2.000" + NL
            << "Regular Hexagon Inscribe  ( r = Radius  L = R )";
        QTest::newRow("pentagon") << 5 << 2
            << firstLine("Hexagon") + "Shape type  =  ( Pentagon )" + NL + r2 + "    Perimeter  =  11.755" + NL +
                   "    Height  =  1.618" + NL + "    Area  =  9.510" + NL + "    L  =  2.351" + NL
            << "Regular Pentagon ";
        QTest::newRow("octagon") << 8 << 3
            << firstLine("Hexagon") + "Shape type  =  ( Octagon )" + NL + r2 + "    Perimeter  =  12.245" + NL +
                   "    Height  =  1.847" + NL + "    Area  =  11.313" + NL + "    L  =  1.530" + NL
            << "Regular Octagon ";
        QTest::newRow("twelve") << 12 << 0
            << firstLine("Hexagon") + "Shape type  =  ( Gon )" + NL + r2 + "    Perimeter  =  12.423" + NL +
                   "    Height  =  1.931" + NL + "    Area  =  12.000" + NL + "    L  =  1.035" + NL
            << "Regular gon ";
        // A count with no named shape, such as eleven, leaves only the first line and an empty
        // caption.
        QTest::newRow("eleven sides") << 11 << 0 << firstLine("Hexagon") << "";
        // Form 4 gives only the first line even with six sides, and leaves the caption untouched.
        QTest::newRow("form 4") << 6 << 4 << firstLine("Hexagon") << "before";
    }
    void polygons()
    {
        QFETCH(int, sides);
        QFETCH(int, form);
        QFETCH(QString, memo);
        QFETCH(QString, info);
        const Described d = describe("HEXAGON", polygon(20, sides, form));
        QCOMPARE(d.memo, memo);
        QCOMPARE(d.info, info);
    }

    // Each row lists the fields in the order x1 y1 p1..p6 q1..q4; fields left off keep their
    // default values.
    void otherKinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("fields");  // x1 y1 p1..p6 q1..q4
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("info");
        // The box spans 40 by 30 pixels, which is 4 by 3 units, giving perimeter 14 and area 12.
        QTest::newRow("rectangle") << "SQUARE" << QList<int>{100, 100, 140, 130}
            << firstLine("Rectangle") + NL + "    Perimeter  =  14.000" + NL + "    Total Area  =  12.000" + NL +
                   "    Vertical height  =  3.000" + NL + "    Horizontal width  =  4.000" + NL
            << " Rectangle ";
        // The half-width (151 - 100) / 2 = 25.5 pixels is 2.55. The centre pixel (125.5, 90) gives
        // (125.5 - 160) / 10 = -3.45 and (160 - 90) / 10 = 7.
        QTest::newRow("ellipse") << "ELLIPSE" << QList<int>{100, 100, 151, 80}
            << firstLine("Ellipse") + NL + " Ellipse horizontal radius (h) = 2.55   vert radius 1" + NL +
                   " Ellipse centre = ( -3.45 , 7 )"
            << "Ellipse  ( x -a ) " + Sq + " / h " + Sq + " + ( y - b ) " + Sq + " / p " + Sq + " - 1  = 0 ";
        // The vertices in P3..Q2 read (0, 3), (2.6, -1.5) and (-2.6, -1.5) relative to the origin;
        // the caption stays "before".
        QTest::newRow("triangle") << "TRIANGLE" << QList<int>{160, 160, 30, 30, 160, 130, 186, 175, 134, 175}
            << firstLine("Triangle") + NL + " Triangle Points (a,b,c) = ( 0 , 3 )   ( 2.6 , -1.5 )   ( -2.6 , -1.5 )" + NL
            << "before";
        // The vertex sits on the origin, so the linear and constant terms are both zero.
        QTest::newRow("inserted parabola") << "PARABOLA" << QList<int>{160, 160, 0, 0, 5, 0, 0, 0, -50, -125}
            << firstLine("Parabola") + "Parabola   y = 0.5 * x " + Sq + " - 0.000 * x   -  0.000"
            << "Parabola   y = 0.5 * x " + Sq + " - 0.000 * x   -  0.000";
        // The equation follows the vertex (4, 6): y = 0.5 (x - 4)² + 6.
        QTest::newRow("moved parabola") << "PARABOLA" << QList<int>{200, 100, 0, 0, 5, 0, 0, 0, -50, -125}
            << firstLine("Parabola") + "Parabola   y = 0.5 * x " + Sq + " - 4.000 * x   +  14.000"
            << "Parabola   y = 0.5 * x " + Sq + " - 4.000 * x   +  14.000";
        // Both hyperbola kinds give only the first line of the memo and leave the caption as it
        // was.
        QTest::newRow("hyperbola") << "HYPER" << QList<int>{160, 160, 300, 200} << firstLine("Hyperbola") << "before";
        QTest::newRow("equilateral") << "HYPER1" << QList<int>{160, 160, 50, 0} << firstLine("Hyperbola") << "before";
        // The ends (-2, 1) and (2, -1) give slope -0.5, angle atan(-0.5) = -26.565 and length Sqrt
        // 20 = 4.472. Without a drawing list the line is numbered 1.
        QTest::newRow("line") << "LINE" << QList<int>{140, 150, 180, 170}
            << firstLine("Line") + NL + " Line 1   y :=  -0.5 * x    Angle = -26.565   Length = 4.472    "
            << "General Formula for Line   y = m * x + n  --- Length of line = 4.472";
    }
    void otherKinds()
    {
        QFETCH(QString, kind);
        QFETCH(QList<int>, fields);
        QFETCH(QString, memo);
        QFETCH(QString, info);
        // Copies the row's numbers into the slots in the listed order, so a shorter list fills
        // only the leading fields.
        ShapeSlots s;
        int* fieldSlots[] = {&s.ShapeX1, &s.ShapeY1, &s.ShapeP1, &s.ShapeP2, &s.ShapeP3, &s.ShapeP4,
                        &s.ShapeP5, &s.ShapeP6, &s.ShapeQ1, &s.ShapeQ2, &s.ShapeQ3, &s.ShapeQ4};
        for (int i = 0; i < fields.size(); ++i) *fieldSlots[i] = fields[i];
        const Described d = describe(kind, s);
        QCOMPARE(d.memo, memo);
        QCOMPARE(d.info, info);
        // Only a LINE asks for the line title.
        QCOMPARE(d.d.lineTitle, kind == "LINE");
    }

    void text()
    {
        ShapeSlots s;
        s.ShapeX1 = 50, s.ShapeY1 = 60;
        s.ShapeText3 = "Hello", s.ShapeText4 = "Arial", s.ShapeText5 = "12", s.ShapeText6 = "Bold";
        const Described d = describe("TEXT", s);
        // A text's memo shows its content and font name; the size and style in ShapeText5 and
        // ShapeText6 do not appear.
        QCOMPARE(d.memo, firstLine("Text") + " = Hello" + NL + "Font name = Arial" + NL);
        QCOMPARE(d.info, QString("before"));
    }

    void nothingSelected()
    {
        ShapeSlots s;
        Measurements m;
        QString info = "old";
        // Selection 0 means nothing is selected: the memo is to be hidden and the caption is
        // cleared to an empty string.
        const auto d = geometry::describeSelectedShape(0, s, m, CanvasOrigin(), info);
        QVERIFY(d.hideMemo);
        QCOMPARE(info, QString());
    }

    // Through the window: the memo shows and grows, the message line and the editor's title follow.
    void describesInTheWindow()
    {
        Harness h;
        TMainCalc1* m = h.start();
        VclLabel* title = m->EquatLabel;  // the shape editor's title
        // Empties the memo so that the comparison below sees only this description.
        m->TotalStrg2->setPlainText("");
        // The second line of the drawing, record 4: the description reads it from the list.
        m->DrawingList = testdraw::drawingOf({testdraw::record(1, "[LINE][20][20][40][40][0][0][0][0][0][0][0][0][0][0][W]"),
                                              testdraw::record(2, "[CIRCLE][0][0][60][60][30][0][0][0][0][0][0][0][0][0][W]"),
                                              testdraw::record(3, "[SQUARE][0][0][60][60][0][0][0][0][0][0][0][0][0][0][W]"),
                                              testdraw::record(4, "[LINE][140][150][180][170][0][0][0][0][0][0][0][0][0][0][W]")});
        m->SelectedShape = 4;
        m->Shape.SelectedShapeKind = "LINE";
        m->DescribeSelectedShape();
        QVERIFY(!m->TotalStrg2->isHidden());
        QCOMPARE(m->TotalStrg2->toPlainText(),
                 firstLine("Line") + "\n Line 2   y :=  -0.5 * x    Angle = -26.565   Length = 4.472    ");
        QCOMPARE(title->text(), QString("General Formula for Line   y = m * x + n   "));
        // Clearing the selection hides the memo again and empties the message line.
        m->SelectedShape = 0;
        m->DescribeSelectedShape();
        QVERIFY(m->TotalStrg2->isHidden());
        QCOMPARE(m->InfoLbl->text(), QString());
    }

    // A polygon or circle record from a file with a radius or height below zero is described
    // by its size; a polygon with fewer than three sides gets the first line only.
    void aShapeFromAFileIsDescribedByItsSize_data()
    {
        // Each row is a whole record as a file stores it; the test appends "[255][0][W]" to it. In
        // the "no sides" row the fourth field is 20 and the last is 0, yet the memo is only the
        // first line, so the side count here comes from the last field.
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QString>("memo");
        const QString r2 = "    r = Radius = 2.000" + NL;
        QTest::newRow("hexagon, radius -2")
            << QByteArray("[HEXAGON][160][160][-20][-20][0][0][0][0][15][0][30][6]")
            << firstLine("Hexagon") + "Shape type  =  ( Hexagon )" + NL + r2 + "    Perimeter  =  6 * r = 12.000" + NL +
                   "    Height  =  r * Sqrt 3 / 2 = 1.732" + NL + "    Area  =  3 r " + Sq + " Sqrt 3 / 2  =  10.392" + NL +
                   "    L  =  r  =  2.000" + NL;
        QTest::newRow("octagon, radius -2")
            << QByteArray("[HEXAGON][160][160][-20][8][0][0][0][0][15][0][30][8]")
            << firstLine("Hexagon") + "Shape type  =  ( Octagon )" + NL + r2 + "    Perimeter  =  12.245" + NL +
                   "    Height  =  1.847" + NL + "    Area  =  11.313" + NL + "    L  =  1.530" + NL;
        // A side count of zero or below gives the first line of the memo only.
        QTest::newRow("no sides") << QByteArray("[HEXAGON][160][160][20][20][0][0][0][0][15][0][30][0]")
                                  << firstLine("Hexagon");
        QTest::newRow("sides -5") << QByteArray("[HEXAGON][160][160][-20][-20][0][0][0][0][15][0][30][-5]")
                                  << firstLine("Hexagon");
        // The editor's box for a radius of -2 at the origin: flipped, centre still (0, 0).
        const QString circleTerms = "( x  -  0.000 ) " + Sq + "  +  ( y  -  0.000 ) " + Sq;
        // The box runs from (180, 180) down to (140, 140) with radius -20, and the memo reads as
        // for radius 2.
        QTest::newRow("circle, radius -2")
            << QByteArray("[CIRCLE][180][180][140][140][-20][0][0][0][0][0][30][0]")
            << firstLine("Circle") + "Shape type  =  ( Circle )   =  " + circleTerms + "  =  2.000 " + Sq + NL +
                   "   Circumference ( c )  =  2 * Pi * r  =  12.566" + NL + "   Area ( a )  =  Pi * r " + Sq +
                   "  =  12.566" + NL + "   Radius ( r )  =  c / ( 2 * Pi )  =  2.000" + NL;
        // A height of -40 reads as h = 4.000, the same figures as the cylinder with a positive
        // height.
        QTest::newRow("cylinder, height -4")
            << QByteArray("[CIRCLE][140][140][180][180][20][0][0][0][-40][1][30][0]")
            << firstLine("Circle") + "Shape type  =  ( Cylinder )  Circumference ( c ),  Radius ( r ),  Height ( h )" + NL +
                   "    Height (h)  =  4.000    Radius ( r )  =  2.000  " + NL +
                   "    Circumference ( c )  =  2 * Pi * r  =  12.566" + NL + "    Circle area ( Ac )  =  Pi * r " + Sq +
                   "  =  12.566" + NL + "    Lateral area ( Al )  =  c * h  =  50.265" + NL +
                   "    Area total ( At )  =  Al + 2 * Pi * r " + Sq + "  =  75.398" + NL;
    }
    void aShapeFromAFileIsDescribedByItsSize()
    {
        QFETCH(QByteArray, fields);
        QFETCH(QString, memo);
        Harness h;
        TMainCalc1* m = h.start();
        m->show();
        m->SelectTool(0);
        // Record 4, behind three lines far from it, as the first line of the table reads.
        QList<QByteArray> records;
        for (int n = 1; n <= 3; ++n)
            records << testdraw::record(n, "[LINE][1][" + QByteArray::number(300 + 5 * n) + "][20][300][0][0][0][0][0][0][0][0][255][0][W]");
        records << testdraw::record(4, fields + "[255][0][W]");
        const QByteArray list = testdraw::drawingOf(records);
        // The file carries an IMAGES section after the drawing, and the load must leave
        // DrawingList as exactly the records.
        QVERIFY(putFileBytes(h.folder() + "shape.kzr", list + "\r\nIMAGES{4}\r\n"));
        m->LoadDrawingFile(h.folder() + "shape.kzr");
        QCOMPARE(m->DrawingList, list);
        // The pointer first moves away, then to the shape, so the arrival at (160, 160) counts as
        // a move before the click.
        QTest::mouseMove(m->Picture11, {5, 5});
        QTest::mouseMove(m->Picture11, {160, 160});
        QTest::mouseClick(m->Picture11, Qt::LeftButton, {}, QPoint(160, 160));
        QCOMPARE(m->SelectedShape, 4);
        // The memo in the window uses "\n" between lines, so the row's "\r\n" breaks are turned
        // into that before comparing.
        QCOMPARE(m->TotalStrg2->toPlainText(), QString(memo).replace(NL, "\n"));
    }

    // Selecting a TEXT record of 300,000 characters without a space costs the window no more
    // than the same length in words: the memo shows the text's start, the record keeps it whole.
    void aLongTextIsDescribedAsFastAsWords()
    {
        Harness h;
        TMainCalc1* m = h.start();
        m->show();
        clickTool(m, "BitBtn4");
        constexpr int length = 300000;
        // Both texts are 300,000 characters long: one with no space at all, the other "word "
        // repeated and cut to the same length.
        const QByteArray solid(length, 'x');
        QByteArray words;
        while (words.size() < length) words += "word ";
        words.truncate(length);
        const auto text = [](int n, int y, const QByteArray& t) {
            return testdraw::record(n, "[TEXT][40][" + QByteArray::number(y) + "][" + t +
                                           "][Arial][8][Normal][0][0][0][0][0][0][255][9153434][W]");
        };
        // Record 1 is the solid text at y 60 and record 2 the worded one at y 200; each is
        // selected by a click at its anchor.
        m->DrawingList = testdraw::drawingOf({text(1, 60, solid), text(2, 200, words)});
        m->ShapeCount = 2;
        m->RedrawAllShapes();
        const QByteArray list = m->DrawingList;
        // The whole press, and the memo laid out and painted as it shows.
        const auto select = [&](QPoint dot) {
            // The time covers the click, the forced repaint of the memo and any pending events, in
            // nanoseconds.
            QElapsedTimer t;
            t.start();
            clickCanvas(m, dot);
            m->TotalStrg2->repaint();
            QCoreApplication::processEvents();
            return t.nsecsElapsed();
        };
        // The best of three rounds for each text keeps one slow pass from deciding the result; the
        // solid text may take at most three times as long as the words.
        qint64 solidBest = LLONG_MAX, wordsBest = LLONG_MAX;
        for (int i = 0; i < 3; ++i) {
            solidBest = std::min(solidBest, select({40, 60}));
            QCOMPARE(m->SelectedShape, 1);
            wordsBest = std::min(wordsBest, select({40, 200}));
            QCOMPARE(m->SelectedShape, 2);
        }
        QVERIFY2(solidBest < 3 * wordsBest, qPrintable(QString("without spaces %1 ms, in words %2 ms")
                                                           .arg(solidBest / 1e6).arg(wordsBest / 1e6)));
        clickCanvas(m, {40, 60});
        // The memo cuts the text after 1000 characters and adds " ..."; the record in DrawingList
        // must stay whole.
        QCOMPARE(m->TotalStrg2->toPlainText(),
                 " Drawing number 1 selected, a Text      = " + QString(1000, 'x') + " ...\nFont name = Arial\n");
        QCOMPARE(m->DrawingList, list);
    }

    // "Solv" and "Data" describe the shape selected on the canvas from its own record, though
    // choosing the pointer tool redraws every record through the slots first.
    void solvAndDataDescribeTheSelectedShape_data()
    {
        // Both data rows press BitBtn21; the tag ending "off" makes the test press it once
        // beforehand, so the press under test switches it back off.
        QTest::addColumn<QByteArray>("button");
        QTest::newRow("Solv") << QByteArray("BitBtn17");
        QTest::newRow("Data, switching on") << QByteArray("BitBtn21");
        QTest::newRow("Data, switching off") << QByteArray("BitBtn21");
    }
    void solvAndDataDescribeTheSelectedShape()
    {
        QFETCH(QByteArray, button);
        const bool dataOff = QByteArray(QTest::currentDataTag()).endsWith("off");
        Harness h;
        TMainCalc1* m = h.start();
        // The circle box runs from 110 to 210 with radius 50, which is radius 5 about the origin;
        // the line crosses the same area and is record 2.
        clickTool(m, "BitBtn4");
        // A circle of radius 5 about the origin, then a line that the redraw parses last.
        m->DrawingList = testdraw::drawingOf(
            {testdraw::record(1, "[CIRCLE][110][110][210][210][50][0][0][0][0][0][0][0][0][0][W]"),
             testdraw::record(2, "[LINE][100][40][220][280][0][0][0][0][0][0][0][0][0][0][W]")});
        m->ShapeCount = 2;
        // The redraw parses every record, so after it the slots hold the line rather than the
        // circle.
        m->RedrawAllShapes();
        if (dataOff) clickTool(m, "BitBtn21");
        // The click at the origin selects the circle, record 1, and writes its caption to InfoLbl.
        clickCanvas(m, QPoint(160, 160));
        QCOMPARE(m->SelectedShape, 1);
        const QString circle = " Circle  = ( x  -  0.000 ) " + Sq + "  +  ( y  -  0.000 ) " + Sq + "  =  5.000 " + Sq;
        QCOMPARE(m->InfoLbl->text(), circle);
        const QString described = m->TotalStrg2->toPlainText();
        const QByteArray list = m->DrawingList;
        // The button must describe record 1 from the list rather than from the slots, so InfoLbl
        // still shows the circle; the button also clears the selection and leaves the list alone.
        clickTool(m, button.constData());
        QCOMPARE(m->InfoLbl->text(), circle);
        QCOMPARE(m->SelectedShape, 0);
        QCOMPARE(m->DrawingList, list);
        // Switched off, the memo keeps the canvas's description and takes the same again.
        if (dataOff) QCOMPARE(m->TotalStrg2->toPlainText(), described + described);
    }
};

QTEST_MAIN(TestDescribe)
#include "test_describe.moc"
