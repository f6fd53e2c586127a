/*
 * Turns the current shape's pixel fields into canvas units and into the texts shown to the user.
 * measureShape converts the first point and, for most kinds, the second point, then fills each
 * kind's measures and returns its caption. computeLineFormula recomputes a line's slope,
 * intercept, length and angle from the unit values that measureShape left in Measurements.
 * describeLine builds the memo text from those values, so measureShape must run before it. Every
 * number passes through formatWithMask, which cuts a value to a fixed count of decimals.
 */
#include "drawing/core/measure.h"

#include <cmath>
#include <numbers>

#include "app/core/numtext.h"

namespace geometry {
namespace {
// One radian in degrees, 180 / pi.
constexpr double DegreesPerRadian = 57.29577951308232;

// A scientific number text ("1.5E-7", "-2E20") written out in plain decimals, digit by digit.
QString plainDecimals(const QString& t)
{
    // Example: "1.5E-7" gives mantissa "1.5" and exponent -7, so point is 1, digits is "15" and
    // newPoint is -6, which yields "0.00000015"; "-2E20" keeps "-" and appends 20 zeros to "2".
    const int e = int(t.indexOf('E'));
    if (e < 0) return t;
    QString mantissa = t.left(e);
    const int exponent = t.mid(e + 1).toInt();
    QString sign;
    if (mantissa.startsWith('-')) {
        sign = "-";
        mantissa.remove(0, 1);
    }
    int point = int(mantissa.indexOf('.'));
    if (point < 0) point = int(mantissa.size());
    QString digits = mantissa;
    digits.remove('.');
    const int newPoint = point + exponent;
    QString out;
    if (newPoint <= 0) out = "0." + QString(-newPoint, '0') + digits;
    else if (newPoint >= digits.size()) out = digits + QString(newPoint - int(digits.size()), '0');
    else out = digits.left(newPoint) + "." + digits.mid(newPoint);
    return sign + out;
}
}  // namespace

// For "###.###", p is 4 and decimals is 3, so "3.14159" is cut to "3.141" and "5" becomes "5.000";
// a mask without "." gives p 0 and keeps only the integer digits.
QString formatWithMask(const QString& mask, double x)
{
    const QString t = plainDecimals(floatToText(x));
    // Only finite values take the mask; other texts are returned unchanged.
    if (!std::isfinite(x)) return t;
    const int p = int(mask.indexOf('.')) + 1;
    const int decimals = p > 0 ? int(mask.size()) - p : 0;
    const int q = int(t.indexOf('.'));
    if (q < 0) return p > 0 ? t + "." + QString(decimals, '0') : t;
    if (p == 0) return t.left(q);
    return t.left(q + 1 + decimals);
}

// Every kind first gets (x1, y1) in units as texts 1 and 2. With the default origin 16, pixel x
// 200 gives 200 / 10 - 16 = 4 and pixel y 200 gives 16 - 20 = -4.
std::optional<QString> measureShape(const QString& kind, ShapeSlots& s, Measurements& m, const CanvasOrigin& o)
{
    m.ShapeX1Units = o.unitsX(s.ShapeX1);
    s.ShapeText1 = F(m.ShapeX1Units);
    m.ShapeY1Units = o.unitsY(s.ShapeY1);
    s.ShapeText2 = F(m.ShapeY1Units);
    if (kind == shapekind::Text) {
        s.ShapeText7 = "0";
        s.ShapeText8 = "0";
        return std::nullopt;
    }
    // CIRCLE and TRIANGLE skip the (p1, p2) conversion, so ShapeX2Units and ShapeY2Units are not
    // refreshed for them.
    if (kind != shapekind::Circle && kind != shapekind::Triangle) {
        m.ShapeX2Units = o.unitsX(s.ShapeP1);
        m.ShapeY2Units = o.unitsY(s.ShapeP2);
        s.ShapeText3 = F(m.ShapeX2Units);
        s.ShapeText4 = F(m.ShapeY2Units);
    }
    const double x1u = m.ShapeX1Units, y1u = m.ShapeY1Units, x2u = m.ShapeX2Units, y2u = m.ShapeY2Units;

    if (kind == shapekind::Line) {
        const double dx = x2u - x1u, dy = y2u - y1u;
        double slope, intercept, angle;
        QString prefix;
        // A vertical line has no slope, so slope is 0 and the intercept slot holds its x instead.
        if (dx == 0) {
            slope = 0, intercept = x1u, angle = 90, prefix = "Vertical line - ";
        } else if (dy == 0) {
            slope = 0, intercept = y1u, angle = 0, prefix = "Horizontal line - ";
        } else {
            // Example: (0, 0) to (3, 4) gives slope 4 / 3, intercept 4 - 4 = 0, angle about 53.13
            // and length 5.
            slope = dy / dx;
            intercept = y2u - slope * x2u;
            angle = std::atan(slope) * DegreesPerRadian;
        }
        const double length = std::sqrt(dx * dx + dy * dy);
        m.LineSlope = slope;
        m.LineIntercept = intercept;
        m.LineLength = length;
        s.ShapeText8 = F(length);
        s.ShapeText9 = F(slope);
        s.ShapeText10 = F(intercept);
        s.ShapeText11 = F(angle);
        return prefix + "General Formula for Line   y = m * x + n  --- Length of line = " + s.ShapeText8;
    }
    if (kind == shapekind::Square) {
        const double height = std::abs(y2u - y1u), width = std::abs(x2u - x1u);
        s.ShapeText8 = F(height);
        s.ShapeText9 = F(width);
        s.ShapeText10 = F(x1u + (x2u - x1u) / 2);
        s.ShapeText11 = F(height * width);
        return " Rectangular shape,  Area = " + s.ShapeText11 + ", Height = " + s.ShapeText8 + ", Width = " +
               s.ShapeText9;
    }
    if (kind == shapekind::Ellipse) {
        // Half of any two fields' distance fits a field again.
        s.ShapeP3 = int(std::llabs(((long long)s.ShapeX1 - s.ShapeP1) / 2));
        s.ShapeP4 = int(std::llabs(((long long)s.ShapeY1 - s.ShapeP2) / 2));
        return "Ellipse  ( x -a ) " + Sq + " / h " + Sq + " + ( y - b ) " + Sq + " / p " + Sq + " - 1  = 0 ";
    }
    if (kind == shapekind::Circle) {
        // ShapeP3 is the radius in pixels, and at 10 pixels per unit r is in units. Area = pi r².
        const double r = s.ShapeP3 / 10.0;
        s.ShapeText5 = floatToText(r);
        s.ShapeText11 = floatToText(r * r * std::numbers::pi);
        return " Circle  ( x - a ) " + Sq + " + ( y - b ) " + Sq + " = r " + Sq;
    }
    if (kind == shapekind::Hexagon) {
        // A hexagon only passes its radius and edge count to the renderer and has no caption.
        m.DrawRadius = s.ShapeP1;
        m.DrawRadius2 = s.ShapeP2;
    }
    return std::nullopt;
}

// A vertical line sets only the slope and intercept and keeps the old length and texts. A
// horizontal one gets slope 0 and intercept y2u.
bool computeLineFormula(ShapeSlots& s, Measurements& m)
{
    const double x1u = m.ShapeX1Units, y1u = m.ShapeY1Units, x2u = m.ShapeX2Units, y2u = m.ShapeY2Units;
    if (x2u == x1u) {
        m.LineSlope = 0;
        m.LineIntercept = x1u;
        return false;
    }
    const double slope = (y2u - y1u) / (x2u - x1u);
    m.LineSlope = slope;
    m.LineIntercept = y2u - slope * x2u;
    m.LineLength = std::sqrt((x2u - x1u) * (x2u - x1u) + (y1u - y2u) * (y1u - y2u));
    s.ShapeText8 = F(m.LineLength);
    s.ShapeText9 = F(slope);
    s.ShapeText10 = F(m.LineIntercept);
    s.ShapeText11 = F(std::atan(slope) * 180 / std::numbers::pi);
    return true;
}

namespace {
// The formula rows of a sloped line by the signs of slope and intercept; in the pieces, k is
// the line's ordinal, M the slope, N the intercept, A the angle and S the length.
struct LineRow {
    int slopeSign, interceptSign;
    QList<const char*> pieces;
};
const QList<LineRow>& lineRows()
{
    static const QList<LineRow> rows = {
        {1, 1, {" Line ", "k", "   y =  ", "M", " * x + ", "N", "   Angle := ", "A", "   Length = ", "S", "     "}},
        {1, -1, {" Line ", "k", "   y =  ", "M", " * x ", "N", "   Angle = ", "A", "   Length := ", "S", "   "}},
        {-1, 1, {" Line ", "k", "   y :=  ", "M", " * x + ", "N", "   Angle := ", "A", "   Length := ", "S", "       "}},
        {-1, -1, {" Line ", "k", "   y :=  ", "M", " * x ", "N", "   Angle := ", "A", "   Length := ", "S", "      "}},
        {1, 0, {" Line ", "k", "   y = ", "M", " * x ", "   Angle := ", "A", "   Length = ", "S", "      "}},
        {-1, 0, {" Line ", "k", "   y :=  ", "M", " * x ", "   Angle = ", "A", "   Length = ", "S", "    "}},
    };
    return rows;
}
int sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
}  // namespace

// The horizontal and vertical cases print the second point's y or x text. Every other line takes
// the row matching the signs of its slope and intercept.
LineDescription describeLine(ShapeSlots& s, Measurements& m, int lineOrdinal)
{
    LineDescription d;
    d.editorTexts = computeLineFormula(s, m);
    const double x1u = m.ShapeX1Units, y1u = m.ShapeY1Units, x2u = m.ShapeX2Units, y2u = m.ShapeY2Units;
    const QString crlf = "\r\n";
    if (y1u == y2u && x1u != x2u) {
        d.memoText = crlf + " Horizonta Line   y =" + s.ShapeText4 + "  Angle = 0.00  Parallel to X axies";
        return d;
    }
    if (x1u == x2u && y1u != y2u) {
        d.memoText = crlf + " Vertical Line   x :=" + s.ShapeText3 + "  Angle = 90.00    Parallel to Y axies ";
        return d;
    }
    // A line of no length has slope 0 and matches no row, so its memo text stays empty. A negative
    // intercept prints its own minus, which is why those rows have " * x " without "+". An
    // intercept of 0 uses a row with no N piece.
    const int ms = sign(m.LineSlope), ns = sign(m.LineIntercept);
    for (const LineRow& row : lineRows()) {
        if (row.slopeSign != ms || row.interceptSign != ns) continue;
        d.memoText = crlf;
        for (const char* piece : row.pieces) {
            const QString p = piece;
            if (p == "k") d.memoText += QString::number(lineOrdinal);
            else if (p == "M") d.memoText += F(m.LineSlope);
            else if (p == "N") d.memoText += F(m.LineIntercept);
            else if (p == "A") d.memoText += s.ShapeText11;
            else if (p == "S") d.memoText += F(m.LineLength);
            else d.memoText += p;
        }
        break;
    }
    return d;
}
}  // namespace geometry
