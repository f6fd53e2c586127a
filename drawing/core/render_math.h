#pragma once
// Arithmetic of the shape renderer that needs no canvas: the polygon step table, the
// conversion of plotted values to pixels, and the steps of the conic plotters.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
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

// A curve's pixels as offsets (a, b) from its centre, each once, in about a byte a pixel: the
// offsets of a quadrant are walked in order of |a| and then of |b| (rising or falling with |a|,
// as the curve runs), so a step to the next pixel mostly fits in two nibbles, the high one
// adding to |a| and the low one moving |b|. A zero byte is followed by a pixel in full, for the
// rare step that does not fit.
class CurveCode {
public:
    // Calls f(a, b) for every pixel of the curve.
    template <class F>
    void forEach(F&& f) const
    {
        place<false>(0, 0, 1, 1, f);
    }
    // Calls f(x, y) for every pixel of the curve placed at (cx, cy): x = cx + sx a, y = cy + sy b,
    // or x = cx + sx b, y = cy + sy a when Swap. The places are followed step by step, so the
    // plotters need no arithmetic of their own.
    template <bool Swap, class F>
    void place(int cx, int cy, int sx, int sy, F&& f) const
    {
        const std::uint8_t* p = code_.data();
        const std::uint8_t* const end = p + code_.size();
        while (p < end) {
            const int sa = (*p & 1) ? -1 : 1, sb = (*p & 2) ? -1 : 1;
            // How far x and y move for a unit of the high and the low nibble.
            const int xh = Swap ? 0 : sx * sa, xl = Swap ? sx * sb : 0;
            const int yh = Swap ? sy * sa : 0, yl = Swap ? 0 : sy * sb;
            const std::uint8_t* const stop = p + kRunHeader + read32(p + 1);
            int x, y;
            at<Swap>(p + 5, cx, cy, sx, sy, x, y);
            p += kRunHeader;
            f(x, y);
            while (p < stop) {
                const unsigned v = *p++;
                if (v) {
                    const int h = int(v >> 4), l = int(v & 15);
                    x += xh * h + xl * l;
                    y += yh * h + yl * l;
                } else {
                    at<Swap>(p, cx, cy, sx, sy, x, y);
                    p += 4;
                }
                f(x, y);
            }
        }
    }
    std::size_t pixels() const { return pixels_; }
    // Memory held for the code.
    std::size_t bytes() const { return code_.capacity(); }

    // Writes a curve pixel by pixel. Pixels of one run share the signs of their steps; any
    // order of pixels is written correctly, the walk order only makes it short.
    class Writer {
    public:
        // Adds the pixel (a, b), each within the range of 16 bits, to the run whose steps move
        // a by sa and b by sb (each 1 or -1).
        void add(int a, int b, int sa, int sb);
        // The code of the pixels added; the writer is empty again.
        CurveCode finish();

    private:
        std::vector<std::uint8_t> code_;
        std::size_t run_ = 0;
        int a_ = 0, b_ = 0, sa_ = 0, sb_ = 0;
        std::uint32_t pixels_ = 0;
    };

private:
    // A run starts with its signs, the length of its steps in bytes and its first pixel.
    static constexpr std::size_t kRunHeader = 9;
    // A pixel written in full, placed.
    template <bool Swap>
    static void at(const std::uint8_t* p, int cx, int cy, int sx, int sy, int& x, int& y)
    {
        const int a = read16(p), b = read16(p + 2);
        x = cx + sx * (Swap ? b : a);
        y = cy + sy * (Swap ? a : b);
    }
    static int read16(const std::uint8_t* p)
    {
        std::int16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    static std::uint32_t read32(const std::uint8_t* p)
    {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    std::vector<std::uint8_t> code_;
    std::uint32_t pixels_ = 0;
};

// The conic curves sample thousands of points, but their pixels depend only on a few record
// fields, not on where the curve sits: a drag that redraws the list on every mouse move works
// each curve out once. The cache keeps the curves used most recently within one memory budget
// for both kinds; a redraw that needs more curves than the budget holds keeps the ones it has
// and plots the rest from their samples, so the cost grows with the drawing and has no cliff.
class CurveCache {
public:
    // Offsets are kept within this of the centre: all a canvas of that size shows of a
    // curve whose centre lies on it.
    static constexpr int kReach = 320;
    // Whether the kept offsets draw the whole curve on a canvas of this size: an offset beyond
    // kReach, either way, then lands off the canvas from this centre.
    static bool covers(int cx, int cy, int width, int height);

    explicit CurveCache(std::size_t budgetBytes = 24u << 20) : curves_(budgetBytes) {}

    // Marks the start of a redraw: the curves it uses stay while it runs.
    void beginPass() { curves_.beginPass(); }
    // The curve's pixels, worked out now when missing; nullptr when the budget is spent on
    // curves this redraw has already used (the caller then plots the samples itself).
    const CurveCode* hyperbola(int p1, int p2);
    const CurveCode* equilateral(int p1, int centreY);
    void clear() { curves_.clear(); }
    // Memory the kept curves hold, their bookkeeping included.
    std::size_t bytes() const { return curves_.bytes(); }
    std::size_t curves() const { return curves_.size(); }

private:
    struct Key {
        std::uint64_t fields;
        bool equilateral;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept
        {
            return std::hash<std::uint64_t>()(k.fields * 2 + k.equilateral);
        }
    };
    LruCache<Key, CurveCode, KeyHash> curves_;
};

}  // namespace rendermath
