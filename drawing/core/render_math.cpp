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

const HyperbolaTable& HyperbolaTable::get()
{
    static const HyperbolaTable table = [] {
        HyperbolaTable t;
        for (double x = 0; x < 360; x += 0.025) {
            t.cosT.push_back(std::cos(x));
            t.tanT.push_back(std::sin(x) / std::cos(x));
        }
        return t;
    }();
    return table;
}

namespace {
std::uint64_t pack(int a, int b) { return (std::uint64_t(std::uint32_t(a)) << 32) | std::uint32_t(b); }

// The offsets of the samples within reach, each once, in the order the samples reach them.
// A bitmap of the reach tells the offsets seen, so no sorting is needed.
template <class Samples>
Offsets distinctOffsets(Samples&& samples)
{
    constexpr int side = 2 * CurveCache::kReach + 1;
    thread_local std::vector<std::uint64_t> seen(size_t(side) * side / 64 + 1, 0);
    Offsets out;
    samples([&out](int a, int b) {
        if (std::abs(a) > CurveCache::kReach || std::abs(b) > CurveCache::kReach) return;
        const size_t bit = size_t(a + CurveCache::kReach) * side + size_t(b + CurveCache::kReach);
        std::uint64_t& word = seen[bit / 64];
        const std::uint64_t mask = std::uint64_t(1) << (bit % 64);
        if (word & mask) return;
        word |= mask;
        out.push_back(Offset{std::int16_t(a), std::int16_t(b)});
    });
    for (const Offset& o : out) {
        const size_t bit = size_t(o.a + CurveCache::kReach) * side + size_t(o.b + CurveCache::kReach);
        seen[bit / 64] = 0;
    }
    out.shrink_to_fit();
    return out;
}

std::size_t costOf(const Offsets& o) { return o.capacity() * sizeof(Offset) + 64; }

template <class Cache, class Make>
const Offsets* findOrMake(Cache& cache, std::uint64_t key, Make&& make)
{
    if (const Offsets* o = cache.find(key)) return o;
    if (!cache.admits()) return nullptr;
    Offsets o = make();
    const std::size_t cost = costOf(o);
    return cache.insert(key, std::move(o), cost);
}
}  // namespace

bool CurveCache::covers(int cx, int cy, int width, int height)
{
    return cx >= width - kReach && cx <= kReach && cy >= height - kReach && cy <= kReach;
}

const Offsets* CurveCache::hyperbola(int p1, int p2)
{
    return findOrMake(hyperbolas_, pack(p1, p2), [&] {
        return distinctOffsets([&](auto&& f) { hyperbolaSamples(p1, p2, f); });
    });
}

const Offsets* CurveCache::equilateral(int p1, int centreY)
{
    // The steps depend on the centre's row only through the distance the step rule uses.
    const int far = int(std::clamp(std::max(double(centreY), 320.0 - centreY), 160.0, 480.0));
    return findOrMake(equilaterals_, pack(p1, far), [&] {
        return distinctOffsets([&](auto&& f) { equilateralSamples(p1, far, f); });
    });
}

}  // namespace rendermath
