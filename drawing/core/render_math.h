#pragma once
// Arithmetic of the shape renderer that needs no canvas: the polygon step table, the
// conversion of plotted values to pixels, and the steps of the conic plotters.
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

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
inline std::optional<int> pixelOf(double v)
{
    // Plotted values beyond this are far outside the 320-pixel canvas whatever the centre;
    // the comparison is false for NaN as well.
    if (!(std::fabs(v) <= 1.0e6)) return std::nullopt;
    return static_cast<int>(v);  // truncates toward zero
}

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

// A curve's pixels as offsets from its centre, each offset truncated toward zero; the same
// offset is listed once however many samples reach it.
struct Offset {
    int a, b;
};
using Offsets = std::vector<Offset>;

// The conic curves sample thousands of points, but their truncated offsets depend only on a
// few record fields, not on where the curve sits: a drag that redraws the list on every mouse
// move works each curve out once. Entries are dropped wholesale when the cache grows large.
class CurveCache {
public:
    // Hyperbola of p1 = a x 100, p2 = b x 100 over t = 0, 0.025, ... below 360 (radians):
    // (Trunc(10 a / cos t), Trunc(10 b tan t)).
    const Offsets& hyperbola(int p1, int p2);
    // Equilateral hyperbola of p1 = 10 k for a centre at row centreY: (Trunc(d), Trunc(10 p1 / d))
    // over 0.25 <= d < 160 in the steps of equilateralStep.
    const Offsets& equilateral(int p1, int centreY);
    void clear()
    {
        hyperbolas_.clear();
        equilaterals_.clear();
    }

private:
    using Map = std::unordered_map<std::uint64_t, Offsets>;
    static const Offsets& remember(Map& map, std::uint64_t key, Offsets&& offsets);
    Map hyperbolas_, equilaterals_;
};

}  // namespace rendermath
