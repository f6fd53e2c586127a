#pragma once
// Arithmetic of the shape renderer that needs no canvas: the polygon step table, the
// conversion of plotted values to pixels, and the steps of the conic plotters.
#include <optional>

namespace rendermath {

// Angular step in degrees of a regular polygon with this many sides; 0 when the renderer
// draws no polygon of that side count. Seven sides step by 51.5 degrees, as drawings always had.
double polygonStepDegrees(int sides);

// Edges a polygon record may ask for at most: enough to trace any outline many times over,
// few enough that a hand-edited count cannot stall a redraw.
constexpr int kMaxPolygonEdges = 360;
int cappedPolygonEdges(int edges);

// A plotted value as a pixel coordinate, truncated toward zero; nothing when the value is not
// finite or lies so far off the canvas that no pixel of it could ever be shown.
std::optional<int> pixelOf(double v);

struct Segment {
    int x1, y1, x2, y2;
};
// A line between plotted points as pixel end points. Ends within the canvas's reach are
// truncated as they are; a line reaching far outside is first cut to a band around the
// canvas so its visible part keeps its slope. Nothing when an end is not finite.
std::optional<Segment> segmentOf(double x1, double y1, double x2, double y2);

// Step of the equilateral hyperbola's offset d (0.25 <= d < 160) for a centre at row y:
// 5 / (D - d + 0.25), D being the centre's distance to the farther of the top and bottom
// canvas edges (at least 160, at most 480), so the step is always positive and bounded below.
double equilateralStep(int centreY, double d);

}  // namespace rendermath
