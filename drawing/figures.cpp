// The solids and function plots of the figure screen, each drawn on Picture1 from constants.
#include <cmath>

#include "app/MainCalc.h"
#include "drawing/core/figures.h"
#include "drawing/figure_paint.h"

namespace {
using figures::CurveColour;
using figures::ShadeFill;
using figures::ShadeOutline;
using figures::TextColour;
using figurepaint::line;
using figurepaint::setPen;

constexpr TColor WireColour = 16777215;   // white
constexpr TColor BoxWireColour = 15724527;  // 0xEFEFEF

struct Rim {
    double rx, ry, ex, ey;
};
// The two rims of each solid with elliptic rims, top then bottom (for the cone the apex).
enum RimSolid { CylinderRims, EllipsoidRims, TruncatedConeRims, ConeRims };
// Rows follow RimSolid, and each row holds the top rim and then the bottom one. Each Rim's four
// values go, in order, after the point index to figures::rimPoint.
constexpr Rim kRims[4][2] = {
    {{35, 35, 133, 121}, {35, 35, 115, 137}},
    {{40, 15, 130, 100}, {40, 15, 100, 120}},
    {{40, 10, 130, 80}, {20, 5, 130, 160}},
    {{40, 10, 130, 80}, {1, 1, 130, 190}},
};

// side 0 is the top rim and side 1 the bottom. Callers pass indices from 1 to 360.
QPoint rimPoint(int which, int side, int i)
{
    const Rim& r = kRims[which][side];
    return figures::rimPoint(i, r.rx, r.ry, r.ex, r.ey);
}

// The test ignores case, so "wire" and "Wire" both select the wire drawing; any other text selects
// the shaded one.
bool wireMode(const QString& mode) { return mode.toUpper() == "WIRE"; }

void points(Canvas& c, const std::vector<QPoint>& pts, TColor colour)
{
    // Single pixels in the given colour, drawn with setPixel rather than the pen.
    for (const QPoint& p : pts) c.setPixel(p.x(), p.y(), colour);
}

void shadeBrush(Canvas& c, TColor outline)
{
    // Set before each filled ellipse: a solid ShadeFill brush with an outline pen of the given
    // colour.
    c.brush.style = BrushStyle::Solid;
    c.brush.color = ShadeFill;
    setPen(c, outline);
}

// The ellipsoid and the cone: each pair of rim points marked and joined, then the filled cap.
void shadeBetweenRims(Canvas& c, int which, TColor pointColour, int x1, int y1, int x2, int y2)
{
    setPen(c, ShadeOutline);
    // Each of the 360 pairs is marked and joined by an outline-coloured line. The lines cover the
    // side surface, and the cap ellipse drawn after them lies on top.
    for (int i = 1; i <= 360; ++i) {
        const QPoint top = rimPoint(which, 0, i), bottom = rimPoint(which, 1, i);
        c.setPixel(top.x(), top.y(), pointColour);
        c.setPixel(bottom.x(), bottom.y(), pointColour);
        line(c, top, bottom);
    }
    shadeBrush(c, ShadeOutline);
    c.ellipse(x1, y1, x2, y2);
}

void text(Canvas& c, int size, int x, int y, const QString& s)
{
    // A clear brush leaves the picture behind the letters. The font size stays set for whatever
    // draws next.
    c.brush.style = BrushStyle::Clear;
    c.font.size = size;
    c.textOut(x, y, s);
}
}  // namespace

void TMainCalc1::DrawFigureBox(const QString& mode)
{
    Canvas& c = Picture1->canvas();
    // The 80-wide, 40-high front face is centred on the picture; for example, a 300 by 300 picture
    // gives X 110 and Y 130. The back face is offset by DX and DY, 22 right and 18 up.
    const int X = Picture1->width() / 2 - 40, Y = Picture1->height() / 2 - 20;
    constexpr int W = 80, H = 40, DX = 22, DY = -18;
    if (wireMode(mode)) {
        setPen(c, BoxWireColour);
        const QPoint corners[4] = {{X, Y}, {X + W, Y}, {X + W, Y + H}, {X, Y + H}};
        for (const QPoint shift : {QPoint(0, 0), QPoint(DX, DY)}) {
            c.moveTo(corners[0].x() + shift.x(), corners[0].y() + shift.y());
            // Each face is outlined twice, first unshifted and then shifted by (DX, DY). k % 4
            // brings the fourth line back to corner 0 and closes the outline.
            for (int k = 1; k <= 4; ++k) c.lineTo(corners[k % 4].x() + shift.x(), corners[k % 4].y() + shift.y());
        }
        for (const QPoint& p : corners) line(c, p, p + QPoint(DX, DY));
        return;
    }
    // Each face is drawn as a run of parallel lines: bottom, left, top, right, then front. The
    // front, drawn last as horizontal lines, covers the others where they overlap.
    setPen(c, 11579409);  // bottom
    for (int i = X; i < X + W; ++i) line(c, i, Y + H, i + DX, Y + H + DY);
    setPen(c, 8421393);   // left
    for (int j = Y; j < Y + H; ++j) line(c, X, j, X + DX, j + DY);
    setPen(c, 15724305);  // top
    for (int i = X; i < X + W; ++i) line(c, i, Y, i + DX, Y + DY);
    setPen(c, 12566289);  // right
    for (int j = Y; j < Y + H; ++j) line(c, X + W, j, X + W + DX, j + DY);
    setPen(c, 9474065);   // front
    for (int j = Y; j < Y + H; ++j) line(c, X, j, X + W, j);
}

void TMainCalc1::DrawRimWire(int which)
{
    Canvas& c = Picture1->canvas();
    setPen(c, WireColour);
    if (which == CylinderRims) {
        for (int side = 0; side < 2; ++side)
            for (int i = 1; i <= 360; ++i) {
                const QPoint p = rimPoint(which, side, i);
                c.setPixel(p.x(), p.y(), WireColour);
            }
        // i takes the values 1, 16 and so on up to 346: 24 lines join the two rims.
        for (int i = 1; i <= 346; i += 15) line(c, rimPoint(which, 0, i), rimPoint(which, 1, i));
        return;
    }
    for (int i = 1; i <= 360; ++i) {
        const QPoint top = rimPoint(which, 0, i), bottom = rimPoint(which, 1, i);
        c.setPixel(top.x(), top.y(), WireColour);
        c.setPixel(bottom.x(), bottom.y(), WireColour);
        // Every 19th point, from 19 to 342, is joined: 18 lines between the rims.
        if (i % 19 == 0) line(c, top, bottom);
    }
}

void TMainCalc1::DrawFigureCylinder(const QString& mode)
{
    if (wireMode(mode)) {
        DrawRimWire(CylinderRims);
        return;
    }
    Canvas& c = Picture1->canvas();
    shadeBrush(c, ShadeOutline);
    // 18 ellipses, each one pixel left and one pixel lower than the one before, stack into the
    // solid. The last one, at (81, 102)-(151, 172), lies in front.
    for (int k = 0; k < 18; ++k) c.ellipse(98 - k, 85 + k, 168 - k, 155 + k);
}

void TMainCalc1::DrawFigureEllipsoid(const QString& mode)
{
    if (wireMode(mode)) {
        DrawRimWire(EllipsoidRims);
        return;
    }
    shadeBetweenRims(Picture1->canvas(), EllipsoidRims, ShadeOutline, 60, 105, 135, 140);
}

void TMainCalc1::DrawFigureTruncatedCone(const QString& mode)
{
    if (wireMode(mode)) {
        DrawRimWire(TruncatedConeRims);
        return;
    }
    Canvas& c = Picture1->canvas();
    for (int i = 0; i < 80; ++i) {
        // Going up one pixel per slice, q grows by one every 4 slices, from 0 to 20, widening the
        // ellipse. gb rises from 200 to 239 in the colour's two upper bytes, while the low byte
        // stays 17.
        const int q = (i + 1) / 4, gb = 200 + i / 2;
        shadeBrush(c, TColor(17 | gb << 8 | gb << 16));
        c.ellipse(110 - q, 150 - i, 150 + q, 170 - i);
    }
}

void TMainCalc1::DrawFigureCone(const QString& mode)
{
    if (wireMode(mode)) {
        DrawRimWire(ConeRims);
        return;
    }
    shadeBetweenRims(Picture1->canvas(), ConeRims, WireColour, 90, 70, 170, 90);
}

void TMainCalc1::PlotFigureParabola()
{
    Canvas& c = Picture1->canvas();
    const int cx = Picture1->width() / 2, cy = Picture1->height() / 2;
    const double a = FigureParabolaA, b = FigureParabolaB, k = FigureParabolaC;
    // D is the square root of the discriminant, x1 and x2 are the roots, and (xv, yv) is the
    // vertex. For example, a 1, b -2, k -3 give D 4, roots 3 and -1, and vertex (1, -4).
    const double D = std::sqrt(b * b - 4 * a * k);
    const double x1 = (-b + D) / (2 * a), x2 = (-b - D) / (2 * a);
    const double xv = -b / (2 * a), yv = a * xv * xv + b * xv + k;
    const QString m = QStringLiteral("###.#");
    c.font.color = TextColour;
    // The labels are placed 6 pixels per unit from the centre of the picture.
    text(c, 8, int(std::trunc(cx + 15 + 6 * x1)), cy + 1, "x1=" + FormatWithMask(m, x1));
    text(c, 8, int(std::trunc(cx - 40 - 6 * x2)), cy + 1, "x2=" + FormatWithMask(m, x2));
    text(c, 8, int(std::trunc(cx - 6 * xv + 25)), int(std::trunc(cy - 6 * yv + 5)),
         "(" + FormatWithMask(m, xv) + FormatWithMask(m, yv) + ")");
    // The b term is written as a minus followed by its absolute value.
    text(c, 10, 90, 220,
         "y = " + FormatWithMask(m, a) + " x " + QStringLiteral("\u00B2") + " - " + FormatWithMask(m, std::abs(b)) + " x + " +
             FormatWithMask(m, k));
    points(c, figures::parabolaPoints(a, b, k, cx, cy), CurveColour);
}

void TMainCalc1::DrawTrigPlot(int which)
{
    Canvas& c = Picture1->canvas();
    const int cx = Picture1->width() / 2, cy = Picture1->height() / 2;
    const figures::TrigPlot& plot = figures::trigPlot(which);
    // ±figures::Wide map to the picture's left and right edges, and any other x is an offset from
    // cx. For example, with cx 150, -Wide gives 0, Wide gives 300 and 10 gives 160.
    auto px = [&](int x) { return x == -figures::Wide ? 0 : x == figures::Wide ? 2 * cx : cx + x; };
    setPen(c, figures::GuideColour);
    for (const figures::Segment& s : plot.guides) line(c, px(s.x1), cy + s.y1, px(s.x2), cy + s.y2);
    points(c, figures::trigPoints(plot.cosine, cx, cy), CurveColour);
    c.font.color = TextColour;
    // Labels marked fromCentre are offsets from the centre; the others are absolute positions.
    for (const figures::PlacedText& t : plot.labels)
        text(c, 8, t.fromCentre ? cx + t.x : t.x, t.fromCentre ? cy + t.y : t.y, QString::fromUtf8(t.text));
    text(c, 12, 50, 260, QString::fromUtf8(plot.caption));
    // The font size is left at 8 for whatever draws next.
    c.font.size = 8;
}

void TMainCalc1::PlotFigureSine() { DrawTrigPlot(0); }

void TMainCalc1::PlotFigureCosine() { DrawTrigPlot(1); }

void TMainCalc1::PlotFigureHelix() { points(Picture1->canvas(), figures::helixPoints(), CurveColour); }

void TMainCalc1::PlotFigureExponential()
{
    const int cx = Picture1->width() / 2, cy = Picture1->height() / 2;
    // The points and their colour both depend on PlotBase, and figures::baseColour picks the
    // colour.
    points(Picture1->canvas(), figures::exponentialPoints(PlotBase, cx, cy), figures::baseColour(PlotBase));
}

void TMainCalc1::PlotFigureLogarithm()
{
    const int cx = Picture1->width() / 2, cy = Picture1->height() / 2;
    points(Picture1->canvas(), figures::logarithmPoints(PlotBase, cx, cy), figures::baseColour(PlotBase));
}

void TMainCalc1::PlotFigureTangent()
{
    Canvas& c = Picture1->canvas();
    const int cx = Picture1->width() / 2, cy = Picture1->height() / 2;
    setPen(c, figures::GuideColour);
    // Two vertical guides, 48 pixels to either side of the centre, run the full height of the
    // picture.
    line(c, cx - 48, 0, cx - 48, 2 * cy);
    line(c, cx + 48, 0, cx + 48, 2 * cy);
    for (const figures::ColouredPoint& p : figures::tangentPoints(cx, cy)) c.setPixel(p.at.x(), p.at.y(), p.colour);
    c.font.color = TextColour;
    // The branch through the centre rises to the right: +infinity at the top of the right
    // guide, -infinity at the foot of the left one.
    text(c, 8, cx + 52, 0, "+ 00 ");
    text(c, 8, cx - 70, 304, "- 00 ");
    text(c, 8, cx - 2, cy, "  0 ");
    text(c, 8, cx + 47, cy, "  Pi / 2");
    text(c, 8, cx - 88, cy, " - Pi / 2");
    text(c, 10, 20, 200, QStringLiteral("  y = sin \u00F8 / cos \u00F8 for - Pi / 2 < \u00F8 < Pi / 2 "));
    c.font.color = figures::TitleColour;
    c.font.size = 10;
}

void TMainCalc1::PlotFigureLine()
{
    Canvas& c = Picture1->canvas();
    const int cx = Picture1->width() / 2, cy = Picture1->height() / 2;
    constexpr double a = 0.5, k = 300;  // slope and y-intercept of the figure
    const QString m = QStringLiteral("###.#");
    c.font.color = TextColour;
    if (a != 0 && k == 0) text(c, 8, cx, cy + 3, "(" + FormatWithMask(m, 0) + ", " + FormatWithMask(m, 0) + ")");
    // With a 0.5 and k 300 the x-intercept -k/a is -600.
    if (a != 0 && k != 0) text(c, 8, 50, cy + 3, "(" + FormatWithMask(m, -k / a) + ", 0.0)");
    if (k != 0) text(c, 8, cx + 5, 105, "(" + FormatWithMask(m, 0) + ", " + FormatWithMask(m, k) + ")");
    setPen(c, CurveColour);
    // The ends of the line are fixed by the picture's centre and a constant, not by a and k.
    line(c, 0, cx + 23, 2 * cx, 31);
    text(c, 10, 20, 180, "General formula    y = a.x + c ");
    text(c, 8, 20, 200, QStringLiteral("a = Slope  a = tan \u00F8 and c = Y-intercept"));
    text(c, 8, 20, 218, "If a < 0 then negative Slope to the left ");
    text(c, 8, 20, 236, "If a > 0 then positive Slope to the right ");
    text(c, 8, 20, 254, "If c > 0 then positive Y-intercept above X axies  ");
    text(c, 8, 20, 272, "If c < 0 then negative Y-intercept below X axies ");
    text(c, 8, 20, 290, "y = " + FormatWithMask(m, a) + "x + " + FormatWithMask(m, k));
    for (int i = 335; i <= 360; ++i) {
        // Points 335 to 360 of a circle of radius 35 about (50, cy) draw the angle arc.
        const QPoint p = figures::rimPoint(i, 35, 35, 50, cy);  // the angle mark
        c.setPixel(p.x(), p.y(), figures::TitleColour);
    }
    // Bold off and TitleColour stay set for whatever draws next.
    c.font.bold = false;
    c.font.color = figures::TitleColour;
    text(c, 12, 90, 140, QStringLiteral("\u00F8"));
    c.font.size = 10;
}

void TMainCalc1::PlotFigureSpiral()
{
    const int cx = Picture1->width() / 2, cy = Picture1->height() / 2;
    points(Picture1->canvas(), figures::spiralPoints(cx, cy), CurveColour);
}
