/*
 * Intersects two shapes picked in Solv mode. IntersectSelectedShapes keeps the press state in
 * SelectedShape, SecondSelectedShape, FirstIntersectShape and IntersectPending.
 * ReduceSelectedShape turns each picked shape into a class and four parameters, and the pair of
 * classes chooses one Intersect method. That method passes both parameter sets to the matching
 * intersect function. ShowIntersection writes the result to the memo and rings each reported point
 * on Picture11. A pair that matches no branch only repaints the drawing.
 */
#include <QPlainTextEdit>

#include "app/MainCalc.h"
#include "drawing/core/intersect.h"

namespace {
constexpr TColor kMarkerColour = 16711696;  // 0xFF0010
// In pixels: each marker's box is ten pixels wide.
constexpr int kMarkerRadius = 5;
}  // namespace

// One press on a shape handle: with Solv on, the first press picks the first shape, the
// second solves the pair with the shape under it, the third clears both, the fourth starts over.
void TMainCalc1::IntersectSelectedShapes()
{
    // With a second shape already picked, this press clears both picks and repaints without their
    // dotted outlines.
    if (SecondSelectedShape > 0) {
        SelectedShape = 0;
        SecondSelectedShape = 0;
        RedrawAllShapes();
        return;
    }
    IntersectPending = 0;
    // Outside Solv mode, or with no shape under the press, nothing is solved.
    if (!SolvModeOn() || SelectedShape == 0) {
        SecondSelectedShape = 0;
        return;
    }
    FirstIntersectShape = SelectedShape;
    SecondSelectedShape = 0;
    // A text has no geometry to reduce, so it stays only as the first pick.
    if (Shape.SelectedShapeKind == shapekind::Text) return;
    if (!ReduceSelectedShape(FirstShapeClass, FirstShapeParams)) {
        SelectTool(0);
        return;
    }
    // For a line, parameters 0 and 2 are kept in Measured as its slope and intercept.
    if (FirstShapeClass == intersect::LineClass) {
        Measured.LineSlope = FirstShapeParams[0];
        Measured.LineIntercept = FirstShapeParams[2];
    }

    // The hit test runs again. Finding no shape leaves only the first pick, with IntersectPending
    // still 0.
    HitTestShapes();
    if (SelectedShape == 0) return;
    IntersectPending = 1;
    SecondSelectedShape = SelectedShape;
    Shape.CurrentShapeKind = Shape.SelectedShapeKind;
    if (Shape.SelectedShapeKind == shapekind::Text) return;
    if (!ReduceSelectedShape(SecondShapeClass, SecondShapeParams)) {
        SelectTool(0);
        return;
    }

    using namespace intersect;
    // Order matters: the first pick's class comes first, so line then circle and circle then line
    // call different methods.
    const auto pair = [this](int a, int b) { return FirstShapeClass == a && SecondShapeClass == b; };
    if (pair(CircleClass, CircleClass)) IntersectCircleCircle();
    else if (pair(CircleClass, LineClass)) IntersectCircleLine();
    else if (pair(LineClass, CircleClass)) IntersectLineCircle();
    else if (pair(LineClass, LineClass)) IntersectLineLine();
    else if (pair(LineClass, EllipseClass)) IntersectLineEllipse();
    else if (pair(EllipseClass, LineClass)) IntersectEllipseLine();
    else if (pair(LineClass, ParabolaClass)) IntersectLineParabola();
    else if (pair(ParabolaClass, LineClass)) IntersectParabolaLine();

    TotalStrg2->show();
    // The first pick is restored, so the redraw dots both selected shapes.
    SelectedShape = FirstIntersectShape;
    // Drawn over, not cleared: the markers stay in view.
    RedrawAllShapes();
}

bool TMainCalc1::ReduceSelectedShape(int& shapeClass, std::array<double, 4>& params)
{
    intersect::HandOver h;
    // The Solve values are read as they stand when this is called.
    h.x1 = SolveX1, h.y1 = SolveY1, h.x2 = SolveX2, h.y2 = SolveY2;
    h.radius = SolveRadius;
    h.p3 = SolveP3;
    if (!intersect::reduce(Shape.SelectedShapeKind, h, canvasOrigin(), shapeClass, params)) return false;
    // A parabola's coefficients also go into Quad, which the intersect functions receive.
    if (shapeClass == intersect::ParabolaClass) {
        Quad.QuadA = params[0];
        Quad.QuadB = params[1];
        Quad.QuadC = params[2];
    }
    return true;
}

void TMainCalc1::ShowIntersection(const intersect::Outcome& r)
{
    // A replacing result overwrites the memo after the same line-end change AppendToMemo makes;
    // otherwise it is appended.
    if (r.replace) {
        QString shown = r.text;
        shown.replace("\r\n", "\n");
        TotalStrg2->setPlainText(shown);
    } else {
        AppendToMemo(TotalStrg2, r.text);
    }
    // Markers are drawn only for one or two points; any other count draws none.
    if (r.marks.size() == 1) MarkOneIntersection(r.marks[0].x, r.marks[0].y);
    else if (r.marks.size() == 2) MarkTwoIntersections(r.marks[0].x, r.marks[0].y, r.marks[1].x, r.marks[1].y);
}

void TMainCalc1::IntersectCircleCircle()
{
    ShowIntersection(intersect::circleCircle(FirstShapeParams, SecondShapeParams, Quad));
}

void TMainCalc1::IntersectCircleLine()
{
    ShowIntersection(intersect::circleLine(FirstShapeParams, SecondShapeParams, Quad));
}

void TMainCalc1::IntersectLineCircle()
{
    // Each shape's number comes from its own record: the second search counted only up to the circle.
    const int line = intersect::ordinalAmong(DrawingList, FirstIntersectShape, shapekind::Line);
    const int circle = intersect::ordinalAmong(DrawingList, SecondSelectedShape, shapekind::Circle);
    ShowIntersection(intersect::lineCircle(FirstShapeParams, SecondShapeParams, Quad, line, circle));
}

void TMainCalc1::IntersectLineLine() { ShowIntersection(intersect::lineLine(FirstShapeParams, SecondShapeParams)); }

void TMainCalc1::IntersectLineEllipse()
{
    ShowIntersection(intersect::lineEllipse(FirstShapeParams, SecondShapeParams, Quad));
}

void TMainCalc1::IntersectEllipseLine()
{
    ShowIntersection(intersect::ellipseLine(FirstShapeParams, SecondShapeParams, Quad));
}

void TMainCalc1::IntersectLineParabola()
{
    ShowIntersection(intersect::lineParabola(FirstShapeParams, SecondShapeParams, Quad));
}

void TMainCalc1::IntersectParabolaLine()
{
    ShowIntersection(intersect::parabolaLine(FirstShapeParams, SecondShapeParams, Quad));
}

void TMainCalc1::MarkOneIntersection(double x, double y)
{
    // The pen colour and brush style are saved here and put back at the end, so the next shape
    // drawn keeps its own.
    Canvas& c = Picture11->canvas();
    const TColor pen = c.pen.color;
    const BrushStyle brush = c.brush.style;
    c.pen.color = kMarkerColour;
    c.brush.style = BrushStyle::Clear;
    // The unit x is shifted by the origin, and y is flipped about it. For example, y = 3 with
    // OriginY = 5 maps from unit 2.
    const int px = UnitToPixelX(x + Origin.OriginX), py = UnitToPixelY(Origin.OriginY - y);
    // A point off the canvas has no marker to show.
    const QRect box(px - kMarkerRadius, py - kMarkerRadius, 2 * kMarkerRadius, 2 * kMarkerRadius);
    // The brush is clear, so the marker is a hollow ring over the shapes.
    if (box.intersects(QRect(0, 0, c.width(), c.height())))
        c.ellipse(px - kMarkerRadius, py - kMarkerRadius, px + kMarkerRadius, py + kMarkerRadius);
    c.pen.color = pen;
    c.brush.style = brush;
}

void TMainCalc1::MarkTwoIntersections(double x1, double y1, double x2, double y2)
{
    MarkOneIntersection(x1, y1);
    MarkOneIntersection(x2, y2);
}
