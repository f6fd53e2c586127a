#pragma once
// The fifteen teaching figures of the figure screen as data and pure geometry: the title
// table, the clock's hand angles, the rim points of the solids and the pixels of every plot.
// Coordinates are pixels, x to the right and y downwards; (cx, cy) is the picture's centre.
#include <QPoint>
#include <QString>
#include <vector>

#include "platform/colors.h"

namespace figures {

constexpr int FigureCount = 15;  // FigureIndex runs 0 to 14

enum class Grid { None, Flat, Solid };

struct FigureRow {
    const char* title;  // spaced capitals; empty for the clock
    int titleX, titleY, titleSize;
    int captionIndex;   // what FigureCaptionIndex becomes: 6 parabola, 9 helix, else no caption
    Grid grid;
};

// The row of a figure; nullptr outside 0 to 14.
const FigureRow* figureRow(int index);

// Colours of the figures.
constexpr TColor GridColour = 9868950;     // 0x969696
constexpr TColor AxisColour = 232;         // 0xE8
constexpr TColor TitleColour = 65535;      // yellow
constexpr TColor TextColour = 16777215;    // white
constexpr TColor CurveColour = 16776960;   // aqua
constexpr TColor GuideColour = 4210943;    // 0x4040FF
constexpr TColor ShadeFill = 9474065;      // 0x909011
constexpr TColor ShadeOutline = 15724305;  // 0xEFEF11

// A point on the ellipse of centre (ex, ey) and radii rx, ry at the whole degree i.
QPoint rimPoint(int i, double rx, double ry, double ex, double ey);

// The clock: hand angles in degrees and hand ends, second, minute and hour, from a time text
// "hh mm ss ..." (hour in characters 1-2, minute 4-5, second 7-8).
struct ClockHands {
    double angle[3];
    double endX[3], endY[3];
};
ClockHands clockHands(const QString& timeText, double cx, double cy, const int lengths[3]);
// The dial dot at the degree d, radius 77.
QPoint dialPoint(int d, int cx, int cy);

// The sine and cosine figures share one routine; what tells them apart is data.
struct Segment {
    int x1, y1, x2, y2;  // offsets from the centre; a coordinate of Wide spans the picture
};
constexpr int Wide = 1 << 20;  // in a Segment: x = 0 or 2cx (negative: 0, positive: 2cx)
struct PlacedText {
    const char* text;
    int x, y;
    bool fromCentre;  // x, y are offsets from (cx, cy)
};
struct TrigPlot {
    bool cosine;
    Segment guides[4];
    PlacedText labels[7];
    const char* caption;  // size 12 at 50, 260
};
const TrigPlot& trigPlot(int which);  // 0 sine, 1 cosine

// The pixels of the plots, in drawing order.
std::vector<QPoint> parabolaPoints(double a, double b, double c, int cx, int cy);
std::vector<QPoint> trigPoints(bool cosine, int cx, int cy);
std::vector<QPoint> helixPoints();
std::vector<QPoint> exponentialPoints(double base, int cx, int cy);
std::vector<QPoint> logarithmPoints(double base, int cx, int cy);
std::vector<QPoint> spiralPoints(int cx, int cy);
// The tangent: the branch through the centre (blue) and its two copies on the guide lines
// (aqua), six points for each step, in the order they are drawn.
struct ColouredPoint {
    QPoint at;
    TColor colour;
};
constexpr TColor TangentColour = 16711680;  // blue
std::vector<ColouredPoint> tangentPoints(int cx, int cy);
// The colour of the exponential and logarithm curves of a base.
TColor baseColour(double base);

}  // namespace figures
