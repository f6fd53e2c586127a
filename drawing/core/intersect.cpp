#include "drawing/core/intersect.h"

#include <cmath>
#include <cstring>
#include <optional>

#include "drawing/core/shape_records.h"

namespace intersect {
namespace {
using geometry::F2;

// How a line meets a conic: nothing, a touching point, two points, or (a vertical line
// through a parabola, or a parabola that is a line) one crossing point.
enum class Meet { None, Tangent, Two, Crossing };

struct Meeting {
    Meet kind = Meet::None;
    Point p1, p2;  // p1 from the first root, p2 from the second
};

bool isVertical(const Params& line) { return int(line[1]) == VerticalLine; }

// Solves the coefficients loaded into `q`: on a vertical line x = n they are a quadratic in y,
// on any other line y = m x + n a quadratic in x. With no square term the equation is linear.
Meeting meetAlong(const Params& line, QuadState& q)
{
    const auto at = [&](double root) {
        return isVertical(line) ? Point{line[2], root} : Point{root, line[0] * root + line[2]};
    };
    Meeting r;
    if (q.QuadA == 0) {
        if (q.QuadB != 0) {
            r.kind = Meet::Crossing;
            r.p1 = at(-q.QuadC / q.QuadB);
        }
        return r;
    }
    quadratic::solve(q);
    switch (q.QuadResult) {
    case 3:
        r.kind = Meet::Tangent;
        r.p1 = at(q.QuadRoot1);
        break;
    case 1:
    case 4:
        r.kind = Meet::Two;
        r.p1 = at(q.QuadRoot1);
        r.p2 = at(q.QuadRoot2);
        break;
    default:
        break;
    }
    return r;
}

void load(QuadState& q, double a, double b, double c)
{
    q.QuadA = a;
    q.QuadB = b;
    q.QuadC = c;
}

QString pointText(const Point& p) { return "( " + F2(p.x) + " , " + F2(p.y) + " )"; }
QString twoPointsText(const Point& a, const Point& b) { return pointText(a) + " , " + pointText(b); }

Outcome appended(const QString& text, std::vector<Point> marks = {}) { return {false, text, std::move(marks)}; }
Outcome replaced(const QString& text, std::vector<Point> marks = {}) { return {true, text, std::move(marks)}; }

const QString Trail21 = QStringLiteral("                     ");  // after a pair of points

// The circle (h, k, r) and a line: the quadratic in x, or in y for a vertical line.
Meeting circleMeetsLine(const Params& circle, const Params& line, QuadState& q, bool lineFirst)
{
    const double h = circle[0], k = circle[1], r = circle[2];
    const double m = line[0], n = line[2];
    if (isVertical(line)) load(q, 1, -2 * k, k * k + (n - h) * (n - h) - r * r);
    else if (lineFirst) load(q, m * m + 1, 2 * m * n - 2 * h - 2 * m * k, h * h + n * n + k * k - 2 * n * k - r * r);
    else load(q, m * m + 1, 2 * m * n - 2 * k * m - 2 * h, h * h + k * k - r * r - 2 * n * k + n * n);
    return meetAlong(line, q);
}

// The ellipse q² (x − h)² + (y − k)² = q² a² and a line. An ellipse of no width has no
// ratio q, and so no equation to meet.
std::optional<Meeting> ellipseMeetsLine(const Params& ellipse, const Params& line, QuadState& q)
{
    const double h = ellipse[0], k = ellipse[1], a = ellipse[2], r = ellipse[3];
    if (a == 0) return std::nullopt;
    const double m = line[0], n = line[2], r2 = r * r;
    if (isVertical(line)) load(q, 1, -2 * k, k * k + r2 * (n - h) * (n - h) - r2 * a * a);
    else load(q, r2 + m * m, 2 * m * n - 2 * h * r2 - 2 * k * m, r2 * h * h + n * n - 2 * n * k + k * k - r2 * a * a);
    Meeting met = meetAlong(line, q);
    if (r == 0) {
        // With no height the ellipse is the segment of y = k from h - a to h + a that it
        // draws: a line meets it only where it crosses y = k between those ends. The crossing
        // is taken exactly, so that rounding cannot split or lose the double root.
        met = {};
        const bool crosses = isVertical(line) || m != 0;
        const double x = isVertical(line) ? n : (k - n) / m;
        if (crosses && std::abs(x - h) <= std::abs(a)) met = {Meet::Tangent, {x, k}, {}};
    }
    return met;
}

// The parabola y = A x² + B x + C and a line; a vertical line crosses it once.
Meeting parabolaMeetsLine(const Params& parabola, const Params& line, QuadState& q)
{
    const double a = parabola[0], b = parabola[1], c = parabola[2];
    if (isVertical(line)) {
        const double x = line[2];
        return {Meet::Crossing, {x, a * x * x + b * x + c}, {}};
    }
    load(q, a, b - line[0], c - line[2]);
    return meetAlong(line, q);
}

Outcome ellipseOutcome(const std::optional<Meeting>& r, const QString& none, const QString& onePoint)
{
    const QString two = QStringLiteral(" Line - Elipse Intersection   ");
    if (!r || r->kind == Meet::None) return replaced(none);
    if (r->kind == Meet::Two) return replaced(two + twoPointsText(r->p1, r->p2), {r->p1, r->p2});
    return replaced(QStringLiteral(" Tangent              ") + onePoint + pointText(r->p1), {r->p1});
}

// Both parabola routines print the second root first.
Outcome parabolaOutcome(const Meeting& r, const QString& caption)
{
    switch (r.kind) {
    case Meet::None:
        return replaced(QStringLiteral(" Not Intersection                     "));
    case Meet::Tangent:
        return replaced(QStringLiteral(" Tangent              ") + caption + pointText(r.p1), {r.p1});
    case Meet::Crossing:
        return replaced(caption + pointText(r.p1), {r.p1});
    case Meet::Two:
        break;
    }
    return replaced(caption + twoPointsText(r.p2, r.p1) + Trail21, {r.p2, r.p1});
}
}  // namespace

bool reduce(const QString& kind, const HandOver& h, const CanvasOrigin& origin, int& shapeClass, Params& p)
{
    const double x1 = h.x1 / 10, y1 = h.y1 / 10, x2 = h.x2 / 10, y2 = h.y2 / 10;
    const double ox = origin.OriginX, oy = origin.OriginY;
    const double cx = x1 + (x2 - x1) / 2, cy = y1 + (y2 - y1) / 2;
    if (kind == shapekind::Circle) {
        shapeClass = CircleClass;
        p = {cx - ox, oy - cy, h.radius, 0};
    } else if (kind == shapekind::Line) {
        shapeClass = LineClass;
        if (x2 == x1) {
            p = {0, VerticalLine, x1 - ox, x1 - ox};
        } else if (y2 == y1) {
            p = {0, HorizontalLine, oy - y1, x1 - ox};
        } else {
            const double m = ((oy - y2) - (oy - y1)) / ((x2 - ox) - (x1 - ox));
            p = {m, AngledLine, (oy - y1) - m * (x1 - ox), x1 - ox};
        }
    } else if (kind == shapekind::Ellipse) {
        shapeClass = EllipseClass;
        const double a = x2 - cx;
        // A box of no width gives no ratio; a = 0 marks the ellipse as meeting nothing.
        p = {cx - ox, oy - cy, a, a == 0 ? 0 : (y2 - cy) / a};
    } else if (kind == shapekind::Parabola) {
        shapeClass = ParabolaClass;
        const double a = h.p3 / 10, hv = x1 - ox, kv = oy - y1;
        p = {a, -2 * a * hv, a * hv * hv + kv, 0};
    } else if (kind == shapekind::Hexagon) {
        shapeClass = HexagonClass;
    } else {
        return false;
    }
    return true;
}

Outcome circleCircle(const Params& first, const Params& second, QuadState& q)
{
    const double h = first[0], k = first[1], r = first[2];
    const double h2 = second[0], k2 = second[1], r2 = second[2];
    const QString caption = QStringLiteral("   Circles Intersection   ");
    // Circles about one centre are the same circle or never meet; neither has points to show.
    if (h == h2 && k == k2) return appended(QStringLiteral("Not Intersection "));
    if (k == k2) {
        const double x = (r * r - r2 * r2 + h2 * h2 - h * h) / (2 * (h2 - h));
        const double d = r * r - (x - h) * (x - h);
        if (d < 0) return appended(QStringLiteral("   Not Intersection "));
        if (d == 0)
            return appended(QStringLiteral("   Tangent              ") + caption + pointText({x, k}), {{x, k}});
        const Point a{x, k + std::sqrt(d)}, b{x, k - std::sqrt(d)};
        return appended(caption + twoPointsText(a, b) + Trail21, {a, b});
    }
    // The line through both meeting points, y = s x + t, put into the first circle.
    const double s = (h2 - h) / (k - k2);
    const double t = (h * h + k * k - r * r - h2 * h2 - k2 * k2 + r2 * r2) / (2 * (k - k2));
    load(q, s * s + 1, 2 * s * t - 2 * s * k - 2 * h, h * h + k * k - r * r + t * t - 2 * k * t);
    const Meeting m = meetAlong({s, AngledLine, t, 0}, q);
    switch (m.kind) {
    case Meet::Tangent:
        return appended(QStringLiteral("Tangent              ") + caption + pointText(m.p1), {m.p1});
    case Meet::Two:
        return appended(caption + twoPointsText(m.p1, m.p2) + Trail21, {m.p1, m.p2});
    default:
        return appended(QStringLiteral("Not Intersection "));
    }
}

Outcome circleLine(const Params& circle, const Params& line, QuadState& q)
{
    const Meeting m = circleMeetsLine(circle, line, q, false);
    const QString caption = QStringLiteral("Circle - Line Intersection   ");
    switch (m.kind) {
    case Meet::Tangent:
        return replaced(QStringLiteral("Tangent              ") + caption + pointText(m.p1), {m.p1});
    case Meet::Two:
        return replaced(caption + twoPointsText(m.p1, m.p2) + Trail21, {m.p1, m.p2});
    default:
        return appended(QStringLiteral("Not Intersection                     "));
    }
}

Outcome lineCircle(const Params& line, const Params& circle, QuadState& q, int lineOrdinal, int circleOrdinal)
{
    const Meeting m = circleMeetsLine(circle, line, q, true);
    switch (m.kind) {
    case Meet::Tangent:
        return appended(QStringLiteral("Tangent          ") + "Circle - Line Intersection   " + pointText(m.p1), {m.p1});
    case Meet::Two:
        return appended("Line " + QString::number(lineOrdinal) + " - Circle " + QString::number(circleOrdinal) +
                            " Intersection  " + twoPointsText(m.p1, m.p2) + Trail21,
                        {m.p1, m.p2});
    default:
        return appended(QStringLiteral("Not Intersection                        "));
    }
}

Outcome lineEllipse(const Params& line, const Params& ellipse, QuadState& q)
{
    return ellipseOutcome(ellipseMeetsLine(ellipse, line, q), QStringLiteral(" Not Intersection                     "),
                          QStringLiteral(" Line - Elipse Intersection   "));
}

Outcome ellipseLine(const Params& ellipse, const Params& line, QuadState& q)
{
    return ellipseOutcome(ellipseMeetsLine(ellipse, line, q), QStringLiteral("Not Intersection                     "),
                          QStringLiteral(" Elipse - Line Intersection   "));
}

Outcome parabolaLine(const Params& parabola, const Params& line, QuadState& q)
{
    return parabolaOutcome(parabolaMeetsLine(parabola, line, q), QStringLiteral(" Parabola - Line Intersection   "));
}

Outcome lineParabola(const Params& line, const Params& parabola, QuadState& q)
{
    return parabolaOutcome(parabolaMeetsLine(parabola, line, q), QStringLiteral(" Line - Parabola Intersection   "));
}

Outcome lineLine(const Params& first, const Params& second)
{
    const double m = first[0], n = first[2], m2 = second[0], n2 = second[2];
    const int c = int(first[1]), c2 = int(second[1]);
    const QString shut = QStringLiteral(" ) ");
    if (c == VerticalLine && c2 == HorizontalLine)
        return replaced("  Perpendicular lines (  Vertical line x = " + F2(n) + " Horizontal line y = " + F2(n2) + shut);
    if (c == HorizontalLine && c2 == VerticalLine)
        return replaced("  Perpendicular lines (  Horizontal line y = " + F2(n) + " Vertical line x = " + F2(n2) + shut);
    if (c == HorizontalLine && c2 == HorizontalLine)
        return replaced("  Parallel Horiz. lines (  First line y = " + F2(n) + " Second line y = " + F2(n2) + shut);
    if (c == VerticalLine && c2 == VerticalLine)
        return replaced("  Parallel Vert. lines (  First line x = " + F2(n) + " Second line x = " + F2(n2) + shut);
    const QString crossing = QStringLiteral("  Line - Line Intersection   -   ");
    if (c == AngledLine && c2 == VerticalLine)
        return replaced(crossing + "Angled and Verical  lines  ( " + F2(second[3]) + " , " + F2(m * second[3] + n) + shut);
    if (c == AngledLine && c2 == HorizontalLine)
        return replaced(crossing + "Angled and Horizontal lines ( " + F2((n2 - n) / m) + " , " + F2(n2) + shut);
    if (c == VerticalLine && c2 == AngledLine)
        return replaced(crossing + "Verical and Angled lines ( " + F2(first[3]) + " , " + F2(m2 * first[3] + n2) + shut);
    if (c == HorizontalLine && c2 == AngledLine)
        return replaced(crossing + "Horizontal lines  and Angled ( " + F2((n - n2) / m2) + " , " + F2(n) + shut);

    // Two sloping lines. Equal angles at two decimals are parallel.
    if (F2(std::atan(m)) == F2(std::atan(m2))) return appended("\r\n Line - Line Intersection   -   Parallel lines ");
    // The slopes as shown, cut to two decimals, count as perpendicular when their product is
    // -1 within what that cut can move it.
    const double sm = F2(m).toDouble(), sm2 = F2(m2).toDouble();
    if (std::abs(sm * sm2 + 1) <= 0.01 * (std::abs(sm) + std::abs(sm2)) + 1e-4)
        return appended("\r\n Line - Line Intersection   -   Perpendicular lines ");
    const double x = (n2 - n) / (m - m2), y = m * x + n;
    return appended("\r\n Line  -  Line    Intersection   ( " + F2(x) + " , " + F2(y) + "  )", {{x, y}});
}

int ordinalAmong(const QByteArray& list, int recordNumber, const QString& kind)
{
    // One pass over the record lines, each ":(" N ")[" kind "]", without copying any of them.
    const QByteArray field = "[" + kind.toLatin1() + "]";
    const char* p = list.constData();
    const char* const end = p + list.size();
    int ordinal = 1;
    while (p < end) {
        const char* lineEnd = static_cast<const char*>(memchr(p, '\n', size_t(end - p)));
        if (!lineEnd) lineEnd = end;
        if (lineEnd - p > 3 && p[0] == ':' && p[1] == '(') {
            long long n = 0;
            const char* q = p + 2;
            while (q < lineEnd && *q >= '0' && *q <= '9' && n < recordNumber) n = n * 10 + (*q++ - '0');
            if (q < lineEnd && *q == ')' && n < recordNumber && lineEnd - (q + 1) >= field.size() &&
                memcmp(q + 1, field.constData(), size_t(field.size())) == 0)
                ++ordinal;
        }
        p = lineEnd + 1;
    }
    return ordinal;
}

}  // namespace intersect
