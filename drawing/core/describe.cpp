/*
 * Builds the text that explains the selected drawing record: a first line naming its number and
 * kind, then per kind its measures (centres, radii, perimeters, areas, volumes) in units, and for
 * circles, polygons, rectangles and parabolas the message line's caption. Stored positions and
 * sizes are in tenths of a unit and are turned into units against the canvas origin.
 * describeSelectedShape chooses by kind; circles and polygons go through their own helpers, which
 * also choose by the form held in ShapeQ2.
 */
#include "drawing/core/describe.h"

#include <cmath>
#include <numbers>

#include "app/core/numtext.h"

namespace geometry {
namespace {
// Memo lines end in carriage return and line feed.
const QString CrLf = QStringLiteral("\r\n");

QString T(double v) { return floatToText(v); }

// A stored radius or height in units; a record from a file may hold it below zero (a flipped
// box, a solid drawn downwards), and it is described by its size.
double sizeOf(int tenths) { return std::abs(tenths / 10.0); }

// A text field as the memo shows it: a label whole, a longer text (a hand-made file may hold
// any length) cut after its first thousand characters, as laying out hundreds of thousands
// of them, without a space to wrap at, would hold the window for many seconds. The record
// keeps all of it.
constexpr int ShownTextLength = 1000;
// A 1,500-character font name shows its first 1,000 characters followed by " ...".
QString shownText(const QString& t) { return t.size() <= ShownTextLength ? t : t.left(ShownTextLength) + " ..."; }

struct NamedKind {
    const char* kind;
    const char* name;
};
// Both hyperbola kinds share the name "Hyperbola"; a kind missing from this table gets an empty
// name.
const NamedKind shapeNames[] = {
    {"TEXT", "Text"},         {"LINE", "Line"},         {"SQUARE", "Rectangle"}, {"ELLIPSE", "Ellipse"},
    {"CIRCLE", "Circle"},     {"TRIANGLE", "Triangle"}, {"HEXAGON", "Hexagon"},  {"PARABOLA", "Parabola"},
    {"HYPER", "Hyperbola"},   {"HYPER1", "Hyperbola"},
};

// The circle equation "( x  -  a ) ²  +  ( y  -  b ) ²" with the mask function given.
QString circleTerms(QString (*mask)(double), double a, double b)
{
    return " ( x  -  " + mask(a) + " ) " + Sq + "  +  ( y  -  " + mask(b) + " ) " + Sq;
}

// The centre adds the signed radius to the stored corner: X1 = 100 and P3 = 50 give (100 + 50) /
// 10 = 15, less OriginX 10, so a = 5; y is taken from OriginY downward. r and h use the size only.
void describeCircle(const ShapeSlots& s, const CanvasOrigin& o, QString& memo, QString& info)
{
    const double r = sizeOf(s.ShapeP3), h = sizeOf(s.ShapeQ1);
    const double a = (double(s.ShapeX1) + s.ShapeP3) / 10 - o.OriginX;
    const double b = o.OriginY - (double(s.ShapeY1) + s.ShapeP3) / 10;
    const double c = 2 * std::numbers::pi * r, ac = std::numbers::pi * r * r;
    // ShapeQ2 chooses the form: 0 circle, 1 cylinder, 2 cone, 3 truncated cone, 4 sphere; any
    // other value adds nothing.
    switch (s.ShapeQ2) {
    case 0: {
        const QString equation = "( x  -  " + F(a) + " ) " + Sq + "  +  ( y  -  " + F(b) + " ) " + Sq + "  =  " + F(r) + " " + Sq;
        // Only the plain circle replaces the caption; the cone, truncated-cone and sphere forms
        // append to whatever it held, and the cylinder leaves it unchanged.
        info = " Circle  = " + equation;
        memo += "Shape type  =  ( Circle )   =  " + equation + CrLf;
        memo += "   Circumference ( c )  =  2 * Pi * r  =  " + F(c) + CrLf;
        memo += "   Area ( a )  =  Pi * r " + Sq + "  =  " + F(ac) + CrLf;
        memo += "   Radius ( r )  =  c / ( 2 * Pi )  =  " + F(r) + CrLf;
        break;
    }
    case 1:
        memo += "Shape type  =  ( Cylinder )  Circumference ( c ),  Radius ( r ),  Height ( h )" + CrLf;
        memo += "    Height (h)  =  " + F(h) + "    Radius ( r )  =  " + F(r) + "  " + CrLf;
        memo += "    Circumference ( c )  =  2 * Pi * r  =  " + F(c) + CrLf;
        memo += "    Circle area ( Ac )  =  Pi * r " + Sq + "  =  " + F(ac) + CrLf;
        memo += "    Lateral area ( Al )  =  c * h  =  " + F(c * h) + CrLf;
        memo += "    Area total ( At )  =  Al + 2 * Pi * r " + Sq + "  =  " + F(c * h + 2 * ac) + CrLf;
        break;
    case 2: {
        // The cone's slant, g = sqrt(r² + h²): r = 3 and h = 4 give g = 5.
        const double g = std::sqrt(r * r + h * h);
        info += "Cone  Radius ( r ),  Height ( h ),  generator ( g )";
        memo += "Shape type  =  ( Cone )" + CrLf;
        memo += "    Circumference  =  " + F(c) + CrLf;
        memo += "    Lateral area ( Al )  =  Pi * r * g  =  " + F(std::numbers::pi * r * g) + CrLf;
        memo += "    Area total ( At )  =  Pi * r ( g + r )  =  " + F(std::numbers::pi * r * (g + r)) + CrLf;
        memo += "    Volume ( V )  =  ( Pi * r " + Sq + " * h ) / 3  =  " + F2(std::numbers::pi * r * r * h / 3) + CrLf;
        memo += "    Radius ( r )  =  " + F(r) + CrLf;
        break;
    }
    case 3:
        info += "Trunc Cone  " + circleTerms(F2, a, b) + "  :=  " + F2(r) + Sq;
        memo += "Shape type  =  ( Trunc Cone )" + CrLf;
        memo += "    Circumference = " + F2(c) + CrLf;
        memo += "    Area := " + F2(ac) + CrLf;
        memo += "    Radius := " + F2(r) + CrLf + "    ";
        break;
    case 4:
        info += "Sphere  " + circleTerms(F, a, b) + "  :=  " + F(r) + Sq;
        memo += "Shape type  =  ( Sphere )" + CrLf;
        memo += "    Circumference ( c )  =  " + F(c) + CrLf;
        memo += "    Area ( a )  =  " + F(ac) + CrLf;
        memo += "    Radius ( r )  =  " + F(r) + CrLf;
        break;
    default:
        break;
    }
}

struct PolygonRow {
    QString label;
    double value;
};
struct PolygonText {
    int sides;
    const char* caption;
    const char* name;
};
// Looked up by side count; a count with no row here adds nothing, though the caption has already
// been cleared.
const PolygonText polygonTexts[] = {
    {3, " Equilateral Triangle Inscribe  ( r = Radius  L = r * Sqr3)", "Triangle"},
    {4, "Square ... Inscribe  ( r = Radius  L = r * Sqr2)", "Square"},
    {5, "Regular Pentagon ", "Pentagon"},
    {6, "Regular Hexagon Inscribe  ( r = Radius  L = R )", "Hexagon"},
    {7, "Regular Heptagon ", "Heptagon"},
    {8, "Regular Octagon ", "Octagon"},
    {9, "Regular Nanagon ", "Nanagon"},
    {10, "Regular Decagon ", "Decagon"},
    {12, "Regular gon ", "Gon"},
};

// The measures of the regular polygon with n sides inscribed in the circle of radius r.
QList<PolygonRow> polygonRows(int n, double r)
{
    // The triangle, square and hexagon get their own formulas in terms of L; the other counts use
    // the general ones below.
    if (n == 3) {
        const double l = r * std::sqrt(3.0), t = 3 * r / 2;
        return {{"    Perimeter  =  3 * L  =  ", 3 * l},
                {"    Area  =  (L * h ) / 2  =  ", l * t / 2},
                {"    Height  =  3 * r / 2  = ", t},
                {"    L  =  r * Sqrt 3  =  ", l}};
    }
    if (n == 4) {
        const double l = r * std::sqrt(2.0);
        return {{"    Perimeter  =  4 * L  =  ", 4 * l}, {"    Area  =  l " + Sq + " = ", l * l}, {"    L  =  r * Sqrt 2  =  ", l}};
    }
    if (n == 6) {
        return {{"    Perimeter  =  6 * r = ", 6 * r},
                {"    Height  =  r * Sqrt 3 / 2 = ", r * std::sqrt(3.0) / 2},
                {"    Area  =  3 r " + Sq + " Sqrt 3 / 2  =  ", 3 * std::sqrt(3.0) * r * r / 2},
                {"    L  =  r  =  ", r}};
    }
    // Side 2 r sin(pi/n), apothem r cos(pi/n), area n r² sin(2 pi/n) / 2.
    const double side = 2 * r * std::sin(std::numbers::pi / n);
    return {{"    Perimeter  =  ", n * side},
            {"    Height  =  ", r * std::cos(std::numbers::pi / n)},
            {"    Area  =  ", n * r * r * std::sin(2 * std::numbers::pi / n) / 2},
            {"    L  =  ", side}};
}

void describePolygon(const ShapeSlots& s, QString& memo, QString& info)
{
    // Only forms 0 to 3 are described; any other form leaves both the memo and the caption
    // untouched.
    if (s.ShapeQ2 < 0 || s.ShapeQ2 > 3) return;
    info.clear();
    for (const PolygonText& p : polygonTexts) {
        if (p.sides != s.ShapeQ4) continue;
        const double r = sizeOf(s.ShapeP1);
        info = p.caption;
        memo += "Shape type  =  ( " + QString(p.name) + " )" + CrLf + "    r = Radius = " + F(r) + CrLf;
        for (const PolygonRow& row : polygonRows(p.sides, r)) memo += row.label + F(row.value) + CrLf;
        return;
    }
}
}  // namespace

QString shapeName(const QString& kind)
{
    for (const NamedKind& k : shapeNames)
        if (kind == k.kind) return k.name;
    return {};
}

ShapeDescription describeSelectedShape(int selectedShape, ShapeSlots& s, Measurements& m, const CanvasOrigin& o,
                                       QString& info)
{
    ShapeDescription d;
    const QString kind = s.SelectedShapeKind;
    // No kind means nothing selected: the memo is to hide and the caption is emptied.
    if (kind.isEmpty()) {
        d.hideMemo = true;
        info.clear();
        return d;
    }
    QString& memo = d.memoText;
    // Every described shape opens with this line; kinds with no branch below add nothing after it.
    memo = " Drawing number " + QString::number(selectedShape) + " selected, a " + shapeName(kind) + "     ";

    if (kind == shapekind::Text) {
        memo += " = " + shownText(s.ShapeText3) + CrLf + "Font name = " + shownText(s.ShapeText4) + CrLf;
    } else if (kind == shapekind::Ellipse) {
        // In doubles: the fields' sums and distances need not fit a field.
        const double x1 = s.ShapeX1, y1 = s.ShapeY1, p1 = s.ShapeP1, p2 = s.ShapeP2;
        // The centre is the midpoint of the two corners: x1 = 100 and p1 = 300 give 200 / 10 = 20,
        // less OriginX.
        const double cx = (x1 + (p1 - x1) / 2) / 10 - o.OriginX;
        const double cy = o.OriginY - (y1 + (p2 - y1) / 2) / 10;
        // Dividing by 20 halves the corner distance and turns tenths into units: 400 tenths apart
        // gives a radius of 20.
        memo += CrLf + " Ellipse horizontal radius (h) = " + T(std::abs(x1 - p1) / 20) + "   vert radius " +
                T(std::abs(y1 - p2) / 20) + CrLf + " Ellipse centre = ( " +
                T(cx) + " , " + T(cy) + " )";
    } else if (kind == shapekind::Triangle) {
        auto point = [&](int px, int py) { return "( " + T(o.unitsX(px)) + " , " + T(o.unitsY(py)) + " )"; };
        memo += CrLf + " Triangle Points (a,b,c) = " + point(s.ShapeP3, s.ShapeP4) + "   " +
                point(s.ShapeP5, s.ShapeP6) + "   " + point(s.ShapeQ1, s.ShapeQ2) + CrLf;
    } else if (kind == shapekind::Line) {
        // Lines are described by describeLine, which can also hand texts to the editor fields; the
        // flags tell the caller to use them.
        const LineDescription line = describeLine(s, m, s.LineOrdinal);
        memo += line.memoText;
        d.lineTitle = true;
        d.editorTexts = line.editorTexts;
    } else if (kind == shapekind::Circle) {
        describeCircle(s, o, memo, info);
    } else if (kind == shapekind::Hexagon) {
        describePolygon(s, memo, info);
    } else if (kind == shapekind::Square) {
        // Width and height are corner distances in units: corners 0 and 150 give a width of 15, so
        // a 15 by 10 box has perimeter 50 and area 150.
        const double w = std::abs(double(s.ShapeP1) - s.ShapeX1) / 10, t = std::abs(double(s.ShapeP2) - s.ShapeY1) / 10;
        info = " Rectangle ";
        memo += CrLf + "    Perimeter  =  " + F(2 * w + 2 * t) + CrLf + "    Total Area  =  " + F(w * t) + CrLf +
                "    Vertical height  =  " + F(t) + CrLf + "    Horizontal width  =  " + F(w) + CrLf;
    } else if (kind == shapekind::Parabola) {
        // The record keeps A and the vertex; B and C of y = A x² + B x + C follow from them.
        const double a = s.ShapeP3 / 10.0;
        const double hv = o.unitsX(s.ShapeX1), kv = o.unitsY(s.ShapeY1);
        // Expanding y = a(x - h)² + k gives b = -2ah and c = ah² + k: a = 0.5, h = 2 and k = 1
        // give b = -2 and c = 3.
        const double b = -2 * a * hv, c = a * hv * hv + kv;
        // The sign is written apart and the magnitude after it, so a negative b reads " - 2"
        // rather than " + -2".
        info = "Parabola   y = " + F(a) + " * x " + Sq + (b > 0 ? " + " : " - ") + F(std::abs(b)) + " * x " +
               (c > 0 ? "  +  " : "  -  ") + F(std::abs(c));
        memo += info;
    }
    return d;
}
}  // namespace geometry
