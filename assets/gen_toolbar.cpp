// Drawing toolbar glyphs: each tool in two pictures, <base>.bmp as it stands and <base>1.bmp
// while it is the chosen tool (dark face, light drawing), plus the fill switch's two states.
#include <cmath>
#include <functional>

#include <QPainterPath>
#include <numbers>

#include "assets/common.h"

namespace {
// Canvas size in pixels. The drawings below use hand-placed coordinates in this 24x24 grid, so
// changing W or H only moves the frame and the text box, not the shapes.
constexpr int W = 24, H = 24;

// Colours for one button state: face is the background, ink the main strokes, accent the
// highlights. Several painters compare face with kPlain.face to tell which state they are drawing,
// so the two looks must have different faces.
struct Look {
    QColor face, ink, accent;
};
const Look kPlain{QColor(192, 192, 192), QColor(0, 0, 0), QColor(0, 0, 170)};
// The chosen look inverts the plain one: a dark face, white ink and a yellow accent.
const Look kChosen{QColor(0, 0, 128), QColor(255, 255, 255), QColor(255, 220, 0)};

using Painter = std::function<void(QPainter&, const Look&)>;

// Fills a W x H canvas with the face colour. If chosenFrame is set, it draws a 2-pixel accent
// frame inset by one pixel, then lets draw paint on top. The painter is ended before the image is
// returned.
QImage glyph(const Painter& draw, const Look& look, bool chosenFrame)
{
    QImage img = gen::canvas(W, H, look.face);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (chosenFrame) {
        p.setPen(QPen(look.accent, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1, 1, W - 2, H - 2));
    }
    draw(p, look);
    p.end();
    return img;
}

// The shared stroke: round caps and joins, 1.6 pixels wide unless a width is given.
QPen ink(const Look& l, double w = 1.6) { return QPen(l.ink, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void pointer(QPainter& p, const Look& l)
{
    // The same arrow as the start-up pointer picture, so both pictures read as one tool.
    const QPolygonF arrow({{6, 3}, {6, 19}, {10, 15}, {13, 21}, {15, 20}, {12, 14}, {18, 14}});
    // On the plain face the arrow is white with a black outline. On any other face it is filled
    // with the accent and outlined in ink.
    p.setBrush(l.face == kPlain.face ? QColor(Qt::white) : l.accent);
    p.setPen(QPen(l.face == kPlain.face ? QColor(Qt::black) : l.ink, 1));
    p.drawPolygon(arrow);
}

void move(QPainter& p, const Look& l)
{
    p.setPen(ink(l));
    p.drawLine(QPointF(12, 4), QPointF(12, 20));
    p.drawLine(QPointF(4, 12), QPointF(20, 12));
    p.setBrush(l.ink);
    // Four ink-filled arrowheads, one at each end of the cross. Each tip sits at 2 or 22, with its
    // base 4 pixels further in.
    for (const QPolygonF& head : {QPolygonF({{12, 2}, {9, 6}, {15, 6}}), QPolygonF({{12, 22}, {9, 18}, {15, 18}}),
                                  QPolygonF({{2, 12}, {6, 9}, {6, 15}}), QPolygonF({{22, 12}, {18, 9}, {18, 15}})})
        p.drawPolygon(head);
}

void lineTool(QPainter& p, const Look& l)
{
    p.setPen(ink(l, 2));
    p.drawLine(QPointF(4, 19), QPointF(20, 5));
    p.setBrush(l.accent);
    p.setPen(Qt::NoPen);
    // The end points get accent dots of radius 2, with the pen off so they have no outline.
    p.drawEllipse(QPointF(4, 19), 2, 2);
    p.drawEllipse(QPointF(20, 5), 2, 2);
}

void box(QPainter& p, const Look& l, bool filled)
{
    p.setPen(ink(l));
    p.setBrush(filled ? QBrush(l.accent) : QBrush(Qt::NoBrush));
    p.drawRect(QRectF(4, 6, 16, 12));
}

// The fill switch: a square with a paint drop, empty while shapes are drawn open, filled else.
void fillSwitch(QPainter& p, const Look& l, bool filled)
{
    p.setPen(ink(l));
    // The square and the drop share one fill: accent when filled, white otherwise. The drop's path
    // runs from its tip at (18,2), bulges right down to (18,11) and comes back up on the left.
    p.setBrush(filled ? QBrush(l.accent) : QBrush(Qt::white));
    p.drawRect(QRectF(3, 8, 13, 13));
    QPainterPath drop;
    drop.moveTo(18, 2);
    drop.cubicTo(22, 8, 22, 11, 18, 11);
    drop.cubicTo(14, 11, 14, 8, 18, 2);
    p.setBrush(filled ? QBrush(l.accent) : QBrush(Qt::white));
    p.drawPath(drop);
}

void circle(QPainter& p, const Look& l)
{
    p.setPen(ink(l));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 8, 8);
    p.setPen(QPen(l.accent, 1));
    p.drawLine(QPointF(12, 12), QPointF(20, 12));
}

void ellipse(QPainter& p, const Look& l)
{
    p.setPen(ink(l));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 9.5, 5.5);
}

void triangle(QPainter& p, const Look& l)
{
    p.setPen(ink(l));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({{12, 3}, {21, 19}, {3, 19}}));
}

void hexagon(QPainter& p, const Look& l)
{
    QPolygonF hex;
    for (int k = 0; k < 6; ++k) {
        // Corners every 60 degrees, starting at 15, radius 8.5 around (12,12). For k=0 the corner
        // is at about (20.21, 14.20).
        const double a = (15 + 60 * k) * std::numbers::pi / 180;
        hex << QPointF(12 + 8.5 * std::cos(a), 12 + 8.5 * std::sin(a));
    }
    p.setPen(ink(l));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(hex);
}

void rotate(QPainter& p, const Look& l)
{
    hexagon(p, l);
    p.setPen(QPen(l.accent, 1.8));
    // Qt angles are in sixteenths of a degree. The arc starts at 30 degrees and sweeps 270
    // counter-clockwise, leaving a 90-degree gap on the right, next to the arrowhead.
    p.drawArc(QRectF(6, 6, 12, 12), 30 * 16, 270 * 16);
    p.setBrush(l.accent);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({{17.5, 6}, {19.5, 11}, {14, 10}}));
}

void plotCurve(QPainter& p, const Look& l, const std::function<QPointF(double)>& f, double from, double to)
{
    QPolygonF pts;
    // The step is a fortieth of the range, giving 41 points; the 1e-9 slack keeps the last point
    // at t=to despite rounding. For -8..8 the step is 0.4.
    for (double t = from; t <= to + 1e-9; t += (to - from) / 40) pts << f(t);
    p.setPen(ink(l, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(pts);
}

void axes(QPainter& p, const Look& l)
{
    // Grey axes on the plain face, pale blue on others, thinner than the curves.
    p.setPen(QPen(l.face == kPlain.face ? QColor(110, 110, 110) : QColor(140, 140, 200), 1));
    p.drawLine(QPointF(2, 12), QPointF(22, 12));
    p.drawLine(QPointF(12, 2), QPointF(12, 22));
}

// side -1 mirrors the branch across the vertical axis. With t in ±1.2, x reaches 12±7.24 and y
// 12±6.04.
void hyperbola(QPainter& p, const Look& l)
{
    axes(p, l);
    // x^2/a^2 - y^2/b^2 = 1, both branches
    for (int side : {-1, 1})
        plotCurve(p, l, [side](double t) { return QPointF(12 + side * 4 * std::cosh(t), 12 + 4 * std::sinh(t)); }, -1.2,
                  1.2);
}

void equilateral(QPainter& p, const Look& l)
{
    axes(p, l);
    // x y = k in the first and third quadrants
    plotCurve(p, l, [](double x) { return QPointF(12 + x, 12 - 16 / x); }, 1.6, 10);
    // This is the first branch mirrored through (12,12). The range 1.6..10 keeps 16/x between 10
    // and 1.6, so each branch ends at the canvas edge, y=2 or y=22.
    plotCurve(p, l, [](double x) { return QPointF(12 - x, 12 + 16 / x); }, 1.6, 10);
}

void parabola(QPainter& p, const Look& l)
{
    axes(p, l);
    // Vertex at (12,20), opening upward on screen. At x=±8, y = 20 - 20.48 = -0.48, just above the
    // top edge.
    plotCurve(p, l, [](double x) { return QPointF(12 + x, 20 - 0.32 * x * x); }, -8, 8);
}

void eraser(QPainter& p, const Look& l)
{
    p.setPen(ink(l, 1.2));
    p.setBrush(l.face == kPlain.face ? QColor(230, 120, 140) : l.accent);
    p.drawPolygon(QPolygonF({{4, 15}, {13, 6}, {20, 13}, {11, 22}}));
    p.setBrush(l.face == kPlain.face ? QColor(250, 250, 250) : QColor(200, 200, 255));
    // A lighter band over the lower-left end of the eraser body, sharing its corners (4,15) and
    // (11,22).
    p.drawPolygon(QPolygonF({{4, 15}, {8, 11}, {15, 18}, {11, 22}}));
}

void colour(QPainter& p, const Look& l)
{
    const QColor cells[] = {QColor(220, 0, 0), QColor(0, 170, 0), QColor(0, 0, 220), QColor(240, 200, 0)};
    p.setPen(QPen(l.ink, 1));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(cells[i]);
        // A 2x2 grid: i%2 picks the column and i/2 the row, with a 8.5-pixel pitch and 7-pixel
        // cells. For i=3 the cell starts at (12.5,12.5).
        p.drawRect(QRectF(4 + (i % 2) * 8.5, 4 + (i / 2) * 8.5, 7, 7));
    }
}

void text(QPainter& p, const Look& l)
{
    QFont f("Liberation Serif", 15, QFont::Bold);
    // The pixel size replaces the point size set above.
    f.setPixelSize(19);
    p.setFont(f);
    p.setPen(l.ink);
    p.drawText(QRectF(0, 0, W, H), Qt::AlignCenter, "A");
    p.setPen(QPen(l.accent, 1.5));
    p.drawLine(QPointF(5, 21), QPointF(19, 21));
}

// One tool's pictures are saved as BmpFiles/<base>.bmp and BmpFiles/<base>1.bmp.
struct Tool {
    const char* base;
    Painter draw;
};
}  // namespace

static bool paint(const QString& out)
{
    const Tool tools[] = {
        {"Move", move},
        {"Line", lineTool},
        {"Box", [](QPainter& p, const Look& l) { box(p, l, false); }},
        {"Circle", circle},
        {"Para3", hyperbola},
        {"Para2", equilateral},
        {"Para1", parabola},
        {"Triangle", triangle},
        {"Elipse", ellipse},
        {"Rotate", rotate},
        {"Hex", hexagon},
        {"Eraser", eraser},
        {"Colr1", colour},
        {"Text", text},
    };
    // &= does not short-circuit, so every file is attempted even after a failed save. The result
    // is true only if all saves succeed.
    bool ok = true;
    for (const Tool& t : tools) {
        const QString base = QString("BmpFiles/") + t.base;
        ok &= gen::saveImage(out, base + ".bmp", glyph(t.draw, kPlain, false));
        ok &= gen::saveImage(out, base + "1.bmp", glyph(t.draw, kChosen, true));
    }
    // The pointer's plain picture comes with the start-up pictures; this is its chosen one.
    ok &= gen::saveImage(out, "BmpFiles/Pointer1.bmp", glyph(pointer, kChosen, true));
    // Both fill-switch states use the plain look with no frame: Box2 is the open state, Box21 the
    // filled one.
    ok &= gen::saveImage(out, "BmpFiles/Box2.bmp", glyph([](QPainter& p, const Look& l) { fillSwitch(p, l, false); }, kPlain, false));
    ok &= gen::saveImage(out, "BmpFiles/Box21.bmp", glyph([](QPainter& p, const Look& l) { fillSwitch(p, l, true); }, kPlain, false));
    return ok;
}

int main(int argc, char** argv) { return gen::run(argc, argv, paint); }
