/*
 * Maps a shape record's slots to the editor panel and back. layoutFor finds the kind's row in the
 * fixed Rows table for captions, shown controls, fill rule and title, then fills the value fields
 * from the slots, converted into drawing units through CanvasOrigin. guidesFor lists the guide
 * lines and letters drawn over the canvas for triangles, ellipses and circles. readBack parses the
 * typed texts through a Reader that keeps only the first refusal, builds the new slots in a copy
 * and writes them to the target only when every read succeeded. editedFillColour and fontStyleName
 * are small helpers for the stored fill colour and the font style name.
 */
#include "drawing/core/editor_fields.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/core/numtext.h"

namespace editor {
using namespace shapekind;

namespace {
// The superscript two (U+00B2), joined into the conic titles as the square sign.
const QString Sq = QString(QChar(0xB2));

// The labels a kind captions, in this order; nullptr keeps the caption shown last.
const char* const CaptionedLabels[] = {"EditX1Lbl", "EditY1Lbl", "EditX2Lbl", "EditY2Lbl", "AreaLabel",
                                       "PrbA",      "PrbB",      "PrbC",      "PrbHorizl", "EditFillLbl"};

// One panel layout per kind; layoutFor finds the row by comparing `kind` with the kind name and
// reads every other field from it.
struct KindRow {
    const QString& kind;
    const char* title;  // nullptr: made from the record (circle and polygon forms) or kept
    // Entry i is the caption of CaptionedLabels[i]; an empty string blanks that label, and nullptr
    // leaves its caption as it was.
    const char* captions[10];
    const char* shown;  // controls shown besides the fill controls
    // Applied by the caller as described for FillControls; the value field itself is only copied
    // into Layout.fill.
    FillControls fill;
};

// "Fill Color" comes back for the kinds with a fill swatch, which a conic may have cleared.
const KindRow Rows[] = {
    {Line, " Linear Function   y = m x + n ",
     {"X1 = ", "Y1 = ", "X2 = ", "Y2 = ", "Angle =", "m = ", "n = ", "Len ", "", nullptr},
     "EditX1 EditY1 EditX2 EditY2 EditA EditB EditC EditG EditX1Lbl EditY1Lbl EditX2Lbl EditY2Lbl AreaLabel PrbA "
     "PrbB PrbC PrbHorizl",
     FillControls::Hidden},
    {Square, " R e c t a n g u l a r ",
     {"X1 = ", "Y1 = ", "X2 = ", "Y2 = ", nullptr, "", "", "", "", "Fill Color"},
     "EditX1 EditY1 EditX2 EditY2 EditG EditX1Lbl EditY1Lbl EditX2Lbl EditY2Lbl AreaLabel",
     FillControls::ByMode},
    {Ellipse, nullptr,
     {"a  = ", "b  = ", "h  = ", "p  = ", nullptr, "", "", "", "", "Fill Color"},
     "EditX1 EditY1 EditX2 EditY2 EditG EditX1Lbl EditY1Lbl EditX2Lbl EditY2Lbl AreaLabel EditFillLbl",
     FillControls::ByMode},
    {Circle, nullptr,
     {"a = ", "b = ", "r = ", "", nullptr, "height", "Shape", "Shape 0,1,2,3,4", "Rad", "Fill Color"},
     "EditX1 EditY1 EditX2 EditG EditA EditB EditX1Lbl EditY1Lbl EditX2Lbl AreaLabel PrbA PrbB PrbC PrbHorizl Prbh",
     FillControls::ByMode},
    {Triangle, "Triangle",
     {"Ax = ", "Ay = ", "Bx = ", "By = ", nullptr, "Cx = ", "Cy = ", "", "Note", nullptr},
     "EditX1 EditY1 EditX2 EditY2 EditA EditB EditX1Lbl EditY1Lbl EditX2Lbl EditY2Lbl PrbA PrbB PrbHorizl Prbh",
     FillControls::Hidden},
    {Hexagon, nullptr,
     {"a  = ", "b  = ", "r  = ", "Sides ", "Rotate", "h = ", "Shp", "0,1,2,3", "Rad", nullptr},
     "EditX1 EditY1 EditX2 EditY2 EditA EditB EditG EditX1Lbl EditY1Lbl EditX2Lbl EditY2Lbl AreaLabel PrbA PrbB "
     "PrbC PrbHorizl Prbh",
     FillControls::CheckOnly},
    {Parabola, nullptr,
     {"XmM=", "YmM=", "", "", nullptr, "A = ", nullptr, nullptr, "PrbY", ""},
     "EditX1 EditY1 EditA EditX1Lbl EditY1Lbl PrbA PrbHorizl Prbh",
     FillControls::Hidden},
    {Hyper, nullptr,
     {"a  = ", "b  = ", "h  = ", "p  = ", nullptr, "", "", "", "HypY", ""},
     "EditX1 EditY1 EditX2 EditY2 EditX1Lbl EditY1Lbl EditX2Lbl EditY2Lbl PrbHorizl Prbh",
     FillControls::Hidden},
    {Hyper1, " Equilateral Hyperbola     (y + b) = c / ( x + a )  ",
     {"a  = ", "b  = ", "c  = ", "h  = ", nullptr, "", "", "", "HypY", ""},
     "EditX1 EditY1 EditX2 EditY2 EditX1Lbl EditY1Lbl EditX2Lbl EditY2Lbl PrbHorizl Prbh",
     FillControls::Hidden},
    {Text, nullptr,
     {"Text ", "Font ", nullptr, nullptr, "Style", "X1 ", "Y1 ", "Size", nullptr, nullptr},
     "EditX1 EditY1 EditX2 EditY2 EditC EditG EditX1Lbl EditY1Lbl AreaLabel PrbA PrbB PrbC FontEditButt",
     FillControls::Disabled},
};

// Titles with the superscript two of the single-byte code page.
QString conicTitle(const QString& kind)
{
    // layoutFor calls this for Ellipse, Parabola and Hyper; every kind other than the first two
    // falls through to the hyperbola title.
    if (kind == Ellipse) return "Ellipse  ( x -a ) " + Sq + " / h " + Sq + " + ( y - b ) " + Sq + " / p " + Sq + " - 1  = 0 ";
    if (kind == Parabola) return " Quadratic Function y = A x " + Sq + " + B x + C ";
    return " Hyperbola  ( x -a ) " + Sq + " / h " + Sq + " - ( y - b ) " + Sq + " / p " + Sq + " - 1  = 0 ";
}

QString plain(double v) { return floatToText(v); }
}  // namespace

// Only the Text kind sets Layout.places, moving these same four fields; every other kind keeps
// these places.
QMap<QString, Placement> defaultPlaces()
{
    return {{"EditX1", {136, 60}}, {"EditY1", {136, 60}}, {"EditX2", {232, 60}}, {"EditY2", {232, 60}}};
}

// A side count missing from the map gets "Polygon", so 11 gives "Edit Polygon - (11 sides)", as
// does any count below 3 or above 12.
QString polygonTitle(int sides)
{
    static const QMap<int, QString> names = {{3, "Triangle"}, {4, "Square"},  {5, "Pentagon"},
                                             {6, "Hexagon"},  {7, "Heptagon"}, {8, "Octogon"},
                                             {9, "Nanogon"},  {10, "Decagon"}, {12, "Dodecagon"}};
    return "Edit " + names.value(sides, "Polygon") + " - (" + QString::number(sides) + " sides)";
}

// The form is the circle's ShapeQ2; an index outside 0..5 gives nothing, so the panel keeps its
// previous title.
std::optional<QString> circleTitle(int form)
{
    static const QStringList names = {"Circle", "Cilinder", "Cone", "TrunkCone", "Sphere", "Ellipse"};
    if (form < 0 || form >= names.size()) return std::nullopt;
    return "Edit " + names[form];
}

Layout layoutFor(const QString& kind, const ShapeSlots& s, const Measurements& m, const CanvasOrigin& o)
{
    Layout out;
    const KindRow* row = nullptr;
    // The scan has no break, so a repeated kind would take its last row; each kind appears once in
    // Rows.
    for (const KindRow& r : Rows)
        if (r.kind == kind) row = &r;
    // An unknown kind returns the default Layout with known false, no captions and no shown
    // controls.
    if (!row) return out;
    out.known = true;
    for (int i = 0; i < 10; ++i)
        if (row->captions[i]) out.captions[CaptionedLabels[i]] = row->captions[i];
    // Each space-separated name becomes one entry of `shown`.
    out.shown = QString(row->shown).split(' ');
    out.fill = row->fill;
    if (row->title) out.title = row->title;

    QMap<QString, QString>& v = out.values;
    // These two defaults stand for Line, Square, Hexagon, Parabola, Hyper, Hyper1 and Text;
    // Ellipse, Circle and Triangle overwrite them below.
    v["EditX1"] = s.ShapeText1;
    v["EditY1"] = s.ShapeText2;
    // The centre of the box, by real division.
    const double x1 = s.ShapeX1, y1 = s.ShapeY1, p1 = s.ShapeP1, p2 = s.ShapeP2;  // sums need not fit a field
    // Example: x1 = 100 and p1 = 301 give 100 + 100.5 = 200.5 pixels before unitsX turns it into
    // units.
    const double cxu = o.unitsX(x1 + (p1 - x1) / 2);
    const double cyu = o.unitsY(y1 + (p2 - y1) / 2);

    if (kind == Line) {
        v["EditX2"] = s.ShapeText3, v["EditY2"] = s.ShapeText4;
        v["EditA"] = s.ShapeText9, v["EditB"] = s.ShapeText10, v["EditC"] = s.ShapeText8, v["EditG"] = s.ShapeText11;
    } else if (kind == Square) {
        v["EditX2"] = s.ShapeText3, v["EditY2"] = s.ShapeText4;
        // Uses the measured unit corners rather than the pixels; corners 2.5 and 4 units apart
        // give an area of 10, shown through the "###.##" mask.
        const double area = std::abs(m.ShapeX2Units - m.ShapeX1Units) * std::abs(m.ShapeY2Units - m.ShapeY1Units);
        v["EditG"] = geometry::formatWithMask("###.##", area);
    } else if (kind == Ellipse) {
        out.title = conicTitle(kind);
        // Half the box side divided by 10 pixels per unit: x1 = 220 and p1 = 180 give h = 40 / 20
        // = 2, the h readBack used to build that box.
        const double h = std::abs(x1 - p1) / 20, p = std::abs(y1 - p2) / 20;
        v["EditX1"] = plain(cxu), v["EditY1"] = plain(cyu);
        v["EditX2"] = plain(h), v["EditY2"] = plain(p);
        v["EditG"] = plain(std::numbers::pi * h * p);
    } else if (kind == Circle) {
        // A form with no name leaves the title empty, which keeps the title shown last.
        out.title = circleTitle(s.ShapeQ2);
        v["EditX1"] = plain(cxu), v["EditY1"] = plain(cyu);
        v["EditX2"] = s.ShapeText5;
        // The radius comes from the stored text, not the box; a text textToFloat refuses counts as
        // 0, giving an area of 0.
        const double r = textToFloat(s.ShapeText5).value_or(0);
        v["EditG"] = geometry::formatWithMask("###.###", std::numbers::pi * r * r);
        // ShapeQ1 is held in tenths: 25 shows as 2.5, and readBack scales EditA by 10 to store 25
        // again.
        v["EditA"] = plain(s.ShapeQ1 / 10.0);
        v["EditB"] = QString::number(s.ShapeQ2);
    } else if (kind == Triangle) {
        // The three vertices are shown as (EditX1, EditY1) from P5/P6, (EditX2, EditY2) from Q1/Q2
        // and (EditA, EditB) from P3/P4; readBack reads them back with the same pairing.
        v["EditX1"] = geometry::F(o.unitsX(s.ShapeP5)), v["EditY1"] = geometry::F(o.unitsY(s.ShapeP6));
        v["EditX2"] = geometry::F(o.unitsX(s.ShapeQ1)), v["EditY2"] = geometry::F(o.unitsY(s.ShapeQ2));
        v["EditA"] = geometry::F(o.unitsX(s.ShapeP3)), v["EditB"] = geometry::F(o.unitsY(s.ShapeP4));
    } else if (kind == Hexagon) {
        out.title = polygonTitle(s.ShapeQ4);
        // Radius and rotation are held in tenths and sides as a plain count; readBack stores
        // EditX2 and EditA times 10, and EditY2 as the side count.
        v["EditX2"] = plain(m.DrawRadius / 10), v["EditY2"] = QString::number(s.ShapeQ4);
        v["EditA"] = plain(s.ShapeQ3 / 10.0), v["EditB"] = QString::number(s.ShapeQ2);
        v["EditG"] = QString::number(s.ShapeQ1);
    } else if (kind == Parabola) {
        out.title = conicTitle(kind);
        // P3 holds A in tenths; readBack stores A times 10 there.
        v["EditA"] = geometry::formatWithMask("##.##", s.ShapeP3 / 10.0);
    } else if (kind == Hyper) {
        out.title = conicTitle(kind);
        // b = 0 has no ratio a / b; the read-back refuses it, so "0" asks for a new value.
        v["EditX2"] = s.ShapeP2 != 0 ? plain(double(s.ShapeP1) / s.ShapeP2) : QStringLiteral("0");
        // EditX2 shows the ratio P1 / P2: P1 = 300 and P2 = 200 show "1.5" and "2", and readBack
        // rebuilds P2 = 200 and then P1 = 1.5 × 200 = 300.
        v["EditY2"] = plain(s.ShapeP2 / 100.0);
    } else if (kind == Hyper1) {
        // Stored as whole numbers; readBack truncates the typed values toward zero.
        v["EditX2"] = QString::number(s.ShapeP1), v["EditY2"] = QString::number(s.ShapeP2);
    } else if (kind == Text) {
        // Each Placement is {left, width}: the first pair moves to left 44, width 60, and the
        // second to left 136, width 150.
        out.places = {{"EditX1", {44, 60}}, {"EditY1", {44, 60}}, {"EditX2", {136, 150}}, {"EditY2", {136, 150}}};
        v["EditX2"] = s.ShapeText3, v["EditY2"] = s.ShapeText4;
        v["EditC"] = s.ShapeText5, v["EditG"] = s.ShapeText6;
    }
    return out;
}

// Kinds other than Triangle, Ellipse and Circle get an empty list; a triangle gets only its three
// vertex letters.
std::vector<GuideOp> guidesFor(const QString& kind, const ShapeSlots& s)
{
    std::vector<GuideOp> g;
    // Worked out wide, as a record's box may reach the ends of the int range, and placed within
    // a band around the canvas: every guide line is level or upright, so its pixels stay the same.
    using Wide = long long;
    // Example: a coordinate of 3,000,000,000 is drawn at 32767.
    const auto band = [](Wide v) { return int(std::clamp<Wide>(v, -32767, 32767)); };
    auto line = [&](TColor c, int w, Wide x1, Wide y1, Wide x2, Wide y2) {
        g.push_back({GuideOp::Line, c, w, band(x1), band(y1), band(x2), band(y2), {}});
    };
    auto letter = [&](const char* t, Wide x, Wide y) { g.push_back({GuideOp::Letter, 0, 0, band(x), band(y), 0, 0, t}); };
    if (kind == Triangle) {
        letter("c", Wide(s.ShapeP3) - 4, Wide(s.ShapeP4) - 19);
        letter("a", s.ShapeP5, Wide(s.ShapeP6) + 1);
        letter("b", Wide(s.ShapeQ1) - 8, Wide(s.ShapeQ2) + 2);
        return g;
    }
    if (kind != Ellipse && kind != Circle) return g;
    const Wide x1 = s.ShapeX1, y1 = s.ShapeY1, p1 = s.ShapeP1, p2 = s.ShapeP2;
    // Centre by integer division toward zero: x1 = 100, p1 = 301 give cx = 100 + 100 = 200.
    const Wide cx = x1 + (p1 - x1) / 2, cy = y1 + (p2 - y1) / 2;
    // A signed quarter of the box, used to set letters off the centre: x1 = 100, p1 = 300 give qx
    // = -50.
    const Wide qx = (x1 - p1) / 4, qy = (y1 - p2) / 4;
    constexpr TColor axisPen = 12632319, sizePen = 16761024;
    constexpr int axis = 160;
    // The two axis guides run from the centre to the line x = 160 and to the line y = 160.
    line(axisPen, 2, cx, cy, axis, cy);
    line(axisPen, 2, cx, cy, cx, axis);
    const bool below = cy > axis;
    // A centre on x = 160 skips the size lines and their letters; an ellipse still gets its a and
    // b letters below.
    if (cx != axis) {
        const bool left = cx < axis;
        if (kind == Ellipse) {
            // The upright size line reaches y1 when the centre is below 160 and p2 otherwise; the
            // level one reaches p1 when left and x1 otherwise.
            line(sizePen, 2, cx, cy, cx, below ? y1 : p2);
            line(sizePen, 2, cx, cy, left ? p1 : x1, cy);
            letter("h", left ? cx - qx : cx + qx, below ? cy - 16 : cy + 1);
            letter("p", cx + 5, below ? cy + qy - 6 : cy - qy - 8);
        } else if (left) {
            line(sizePen, 2, cx, cy, x1, cy);
            letter("b", cx, below ? 144 : 160);
            letter("a", 160, cy + 1);
            letter("r", x1 - qx, cy - 17);
        } else {
            line(sizePen, 2, cx, cy, p1, cy);
            letter("a", 148, cy + 1);
            letter("b", cx, below ? 143 : 160);
            letter("r", cx - qx, below ? cy + 1 : cy - 17);
        }
    }
    if (kind == Ellipse) {
        // Each letter sits halfway between the centre and an axis line: cx = 200 puts "a" at x =
        // 200 + (160 - 200) / 2 = 180.
        letter("a", cx + (axis - cx) / 2, cy + 1);
        letter("b", cx + 5, cy + (axis - cy) / 2);
    }
    return g;
}

namespace {
// Reads the typed values; the first refusal is kept and every later read gives 0.
class Reader {
public:
    // Holds references to the field map and the origin, so both must outlive the Reader; readBack
    // keeps it local.
    Reader(const FieldTexts& f, const CanvasOrigin& o) : f_(f), o_(o) {}
    // Once set, every later read returns 0 without looking at its field, so only the first
    // refusal's message is reported.
    std::optional<QString> error;

    // A field missing from the map reads as an empty QString.
    double real(const char* field)
    {
        if (error) return 0;
        const QString t = f_.value(field);
        const std::optional<double> v = textToFloat(t);
        if (!v) error = notAFloatMessage(t);
        return v.value_or(0);
    }
    // An all-blank text is refused even if fieldToInt accepts it; an accepted value must also lie
    // within ±MaxPixel.
    int integer(const char* field)
    {
        if (error) return 0;
        const QString t = f_.value(field);
        const std::optional<int> v = records::fieldToInt(t.trimmed().toLatin1());
        if (!v || t.trimmed().isEmpty()) {
            error = records::notAnIntegerMessage(t.toLatin1());
            return 0;
        }
        return held(*v, field);
    }
    // A real value as a stored integer, truncated toward zero.
    int pixel(double v, const char* field)
    {
        if (error) return 0;
        const std::optional<int> i = truncToInt(v);
        if (!i) {
            tooLarge(field);
            return 0;
        }
        return held(*i, field);
    }
    int truncated(const char* field) { return pixel(real(field), field); }
    // Units to pixels at 10 per unit: OriginX = 16 and a typed 4 give 200.
    int unitX(const char* field) { return pixel((o_.OriginX + real(field)) * 10, field); }
    // y is subtracted from the origin: OriginY = 12 and a typed 2 give (12 - 2) × 10 = 100.
    int unitY(const char* field) { return pixel((o_.OriginY - real(field)) * 10, field); }
    int scaled(const char* field, double by) { return pixel(real(field) * by, field); }
    void tooLarge(const char* field)
    {
        // The message quotes the field's typed text, so a value derived from several fields is
        // reported under the field named by the caller.
        if (!error) error = "'" + f_.value(field) + "' is out of range";
    }
    // A size or count below its least value is refused like one beyond the canvas.
    int atLeast(int v, int least, const char* field)
    {
        // Returns v even when it is refused; the Reader's error then keeps readBack from storing
        // it.
        if (v < least) tooLarge(field);
        return v;
    }

private:
    int held(int v, const char* field)
    {
        if (v < -MaxPixel || v > MaxPixel) tooLarge(field);
        return v;
    }
    const FieldTexts& f_;
    const CanvasOrigin& o_;
};
}  // namespace

std::optional<QString> readBack(const QString& kind, const FieldTexts& fields, ShapeSlots& target, const CanvasOrigin& o,
                                const std::function<QString(const QString&)>& clean, ReadBackExtras extras)
{
    // All changes go to this copy; the target is assigned only after every read succeeds.
    ShapeSlots s = target;
    Reader r(fields, o);
    // Starts from the current QuadA so that the value written back is unchanged unless a parabola
    // sets it.
    double quadA = extras.quad ? extras.quad->QuadA : 0;
    if (kind == Ellipse || kind == Circle) {
        // The box is built from the centre and the semi-axes or the radius.
        const double a = r.real("EditX1"), b = r.real("EditY1");
        const double ox = o.OriginX, oy = o.OriginY;
        if (kind == Ellipse) {
            const double h = r.real("EditX2"), p = r.real("EditY2");
            // The ellipse box runs from centre + h to centre - h: ox = 16, a = 4, h = 2 give X1 =
            // 220 and P1 = 180. Any overflow here is reported under EditX2 or EditY2.
            s.ShapeX1 = r.pixel((ox + a + h) * 10, "EditX2");
            s.ShapeY1 = r.pixel((oy - b + p) * 10, "EditY2");
            s.ShapeP1 = r.pixel((ox + a - h) * 10, "EditX2");
            s.ShapeP2 = r.pixel((oy - b - p) * 10, "EditY2");
        } else {
            const double rad = r.real("EditX2");
            // Unlike the ellipse, the circle box runs from centre - rad to centre + rad.
            s.ShapeX1 = r.pixel((ox + a - rad) * 10, "EditX2");
            s.ShapeY1 = r.pixel((oy - b - rad) * 10, "EditX2");
            s.ShapeP1 = r.pixel((ox + a + rad) * 10, "EditX2");
            s.ShapeP2 = r.pixel((oy - b + rad) * 10, "EditX2");
            // A circle has a radius of a pixel or more; a negative one would flip its box.
            s.ShapeP3 = r.atLeast(r.pixel(rad * 10, "EditX2"), 1, "EditX2");
            s.ShapeQ1 = r.scaled("EditA", 10);
            s.ShapeQ2 = r.truncated("EditB");
            s.ShapeQ3 = r.scaled("EditG", 10);
            // Ten times the signed box width: rad = 2 gives X1 - P1 = -40 and P5 = -400.
            s.ShapeP5 = r.pixel((double(s.ShapeX1) - s.ShapeP1) * 10, "EditX2");
            s.ShapeP6 = r.pixel((double(s.ShapeY1) - s.ShapeP2) * 10, "EditX2");
        }
    } else {
        // A triangle later replaces these with its centroid.
        s.ShapeX1 = r.unitX("EditX1");
        s.ShapeY1 = r.unitY("EditY1");
    }

    if (kind == Text) {
        // Only these text parts go through `clean`; the size is read as a whole number of at least
        // 1 and stored as its decimal text.
        s.ShapeText3 = clean(fields.value("EditX2"));
        s.ShapeText4 = clean(fields.value("EditY2"));
        const int size = r.atLeast(r.integer("EditC"), 1, "EditC");
        s.ShapeText5 = QString::number(size);
        s.ShapeText6 = clean(fields.value("EditG"));
    } else if (kind == Line) {
        s.ShapeP1 = r.unitX("EditX2");
        s.ShapeP2 = r.unitY("EditY2");
        // Slope, intercept, length and angle are kept through the point conversions.
        s.ShapeP3 = r.unitX("EditA");
        s.ShapeP4 = r.unitY("EditB");
        s.ShapeP5 = r.unitX("EditC");
        s.ShapeQ3 = r.unitY("EditG");
    } else if (kind == Square) {
        s.ShapeP1 = r.unitX("EditX2");
        s.ShapeP2 = r.unitY("EditY2");
    } else if (kind == Triangle) {
        s.ShapeP3 = r.unitX("EditA"), s.ShapeP4 = r.unitY("EditB");
        s.ShapeP5 = r.unitX("EditX1"), s.ShapeP6 = r.unitY("EditY1");
        s.ShapeQ1 = r.unitX("EditX2"), s.ShapeQ2 = r.unitY("EditY2");
        // The centroid is taken by integer division: x values 100, 200 and 301 give 601 / 3 = 200.
        s.ShapeX1 = (s.ShapeP3 + s.ShapeP5 + s.ShapeQ1) / 3;
        s.ShapeY1 = (s.ShapeP4 + s.ShapeP6 + s.ShapeQ2) / 3;
    } else if (kind == Hexagon) {
        s.ShapeQ2 = r.integer("EditB");
        s.ShapeQ3 = r.scaled("EditA", 10);
        // A polygon has a radius of a pixel or more and three sides or more.
        s.ShapeP1 = s.ShapeP2 = r.atLeast(r.scaled("EditX2", 10), 1, "EditX2");
        s.ShapeQ4 = r.atLeast(r.integer("EditY2"), 3, "EditY2");
        s.ShapeQ1 = r.integer("EditG");
    } else if (kind == Parabola) {
        quadA = r.real("EditA");
        s.ShapeP3 = r.pixel(quadA * 10, "EditA");
        // Apart from A, every parabola slot is fixed: A = 0.5 gives P3 = 5 and Q2 = -125, with Q1
        // always -50.
        s.ShapeP1 = s.ShapeP2 = s.ShapeP4 = s.ShapeP5 = 0;
        s.ShapeQ1 = -50;
        s.ShapeQ2 = r.pixel(-250 * quadA, "EditA");
    } else if (kind == Hyper) {
        // P2 must be read first, as P1 is the typed ratio times P2: ratio 1.5 and p = 2 give P2 =
        // 200 and P1 = 300.
        s.ShapeP2 = r.scaled("EditY2", 100);
        s.ShapeP1 = r.pixel(r.real("EditX2") * s.ShapeP2, "EditX2");
        // a = p1 / 100 and b = p2 / 100 divide the curve and its asymptotes.
        if (!r.error && (s.ShapeP1 == 0 || s.ShapeP2 == 0)) r.error = QStringLiteral(" h and p must not be 0 ");
    } else if (kind == Hyper1) {
        // ShapeQ3 is cleared each time a Hyper1 record is read back.
        s.ShapeQ3 = 0;
        s.ShapeP1 = r.truncated("EditX2");
        s.ShapeP2 = r.truncated("EditY2");
    }
    // On any refusal both the target and QuadA stay as they were.
    if (r.error) return r.error;
    target = s;
    // QuadA changes only for a parabola; for other kinds the local value is never used.
    if (kind == Parabola && extras.quad) extras.quad->QuadA = quadA;
    return std::nullopt;
}

TColor editedFillColour(const QString& fillMode, TColor swatch, TColor background, TColor openedFill)
{
    if (fillMode == "W") return background;
    // Every mode except "W", "S" included, takes this path.
    return swatch == background ? openedFill : swatch;
}

QString fontStyleName(const QFont& f)
{
    const bool plainOtherwise = !f.underline() && !f.strikeOut();
    // Bold with italic, or either with underline or strikeout, gives "Normal".
    if (plainOtherwise && f.bold() && !f.italic()) return QStringLiteral("Bold");
    if (plainOtherwise && f.italic() && !f.bold()) return QStringLiteral("Italic");
    return QStringLiteral("Normal");
}

}  // namespace editor
