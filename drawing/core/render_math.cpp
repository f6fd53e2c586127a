#include "drawing/core/render_math.h"

#include <algorithm>
#include <cmath>

namespace rendermath {
namespace {
// Lines whose ends stay within this are handed to the canvas unchanged.
constexpr double kLineReach = 32767.0;
// A line reaching beyond it is cut to this band around the canvas.
constexpr double kBandLow = -1000.0, kBandHigh = 1320.0;
}  // namespace

double polygonStepDegrees(int sides)
{
    switch (sides) {
    case 3: return 120;
    case 4: return 90;
    case 5: return 72;
    case 6: return 60;
    case 7: return 51.5;
    case 8: return 45;
    case 9: return 40;
    case 10: return 36;
    case 12: return 30;
    default: return 0;
    }
}

int cappedPolygonEdges(int edges) { return std::min(edges, kMaxPolygonEdges); }

std::optional<Segment> segmentOf(double x1, double y1, double x2, double y2)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return std::nullopt;
    const auto near = [](double v) { return std::fabs(v) <= kLineReach; };
    if (near(x1) && near(y1) && near(x2) && near(y2))
        return Segment{int(std::trunc(x1)), int(std::trunc(y1)), int(std::trunc(x2)), int(std::trunc(y2))};
    // Liang-Barsky against the band around the canvas.
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - kBandLow, kBandHigh - x1, y1 - kBandLow, kBandHigh - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return std::nullopt;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return std::nullopt;
    }
    return Segment{int(std::trunc(x1 + t0 * dx)), int(std::trunc(y1 + t0 * dy)), int(std::trunc(x1 + t1 * dx)),
                   int(std::trunc(y1 + t1 * dy))};
}

double equilateralStep(int centreY, double d)
{
    const double far = std::clamp(std::max(double(centreY), 320.0 - centreY), 160.0, 480.0);
    return 5.0 / (far - d + 0.25);
}

namespace {
constexpr std::size_t kMaxCurves = 512;

std::uint64_t pack(int a, int b) { return (std::uint64_t(std::uint32_t(a)) << 32) | std::uint32_t(b); }

// Keeps each offset once, in a stable order.
Offsets distinct(std::vector<std::uint64_t>& keys)
{
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    Offsets out;
    out.reserve(keys.size());
    for (std::uint64_t k : keys) out.push_back(Offset{int(std::int32_t(k >> 32)), int(std::int32_t(k & 0xFFFFFFFFu))});
    return out;
}

// The parameter of the hyperbola: 0, 0.025, ... below 360, accumulated as the plot always did.
struct HyperbolaTrig {
    std::vector<double> cosT, tanT;
    HyperbolaTrig()
    {
        for (double t = 0; t < 360; t += 0.025) {
            cosT.push_back(std::cos(t));
            tanT.push_back(std::sin(t) / std::cos(t));
        }
    }
};
}  // namespace

const Offsets& CurveCache::remember(Map& map, std::uint64_t key, Offsets&& offsets)
{
    if (map.size() >= kMaxCurves) map.clear();
    return map.emplace(key, std::move(offsets)).first->second;
}

const Offsets& CurveCache::hyperbola(int p1, int p2)
{
    const std::uint64_t key = pack(p1, p2);
    if (auto it = hyperbolas_.find(key); it != hyperbolas_.end()) return it->second;
    static const HyperbolaTrig trig;
    const double ta = 10 * (p1 / 100.0), tb = 10 * (p2 / 100.0);
    std::vector<std::uint64_t> keys;
    keys.reserve(trig.cosT.size());
    for (std::size_t i = 0; i < trig.cosT.size(); ++i) {
        const auto x = pixelOf(ta / trig.cosT[i]), y = pixelOf(tb * trig.tanT[i]);
        if (x && y) keys.push_back(pack(*x, *y));
    }
    return remember(hyperbolas_, key, distinct(keys));
}

const Offsets& CurveCache::equilateral(int p1, int centreY)
{
    // The steps depend on the centre's row only through the distance the step rule uses.
    const int far = int(std::clamp(std::max(double(centreY), 320.0 - centreY), 160.0, 480.0));
    const std::uint64_t key = pack(p1, far);
    if (auto it = equilaterals_.find(key); it != equilaterals_.end()) return it->second;
    const double k = 10.0 * p1;
    std::vector<std::uint64_t> keys;
    for (double d = 0.25; d < 160; d += equilateralStep(far, d)) {
        const auto x = pixelOf(d), y = pixelOf(k / d);
        if (x && y) keys.push_back(pack(*x, *y));
    }
    return remember(equilaterals_, key, distinct(keys));
}

}  // namespace rendermath
