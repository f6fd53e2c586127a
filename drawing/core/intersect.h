#pragma once
// Where two shapes of the drawing board meet: each shape reduced to its equation in canvas
// units, the pair routines that solve them with the quadratic solver, and the texts they
// print. The window only reads the hit test, calls these, writes the memo and marks points.
#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

#include "drawing/core/measure.h"
#include "drawing/core/quadratic.h"

namespace intersect {

// EquationClass values.
enum EquationClasses { CircleClass = 1, LineClass = 2, EllipseClass = 3, ParabolaClass = 4, HexagonClass = 8 };
// LineClass values (p2 of a line).
enum LineClasses { AngledLine = 0, VerticalLine = 1, HorizontalLine = 2 };

// p1 ... p4 of a reduced shape.
using Params = std::array<double, 4>;

// What the hit test leaves of the shape it selected: x1, y1, p1, p2 and p3 in pixels, and
// half the box width in units.
struct HandOver {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double radius = 0;
    double p3 = 0;
};

// Reduces a shape of `kind` into its class and parameters; false for the kinds no pair
// takes (SQUARE, TRIANGLE, HYPER, HYPER1 and anything else), which leave both unchanged.
// A HEXAGON takes class 8 and keeps the parameters it had. An ellipse of no width comes out
// with a 0 and meets nothing; one of no height (q 0) is met only on the segment it draws.
bool reduce(const QString& kind, const HandOver& h, const CanvasOrigin& origin, int& shapeClass, Params& p);

struct Point {
    double x = 0, y = 0;
};

// What a pair routine leaves: the text for the prompt memo (CR LF line breaks), whether it
// replaces the memo's text or is appended to it, and the points to mark.
struct Outcome {
    bool replace = false;
    QString text;
    std::vector<Point> marks;
};

// The pair routines, first shape then second; each loads the quadratic solver's
// coefficients into `quad` and reads its results, as a drawing's solver state is shared.
Outcome circleCircle(const Params& first, const Params& second, QuadState& quad);
Outcome circleLine(const Params& circle, const Params& line, QuadState& quad);
// `lineOrdinal` and `circleOrdinal` are the places of the two shapes among the lines and
// circles of the drawing, printed as their numbers.
Outcome lineCircle(const Params& line, const Params& circle, QuadState& quad, int lineOrdinal, int circleOrdinal);
Outcome lineLine(const Params& first, const Params& second);
Outcome lineEllipse(const Params& line, const Params& ellipse, QuadState& quad);
Outcome ellipseLine(const Params& ellipse, const Params& line, QuadState& quad);
Outcome lineParabola(const Params& line, const Params& parabola, QuadState& quad);
Outcome parabolaLine(const Params& parabola, const Params& line, QuadState& quad);

// 1 plus the number of records of `kind` numbered below `recordNumber` in `list`.
int ordinalAmong(const QByteArray& list, int recordNumber, const QString& kind);

}  // namespace intersect
