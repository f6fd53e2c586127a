#pragma once
// Arithmetic of the shape renderer that needs no canvas: the polygon step table, the
// conversion of plotted values to pixels, and the steps of the conic plotters.
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/lru.h"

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

// The samples of the conic plotters, shared by every curve: the hyperbola's parameter
// t = 0, 0.025, ... below 360 (radians, accumulated as the plot always did) as cos t and
// tan t = sin t / cos t.
struct HyperbolaTable {
    std::vector<double> cosT, tanT;
    static const HyperbolaTable& get();
};

// Calls f(dx, dy) for every sample of the hyperbola of p1 = a x 100, p2 = b x 100 whose
// offset from the centre is a pixel: (Trunc(10 a / cos t), Trunc(10 b tan t)), repeats included.
template <class F>
void hyperbolaSamples(int p1, int p2, F&& f)
{
    const HyperbolaTable& t = HyperbolaTable::get();
    const double ta = 10 * (p1 / 100.0), tb = 10 * (p2 / 100.0);
    const std::size_t n = t.cosT.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = pixelOf(ta / t.cosT[i]), y = pixelOf(tb * t.tanT[i]);
        if (x && y) f(*x, *y);
    }
}

// Calls f(dx, dy) for every sample of the equilateral hyperbola of p1 = 10 k for a centre at
// row centreY: (Trunc(d), Trunc(10 p1 / d)) over 0.25 <= d < 160 in the steps of equilateralStep.
template <class F>
void equilateralSamples(int p1, int centreY, F&& f)
{
    const double k = 10.0 * p1;
    for (double d = 0.25; d < 160; d += equilateralStep(centreY, d)) {
        const auto x = pixelOf(d), y = pixelOf(k / d);
        if (x && y) f(*x, *y);
    }
}

// A curve's pixels as offsets from its centre, each listed once however many samples reach it.
// Two bytes hold each coordinate.
struct Offset {
    std::int16_t a, b;
};
using Offsets = std::vector<Offset>;

// The conic curves sample thousands of points, but their pixels depend only on a few record
// fields, not on where the curve sits: a drag that redraws the list on every mouse move works
// each curve out once. The cache keeps the curves used most recently within a memory budget;
// a redraw that needs more curves than the budget holds keeps the ones it has and plots the
// rest from their samples, so the cost grows with the drawing and has no cliff.
class CurveCache {
public:
    // Offsets are kept within this of the centre: all a canvas of that size shows of a
    // curve whose centre lies on it.
    static constexpr int kReach = 320;
    // Whether the kept offsets draw the whole curve on a canvas of this size: an offset beyond
    // kReach, either way, then lands off the canvas from this centre.
    static bool covers(int cx, int cy, int width, int height);

    explicit CurveCache(std::size_t budgetBytes = 24u << 20) : hyperbolas_(budgetBytes / 2), equilaterals_(budgetBytes / 2) {}

    // Marks the start of a redraw: the curves it uses stay while it runs.
    void beginPass()
    {
        hyperbolas_.beginPass();
        equilaterals_.beginPass();
    }
    // The curve's offsets, worked out now when missing; nullptr when the budget is spent on
    // curves this redraw has already used (the caller then plots the samples itself).
    const Offsets* hyperbola(int p1, int p2);
    const Offsets* equilateral(int p1, int centreY);
    void clear()
    {
        hyperbolas_.clear();
        equilaterals_.clear();
    }
    std::size_t bytes() const { return hyperbolas_.bytes() + equilaterals_.bytes(); }
    std::size_t curves() const { return hyperbolas_.size() + equilaterals_.size(); }

private:
    LruCache<std::uint64_t, Offsets> hyperbolas_, equilaterals_;
};

}  // namespace rendermath
