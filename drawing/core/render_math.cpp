#include "drawing/core/render_math.h"

#include <algorithm>
#include <bit>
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

void CurveCode::Writer::add(int a, int b, int sa, int sb)
{
    ++pixels_;
    const auto put16 = [this](int v) {
        const std::int16_t w = std::int16_t(v);
        const auto* p = reinterpret_cast<const std::uint8_t*>(&w);
        code_.insert(code_.end(), p, p + 2);
    };
    if (code_.empty() || sa != sa_ || sb != sb_) {
        run_ = code_.size();
        code_.push_back(std::uint8_t((sa < 0 ? 1 : 0) | (sb < 0 ? 2 : 0)));
        code_.insert(code_.end(), 4, 0);  // the length of the steps, set as they come
        put16(a);
        put16(b);
    } else {
        const long long da = (long long)sa * ((long long)a - a_), db = (long long)sb * ((long long)b - b_);
        if (da >= 0 && da <= 15 && db >= 0 && db <= 15 && (da | db) != 0) {
            code_.push_back(std::uint8_t(da << 4 | db));
        } else {
            code_.push_back(0);
            put16(a);
            put16(b);
        }
        const std::uint32_t steps = std::uint32_t(code_.size() - run_ - kRunHeader);
        std::memcpy(code_.data() + run_ + 1, &steps, 4);
    }
    a_ = a, b_ = b, sa_ = sa, sb_ = sb;
}

CurveCode CurveCode::Writer::finish()
{
    CurveCode c;
    c.code_.assign(code_.begin(), code_.end());  // exactly as long as it needs
    c.pixels_ = pixels_;
    code_.clear();
    pixels_ = 0;
    return c;
}

namespace {
std::uint64_t pack(int a, int b) { return (std::uint64_t(std::uint32_t(a)) << 32) | std::uint32_t(b); }

// The offsets of the samples within reach, each once, as a walk along the curve: a bitmap of
// each quadrant, laid out by |a| and then by |b| (or by reach - |b| for a curve whose |b| falls
// as |a| grows), is marked by the samples and read in order, so no sorting is needed.
template <class Samples>
CurveCode walkOf(Samples&& samples, bool falling)
{
    constexpr int reach = CurveCache::kReach, side = reach + 1;
    constexpr std::size_t quadrant = std::size_t(side) * side;
    constexpr std::size_t words = 4 * quadrant / 64 + 1;
    // Reached once: the samples' loop then works on a plain pointer.
    thread_local std::vector<std::uint64_t> seenBits(words, 0);
    thread_local CurveCode::Writer scratch;
    std::uint64_t* const seen = seenBits.data();
    CurveCode::Writer& writer = scratch;
    samples([seen, falling](int a, int b) {
        const int u = std::abs(a), v = std::abs(b);
        if (u > reach || v > reach) return;
        const std::size_t bit = (std::size_t(a < 0) | std::size_t(b < 0) << 1) * quadrant + std::size_t(u) * side +
                                std::size_t(falling ? reach - v : v);
        seen[bit / 64] |= std::uint64_t(1) << (bit % 64);
    });
    for (std::size_t word = 0; word < words; ++word) {
        for (std::uint64_t bits = seen[word]; bits; bits &= bits - 1) {
            const std::size_t bit = word * 64 + std::size_t(std::countr_zero(bits));
            const std::size_t q = bit / quadrant, rest = bit % quadrant;
            const int u = int(rest / side), v = falling ? reach - int(rest % side) : int(rest % side);
            const int sa = (q & 1) ? -1 : 1, sb = (q & 2) ? -1 : 1;
            writer.add(sa * u, sb * v, sa, falling ? -sb : sb);
        }
        seen[word] = 0;
    }
    return writer.finish();
}

// What a kept curve costs: its code, and its places in the cache's list and index with the
// allocator's headers.
constexpr std::size_t kEntryCost = 192;
std::size_t costOf(const CurveCode& c) { return c.bytes() + kEntryCost; }

template <class Cache, class Key, class Make>
const CurveCode* findOrMake(Cache& cache, const Key& key, Make&& make)
{
    if (const CurveCode* c = cache.find(key)) return c;
    if (!cache.admits()) return nullptr;
    CurveCode c = make();
    const std::size_t cost = costOf(c);
    return cache.insert(key, std::move(c), cost);
}
}  // namespace

bool CurveCache::covers(int cx, int cy, int width, int height)
{
    return cx >= width - kReach && cx <= kReach && cy >= height - kReach && cy <= kReach;
}

const CurveCode* CurveCache::hyperbola(int p1, int p2)
{
    // |b| grows with |a| along every branch.
    return findOrMake(curves_, Key{pack(p1, p2), false}, [&] {
        return walkOf([&](auto&& f) { hyperbolaSamples(p1, p2, f); }, false);
    });
}

const CurveCode* CurveCache::equilateral(int p1, int centreY)
{
    // The steps depend on the centre's row only through the distance the step rule uses;
    // |b| falls as |a| grows.
    const int far = int(std::clamp(std::max(double(centreY), 320.0 - centreY), 160.0, 480.0));
    return findOrMake(curves_, Key{pack(p1, far), true}, [&] {
        return walkOf([&](auto&& f) { equilateralSamples(p1, far, f); }, true);
    });
}

}  // namespace rendermath
