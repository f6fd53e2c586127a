/*
 * Supplies the fixed figure table, the two trigonometric plot layouts, clock hand angles and the
 * point lists of several demonstration curves. Each curve generator samples its function at a
 * fixed step, scales it to pixels and truncates each coordinate toward zero, returning a fresh
 * vector. The only data held are constant tables, so calls can be made in any order.
 */
#include "drawing/core/figures.h"

#include <cmath>
#include <numbers>

namespace figures {

namespace {
constexpr double kDeg = std::numbers::pi / 180;
// Truncates toward zero rather than flooring: -2.7 gives -2.
int trunc(double v) { return int(std::trunc(v)); }

const FigureRow kFigures[FigureCount] = {
    {"", 0, 0, 12, 0, Grid::None},
    {"B O X", 130, 11, 12, 1, Grid::Solid},
    {"C Y L I N D E R", 110, 11, 12, 2, Grid::Solid},
    {"T R U N C  C O N E", 105, 11, 12, 0, Grid::Solid},
    {"C O N I C A L", 110, 11, 12, 0, Grid::Solid},
    {"E L I P S O I D", 110, 11, 12, 5, Grid::Solid},
    {"P A R A B O L A", 130, 11, 12, 6, Grid::Flat},
    {"S I N   F U N C T I O N", 90, 11, 12, 0, Grid::Flat},
    {"C O S   F U N C T I O N", 85, 11, 12, 0, Grid::Flat},
    {"H E L I X", 120, 11, 12, 9, Grid::Solid},
    {"E X P O N E N T I A L", 102, 230, 10, 0, Grid::Flat},
    {"L O G A R I T M", 130, 11, 10, 0, Grid::Flat},
    {"T A N   F U N C T I O N", 89, 26, 10, 0, Grid::Flat},
    {"L I N E   F U N C T I O N", 80, 11, 12, 0, Grid::Flat},
    {"S P I R A L   F U N C T I O N", 50, 11, 12, 0, Grid::Flat},
};

const TrigPlot kTrigPlots[2] = {
    {false,
     {{-Wide, -60, Wide, -60}, {-Wide, 60, Wide, 60}, {30, 0, 30, -60}, {90, 0, 90, 60}},
     {{" 1 ", 4, 80, false},
      {" -1 ", 4, 225, false},
      {" 0 ", -12, 2, true},
      {" Pi / 2 ", 15, -75, true},
      {" Pi ", 46, 2, true},
      {"3Pi / 2", 75, 63, true},
      {"2Pi ", 105, -12, true}},
     "  y = sin \u00F8  for 0 < \u00F8 < 2Pi "},
    {true,
     {{-Wide, -60, Wide, -60}, {-Wide, 60, Wide, 60}, {60, 0, 60, 60}, {120, 0, 120, -60}},
     {{" 1 ", 4, 80, false},
      {" -1 ", 4, 225, false},
      {" 0 ", -12, 2, true},
      {" Pi / 2 ", 30, -15, true},
      {" Pi ", 52, 63, true},
      {"3Pi / 2", 91, 2, true},
      {"2Pi ", 105, -75, true}},
     "  y = cos \u00F8  for 0 < \u00F8 < 2Pi "},
};
}  // namespace

// An index outside 0..FigureCount - 1 gives nullptr; row 0 is blank.
const FigureRow* figureRow(int index) { return index >= 0 && index < FigureCount ? &kFigures[index] : nullptr; }

// The point at angle i degrees on an ellipse of radii rx, ry around (ex, ey): i = 90, rx = 10, ry
// = 5 around (0, 0) give (0, 5), as the tiny cosine truncates to 0.
QPoint rimPoint(int i, double rx, double ry, double ex, double ey)
{
    return QPoint(trunc(std::cos(i * kDeg) * rx + ex), trunc(std::sin(i * kDeg) * ry + ey));
}

ClockHands clockHands(const QString& timeText, double cx, double cy, const int lengths[3])
{
    // Reads "hh:mm:ss" by position; QString::toInt gives 0 for a part without digits.
    const int h = timeText.mid(0, 2).toInt(), m = timeText.mid(3, 2).toInt(), s = timeText.mid(6, 2).toInt();
    ClockHands hands{};
    // Degrees from the +x axis: 15 seconds gives 0 and 30 seconds gives 90.
    const double S = (s - 15) * 6.0;
    const double M = (m - 15) * 6.0 + S / 60 + 1.5707963267948966;
    const double H = (5 * h - 15) * 6.0 + M / 12 + 6.283185307179586;
    const double angles[3] = {S, M, H};
    for (int k = 0; k < 3; ++k) {
        hands.angle[k] = angles[k];
        hands.endX[k] = cx + lengths[k] * std::cos(angles[k] * kDeg);
        hands.endY[k] = cy + lengths[k] * std::sin(angles[k] * kDeg);
    }
    return hands;
}

QPoint dialPoint(int d, int cx, int cy)
{
    // Sine sets x and cosine sets y on a radius of 77, so d = 0 gives (cx, cy + 77).
    return QPoint(trunc(std::sin(d * kDeg) * 77 + cx), trunc(std::cos(d * kDeg) * 77 + cy));
}

// Any value other than 1 gives the sine plot.
const TrigPlot& trigPlot(int which) { return kTrigPlots[which == 1 ? 1 : 0]; }

std::vector<QPoint> parabolaPoints(double a, double b, double c, int cx, int cy)
{
    std::vector<QPoint> out;
    const double xv = -b / (2 * a);
    // Six pixels per unit, with y rising upward: a = 1, b = -2 put the vertex at x = 1.
    auto put = [&](double x) { out.push_back(QPoint(trunc(cx + 6 * x), trunc(cy - 6 * (a * x * x + b * x + c)))); };
    // The two halves meet at the vertex, so it is always drawn.
    for (double x = -7; x < xv; x += 0.02) put(x);
    for (double x = xv; x < 10; x += 0.02) put(x);
    return out;
}

std::vector<QPoint> trigPoints(bool cosine, int cx, int cy)
{
    std::vector<QPoint> out;
    for (double t = 0; t < 360; t += 0.1) {
        const double v = cosine ? std::cos(t * kDeg) : std::sin(t * kDeg);
        // t runs in degrees at a third of a pixel each, so the full turn spans 120 pixels, with an
        // amplitude of 60.
        out.push_back(QPoint(trunc(5 * t / 15 + cx), trunc(60 * -v + cy)));
    }
    return out;
}

std::vector<QPoint> helixPoints()
{
    std::vector<QPoint> out;
    for (double t = 1; t < 1800; t += 0.5)
        out.push_back(QPoint(trunc((750 * std::sin(t * kDeg) + 1500 + t) / 16), trunc((250 * std::cos(t * kDeg) + 800 + t) / 16)));
    return out;
}

std::vector<QPoint> exponentialPoints(double base, int cx, int cy)
{
    std::vector<QPoint> out;
    for (double x = -10; x < 10; x += 0.01) {
        const double lead = 12 * std::pow(base, x - 1);
        // Points above the picture are left out.
        if (base >= 1 ? lead + cy > 2 * cy : lead + cx > 2 * cx / base) continue;
        // Twelve pixels per unit on both axes, y rising upward.
        out.push_back(QPoint(trunc(cx + 12 * x), trunc(cy - 12 * std::pow(base, x))));
    }
    return out;
}

std::vector<QPoint> logarithmPoints(double base, int cx, int cy)
{
    std::vector<QPoint> out;
    for (double x = -10; x < 10; x += 0.01) {
        const double lead = 12 * std::pow(base, x - 1) + cx;
        // Points right of the picture are left out.
        if (base >= 1 ? lead > 2 * cy : lead > 2 * cx / base) continue;
        out.push_back(QPoint(trunc(cx + 12 * std::pow(base, x)), trunc(cy - 12 * x)));
    }
    return out;
}

std::vector<QPoint> spiralPoints(int cx, int cy)
{
    std::vector<QPoint> out;
    for (double t = 1; t < 1200; t += 0.5) {
        // The radius grows with the angle in radians: t = 1200 gives 3.5 × 20.94 ≈ 73.3 pixels.
        const double r = 3.5 * t * std::numbers::pi / 180;
        out.push_back(QPoint(trunc(cx - r * std::cos((t - 180) * kDeg)), trunc(cy - r * std::sin((t - 180) * kDeg))));
    }
    return out;
}

std::vector<ColouredPoint> tangentPoints(int cx, int cy)
{
    std::vector<ColouredPoint> out;
    for (double t = 0; t < 70; t += 0.1) {
        const double T = std::sin(t * kDeg) / std::cos(t * kDeg);
        // dy is 60 times tan t: t = 30 gives 34.6, which truncates to 34.
        const int dy = trunc(60 * T);
        out.push_back({QPoint(cx + trunc(0.6 * t), cy - dy), TangentColour});
        out.push_back({QPoint(cx - trunc(0.6 * t), cy + dy), TangentColour});
        // Four curve points per step, 48 pixels off the centre and mirrored through it.
        out.push_back({QPoint(cx + trunc(0.6 * t + 48), cy - dy), CurveColour});
        out.push_back({QPoint(cx + trunc(48 - 0.6 * t), cy + dy), CurveColour});
        out.push_back({QPoint(cx - trunc(0.6 * t + 48), cy + dy), CurveColour});
        out.push_back({QPoint(cx - trunc(48 - 0.6 * t), cy - dy), CurveColour});
    }
    return out;
}

// A base of exactly 1 or below takes CurveColour.
TColor baseColour(double base) { return base > 1 ? TColor(65280) : CurveColour; }

}  // namespace figures
