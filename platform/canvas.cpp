#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>
#include <numbers>

#include "platform/fonts.h"
#include "platform/lru.h"

QFont CanvasFont::toQFont() const { return platformFont(name, size, bold, italic, underline, strikeOut); }

namespace {

constexpr QRgb kRgb = 0x00FFFFFF;
constexpr QRgb kOpaque = 0xFF000000;

QRgb rgbOf(TColor c) { return toRgb(c) & kRgb; }

// The raster operation of the pen mode on one pixel.
QRgb combine(PenMode mode, QRgb dst, QRgb src)
{
    switch (mode) {
    case PenMode::Copy: return kOpaque | src;
    case PenMode::Xor: return kOpaque | ((dst ^ src) & kRgb);
    case PenMode::NotXor: return kOpaque | (~(dst ^ src) & kRgb);
    case PenMode::Not: return kOpaque | (~dst & kRgb);
    case PenMode::Black: return kOpaque;
    case PenMode::White: return kOpaque | kRgb;
    }
    return dst;
}

// Every primitive works on 32-bit pixels; other formats are converted once, in place.
bool prepare(QImage* img)
{
    if (!img || img->isNull()) return false;
    switch (img->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: return true;
    default: *img = img->convertToFormat(QImage::Format_RGB32); return !img->isNull();
    }
}

struct Raster {
    explicit Raster(QImage* img) : w(img->width()), h(img->height()), bpl(img->bytesPerLine()), bits(img->bits()) {}
    int w, h;
    qsizetype bpl;
    uchar* bits;
    bool inside(int x, int y) const { return unsigned(x) < unsigned(w) && unsigned(y) < unsigned(h); }
    QRgb& at(int x, int y) { return reinterpret_cast<QRgb*>(bits + y * bpl)[x]; }
    void put(int x, int y, QRgb src, PenMode mode)
    {
        if (!inside(x, y)) return;
        QRgb& p = at(x, y);
        p = combine(mode, p, src);
    }
};

// The 8 by 8 hatch patterns, aligned to the canvas origin; bit 0x80 is the leftmost pixel.
constexpr uint8_t hatchPatterns[6][8] = {
    {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00},  // horizontal
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // forward diagonal "\"
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // backward diagonal "/"
    {0x08, 0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08},  // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal cross
};

// Whether the brush paints the pixel (x, y); hatch gaps stay untouched (transparent background).
bool brushHits(BrushStyle s, int x, int y)
{
    int pattern = -1;
    switch (s) {
    case BrushStyle::Solid: return true;
    case BrushStyle::Clear: return false;
    case BrushStyle::Horizontal: pattern = 0; break;
    case BrushStyle::Vertical: pattern = 1; break;
    case BrushStyle::FDiagonal: pattern = 2; break;
    case BrushStyle::BDiagonal: pattern = 3; break;
    case BrushStyle::Cross: pattern = 4; break;
    case BrushStyle::DiagCross: pattern = 5; break;
    }
    return (hatchPatterns[pattern][y & 7] >> (7 - (x & 7))) & 1;
}

// Dash patterns of a one-pixel pen, in pixels on and off.
struct DashPattern {
    int segments[4];
    int count;
};
const DashPattern* dashPattern(PenStyle s)
{
    static constexpr DashPattern dash{{18, 6, 0, 0}, 2};
    static constexpr DashPattern dot{{3, 3, 0, 0}, 2};
    static constexpr DashPattern dashDot{{9, 6, 3, 6}, 4};
    switch (s) {
    case PenStyle::Dash: return &dash;
    case PenStyle::Dot: return &dot;
    case PenStyle::DashDot: return &dashDot;
    default: return nullptr;
    }
}

// Walks a dash pattern pixel by pixel; a solid pen is always on.
class Dasher {
public:
    explicit Dasher(PenStyle s) : p_(dashPattern(s)) { if (p_) left_ = p_->segments[0]; }
    bool next()  // whether the current pixel is a dash (true) or a gap (false), then advance
    {
        if (!p_) return true;
        const bool on = (seg_ % 2) == 0;
        if (--left_ == 0) {
            seg_ = (seg_ + 1) % p_->count;
            left_ = p_->segments[seg_];
        }
        return on;
    }

private:
    const DashPattern* p_;
    int seg_ = 0;
    int left_ = 0;
};

// Beyond this distance from the origin nothing is ever visible; far shapes are cut to it so
// that a wild coordinate costs no more than a long line.
constexpr int kFar = 1 << 15;

int nearCoord(int v) { return std::clamp(v, -(1 << 28), 1 << 28); }

// Cuts the segment to the square [lo, hi] in both axes; false when nothing is left.
bool clipSegment(double& x0, double& y0, double& x1, double& y1, double lo, double hi)
{
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    auto edge = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double r = q / p;
        if (p < 0) { if (r > t1) return false; t0 = std::max(t0, r); }
        else { if (r < t0) return false; t1 = std::min(t1, r); }
        return true;
    };
    if (!edge(-dx, x0 - lo) || !edge(dx, hi - x0) || !edge(-dy, y0 - lo) || !edge(dy, hi - y0)) return false;
    const double ox = x0, oy = y0;
    x0 = ox + t0 * dx; y0 = oy + t0 * dy;
    x1 = ox + t1 * dx; y1 = oy + t1 * dy;
    return true;
}

// The pixels of a one-pixel line from (x0, y0) towards (x1, y1), the end pixel left out.
// A plot that answers false ends the walk there.
template <class F>
void bresenhamNear(int x0, int y0, int x1, int y1, F&& plot)
{
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
        if constexpr (std::is_same_v<decltype(plot(x0, y0)), bool>) {
            if (!plot(x0, y0)) return;
        } else {
            plot(x0, y0);
        }
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

template <class F>
void bresenham(int x0, int y0, int x1, int y1, F&& plot)
{
    if (std::max({std::abs(nearCoord(x0)), std::abs(nearCoord(y0)), std::abs(nearCoord(x1)), std::abs(nearCoord(y1))}) < kFar) {
        bresenhamNear(x0, y0, x1, y1, plot);
        return;
    }
    double ax = x0, ay = y0, bx = x1, by = y1;
    if (!clipSegment(ax, ay, bx, by, -kFar, kFar)) return;
    bresenhamNear(int(std::lround(ax)), int(std::lround(ay)), int(std::lround(bx)), int(std::lround(by)), plot);
}

// The outline pixels of the ellipse inscribed in the inclusive box (x0, y0)-(x1, y1);
// points may repeat where the quadrants meet.
template <class F>
void ellipsePixels(int x0, int y0, int x1, int y1, F&& plot)
{
    long long a = std::abs(x1 - x0), b = std::abs(y1 - y0), b1 = b & 1;
    if (x0 > x1) { x0 = x1; x1 += int(a); }
    if (y0 > y1) y0 = y1;
    if (a == 0 || b == 0) {  // a box one pixel thin is a straight run
        for (int y = y0; y <= y0 + int(b); ++y)
            for (int x = x0; x <= x1; ++x) plot(x, y);
        return;
    }
    long long dx = 4 * (1 - a) * b * b, dy = 4 * (b1 + 1) * a * a;
    long long err = dx + dy + b1 * a * a, e2;
    y0 += int((b + 1) / 2);
    y1 = y0 - int(b1);
    a *= 8 * a;
    b1 = 8 * b * b;
    do {
        plot(x1, y0);
        plot(x0, y0);
        plot(x0, y1);
        plot(x1, y1);
        e2 = 2 * err;
        if (e2 <= dy) { ++y0; --y1; err += dy += a; }
        if (e2 >= dx || 2 * err > dy) { ++x0; --x1; err += dx += b1; }
    } while (x0 <= x1);
    while (y0 - y1 <= b) {  // the tips of very flat ellipses
        plot(x0 - 1, y0);
        plot(x1 + 1, y0++);
        plot(x0 - 1, y1);
        plot(x1 + 1, y1--);
    }
}

// What one shape puts on each pixel of its box, so that every pixel is combined once,
// whatever the pen mode, even where outline pieces overlap.
enum Coverage : uint8_t { NotCovered = 0, ByFill = 1, ByGap = 2, ByPen = 3 };

class Cover {
public:
    Cover(const QRect& want, const QRect& image) : box_(want.intersected(image))
    {
        if (!box_.isEmpty()) cells_.assign(size_t(box_.width()) * size_t(box_.height()), NotCovered);
    }
    bool empty() const { return cells_.empty(); }
    const QRect& box() const { return box_; }
    void mark(int x, int y, Coverage v)
    {
        if (!box_.contains(x, y)) return;
        uint8_t& c = cells_[size_t(y - box_.top()) * size_t(box_.width()) + size_t(x - box_.left())];
        if (v > c) c = v;
    }
    void markSpan(int y, int xFrom, int xTo, Coverage v)  // inclusive
    {
        if (y < box_.top() || y > box_.bottom()) return;
        xFrom = std::max(xFrom, box_.left());
        xTo = std::min(xTo, box_.right());
        uint8_t* row = &cells_[size_t(y - box_.top()) * size_t(box_.width())];
        for (int x = xFrom; x <= xTo; ++x)
            if (v > row[x - box_.left()]) row[x - box_.left()] = v;
    }
    bool any(Coverage v) const { return std::find(cells_.begin(), cells_.end(), v) != cells_.end(); }
    Coverage at(int x, int y) const
    {
        return Coverage(cells_[size_t(y - box_.top()) * size_t(box_.width()) + size_t(x - box_.left())]);
    }

private:
    QRect box_;
    std::vector<uint8_t> cells_;
};

bool thinPen(const CanvasPen& p) { return p.width <= 1; }

// A wide pen covers every pixel within half its width of the path, with round ends and joins.
// Even widths sit half a pixel up and left, so a width of 2 covers exactly two rows.
struct Capsule {
    Capsule(QPointF from, QPointF to, int width) : a(from), b(to), hw(width / 2.0)
    {
        if (width % 2 == 0) { a -= QPointF(0.5, 0.5); b -= QPointF(0.5, 0.5); }
    }
    QPointF a, b;
    double hw;
    int top() const { return int(std::ceil(std::min(a.y(), b.y()) - hw)); }
    int bottom() const { return int(std::floor(std::max(a.y(), b.y()) + hw)); }
    // The pixels of row y inside the stroke: the shape is convex, so they form one run.
    bool span(int y, int* from, int* to) const
    {
        double lo = 1e300, hi = -1e300;
        auto disc = [&](QPointF c) {
            const double dy = y - c.y(), r2 = hw * hw - dy * dy;
            if (r2 < 0) return;
            const double r = std::sqrt(r2);
            lo = std::min(lo, c.x() - r);
            hi = std::max(hi, c.x() + r);
        };
        disc(a);
        disc(b);
        const double vx = b.x() - a.x(), vy = b.y() - a.y(), len = std::hypot(vx, vy);
        if (len > 0) {  // the band between the two end discs
            const double nx = -vy / len * hw, ny = vx / len * hw;
            const QPointF band[4] = {{a.x() + nx, a.y() + ny}, {b.x() + nx, b.y() + ny}, {b.x() - nx, b.y() - ny}, {a.x() - nx, a.y() - ny}};
            for (int i = 0; i < 4; ++i) {
                const QPointF& p = band[i];
                const QPointF& q = band[(i + 1) % 4];
                if ((p.y() <= y && y <= q.y()) || (q.y() <= y && y <= p.y())) {
                    const double x = q.y() == p.y() ? p.x() : p.x() + (y - p.y()) * (q.x() - p.x()) / (q.y() - p.y());
                    const double x2 = q.y() == p.y() ? q.x() : x;
                    lo = std::min({lo, x, x2});
                    hi = std::max({hi, x, x2});
                }
            }
        }
        if (lo > hi) return false;
        *from = int(std::ceil(lo - 1e-9));
        *to = int(std::floor(hi + 1e-9));
        return *from <= *to;
    }
};

void strokeSegment(Cover& c, QPointF a, QPointF b, int width)
{
    const Capsule cap(a, b, width);
    const int y0 = std::max(cap.top(), c.box().top()), y1 = std::min(cap.bottom(), c.box().bottom());
    int from, to;
    for (int y = y0; y <= y1; ++y)
        if (cap.span(y, &from, &to)) c.markSpan(y, from, to, ByPen);
}

void strokePath(Cover& c, const QVector<QPointF>& pts, bool closed, int width)
{
    if (pts.size() == 1) strokeSegment(c, pts[0], pts[0], width);
    for (int i = 0; i + 1 < pts.size(); ++i) strokeSegment(c, pts[i], pts[i + 1], width);
    if (closed && pts.size() > 2) strokeSegment(c, pts.back(), pts.front(), width);
}

QRect strokeBounds(const QVector<QPointF>& pts, int width)
{
    double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
    for (const QPointF& p : pts) {
        x0 = std::min(x0, p.x()); y0 = std::min(y0, p.y());
        x1 = std::max(x1, p.x()); y1 = std::max(y1, p.y());
    }
    const int m = width + 2;
    auto clampInt = [](double v) { return int(std::clamp(v, -1e9, 1e9)); };
    return QRect(QPoint(clampInt(std::floor(x0)) - m, clampInt(std::floor(y0)) - m),
                 QPoint(clampInt(std::ceil(x1)) + m, clampInt(std::ceil(y1)) + m));
}

// One-pixel outline through the points, each segment leaving out its end pixel, the dash
// pattern running on across the corners.
template <class Mark>
void thinPath(const QVector<QPoint>& pts, bool closed, PenStyle style, Mark&& mark)
{
    Dasher dash(style);
    auto plot = [&](int x, int y) { mark(x, y, dash.next() ? ByPen : ByGap); };
    for (int i = 0; i + 1 < pts.size(); ++i) bresenham(pts[i].x(), pts[i].y(), pts[i + 1].x(), pts[i + 1].y(), plot);
    if (closed && pts.size() > 1) bresenham(pts.back().x(), pts.back().y(), pts.front().x(), pts.front().y(), plot);
}
void thinPath(Cover& c, const QVector<QPoint>& pts, bool closed, PenStyle style)
{
    thinPath(pts, closed, style, [&c](int x, int y, Coverage v) { c.mark(x, y, v); });
}

// The pixels of a curve put in order along it (counter-clockwise from `start` radians, y up),
// so a dash pattern can run over them.
template <class Mark>
void dashAlongCurve(std::vector<QPoint>& pixels, QPointF centre, double start, PenStyle style, Mark&& mark)
{
    auto key = [&](const QPoint& p) {
        const double a = std::atan2(-(p.y() - centre.y()), p.x() - centre.x()) - start;
        return std::fmod(a + 4 * std::numbers::pi, 2 * std::numbers::pi);
    };
    std::sort(pixels.begin(), pixels.end(), [&](const QPoint& l, const QPoint& r) { return key(l) < key(r); });
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    Dasher dash(style);
    for (const QPoint& p : pixels) mark(p.x(), p.y(), dash.next() ? ByPen : ByGap);
}
void dashAlongCurve(Cover& c, std::vector<QPoint> pixels, QPointF centre, double start, PenStyle style)
{
    dashAlongCurve(pixels, centre, start, style, [&c](int x, int y, Coverage v) { c.mark(x, y, v); });
}

// Even-odd scanline fill of a polygon: pixel rows are taken half-open, as the desktop fills.
void fillPolygon(Cover& c, const QVector<QPoint>& pts)
{
    if (pts.size() < 3) return;
    int yMin = pts[0].y(), yMax = pts[0].y();
    for (const QPoint& p : pts) { yMin = std::min(yMin, p.y()); yMax = std::max(yMax, p.y()); }
    yMin = std::max(yMin, c.box().top());
    yMax = std::min(yMax, c.box().bottom() + 1);
    std::vector<double> xs;
    for (int y = yMin; y < yMax; ++y) {
        xs.clear();
        for (int i = 0; i < pts.size(); ++i) {
            const QPoint& a = pts[i];
            const QPoint& b = pts[(i + 1) % pts.size()];
            if ((a.y() <= y && y < b.y()) || (b.y() <= y && y < a.y()))
                xs.push_back(a.x() + double(y - a.y()) * (b.x() - a.x()) / double(b.y() - a.y()));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            const int from = int(std::ceil(xs[i])), to = int(std::ceil(xs[i + 1])) - 1;
            if (from <= to) c.markSpan(y, from, to, ByFill);
        }
    }
}

struct Box {
    int l, t, r, b;  // r and b excluded
};
Box normalised(int x1, int y1, int x2, int y2)
{
    x1 = nearCoord(x1); y1 = nearCoord(y1); x2 = nearCoord(x2); y2 = nearCoord(y2);
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}
bool huge(const Box& b) { return b.r - b.l > kFar || b.b - b.t > kFar; }

// Points around the ellipse inscribed in the inclusive box, enough for a smooth wide stroke;
// from parameter angle t0 over `sweep` radians, counter-clockwise on screen.
QVector<QPointF> ellipsePath(double l, double t, double r, double b, double t0, double sweep)
{
    const double cx = (l + r) / 2, cy = (t + b) / 2, rx = (r - l) / 2, ry = (b - t) / 2;
    const int n = std::clamp(int(std::max(rx, ry) * std::abs(sweep) / 2) + 8, 8, 20000);
    QVector<QPointF> pts;
    pts.reserve(n + 1);
    for (int i = 0; i <= n; ++i) {
        const double a = t0 + sweep * i / n;
        pts.push_back(QPointF(cx + rx * std::cos(a), cy - ry * std::sin(a)));
    }
    return pts;
}

}  // namespace

// Combines the covered pixels with the pen mode: outline in the pen colour, gaps of a dashed
// outline in the brush colour when the brush is solid (an opaque background), fill by the brush.
static void applyCover(QImage* image, const Cover& c, const CanvasPen& pen, const CanvasBrush& brush)
{
    if (c.empty()) return;
    Raster ras(image);
    const QRgb penRgb = rgbOf(pen.color), brushRgb = rgbOf(brush.color);
    const bool opaqueGaps = brush.style == BrushStyle::Solid;
    const QRect& box = c.box();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            switch (c.at(x, y)) {
            case NotCovered: break;
            case ByPen: ras.put(x, y, penRgb, pen.mode); break;
            case ByGap: if (opaqueGaps) ras.put(x, y, brushRgb, pen.mode); break;
            case ByFill: if (brushHits(brush.style, x, y)) ras.put(x, y, brushRgb, pen.mode); break;
            }
        }
}

namespace {
// Paints a shape straight onto the picture by the rules a cover applies, for shapes whose
// pixels are each visited once (or sorted first): no grid the size of the shape's box.
class DirectPaint {
public:
    DirectPaint(QImage* image, const QRect& clip, const CanvasPen& pen, const CanvasBrush& brush)
        : ras_(image), left_(clip.left()), top_(clip.top()), right_(clip.right()), bottom_(clip.bottom()), penRgb_(rgbOf(pen.color)), brushRgb_(rgbOf(brush.color)), mode_(pen.mode),
          brush_(brush.style), opaqueGaps_(brush.style == BrushStyle::Solid)
    {
    }
    bool inside(int x, int y) const { return x >= left_ && x <= right_ && y >= top_ && y <= bottom_; }
    void apply(int x, int y, Coverage v)
    {
        if (!inside(x, y)) return;
        switch (v) {
        case NotCovered: break;
        case ByPen: ras_.put(x, y, penRgb_, mode_); break;
        case ByGap: if (opaqueGaps_) ras_.put(x, y, brushRgb_, mode_); break;
        case ByFill: if (brushHits(brush_, x, y)) ras_.put(x, y, brushRgb_, mode_); break;
        }
    }
    void fill(int y, int from, int to)  // inclusive
    {
        if (y < top_ || y > bottom_ || brush_ == BrushStyle::Clear) return;
        from = std::max(from, left_);
        to = std::min(to, right_);
        if (from > to) return;
        QRgb* row = &ras_.at(0, y);
        if (brush_ == BrushStyle::Solid && mode_ == PenMode::Copy) {
            std::fill(row + from, row + to + 1, kOpaque | brushRgb_);
            return;
        }
        for (int x = from; x <= to; ++x)
            if (brushHits(brush_, x, y)) row[x] = combine(mode_, row[x], brushRgb_);
    }

private:
    Raster ras_;
    int left_, top_, right_, bottom_;  // what a cover of the same shape would have held
    QRgb penRgb_, brushRgb_;
    PenMode mode_;
    BrushStyle brush_;
    bool opaqueGaps_;
};

// A pixel of an outline with its cover, packed so that sorting orders them by row, then
// column, then the strongest cover first. Only pixels next to the picture are kept, so the
// column (from -1) fits in 30 bits.
struct CoveredPixel {
    std::uint64_t key;
    CoveredPixel(int x, int y, Coverage v)
        : key((std::uint64_t(std::uint32_t(y) ^ 0x80000000u) << 32) | (std::uint64_t(std::uint32_t(x + 1)) << 2) |
              std::uint64_t(3 - int(v)))
    {
    }
    int x() const { return int(std::uint32_t(key) >> 2) - 1; }
    int y() const { return int(std::uint32_t(key >> 32) ^ 0x80000000u); }
    Coverage v() const { return Coverage(3 - int(key & 3)); }
    bool samePixel(const CoveredPixel& o) const { return (key >> 2) == (o.key >> 2); }
    bool operator<(const CoveredPixel& o) const { return key < o.key; }
};

// Scratch space of the ellipse, kept between calls so a redraw allocates nothing per shape.
struct EllipseScratch {
    std::vector<int> lo, hi;
    std::vector<QPoint> outline;
    std::vector<CoveredPixel> covered;
};
EllipseScratch& ellipseScratch()
{
    thread_local EllipseScratch s;
    return s;
}

bool nearBox(const Box& b) { return std::max({std::abs(b.l), std::abs(b.t), std::abs(b.r), std::abs(b.b)}) < kFar; }

// An ellipse's outline depends only on the size of its box, so small ones (handle dots, most
// shapes) are traced once per size: each row's outermost pixels and the outline pixels, both
// relative to the box's top-left corner.
struct EllipseStamp {
    std::vector<std::int16_t> lo, hi;  // per row of the box; lo > hi where the row is empty
    std::vector<std::pair<std::int16_t, std::int16_t>> outline;
};
constexpr int kStampSide = 64;
const EllipseStamp& ellipseStamp(int w, int h)  // w, h: the inclusive box's extent minus one
{
    thread_local std::vector<std::unique_ptr<EllipseStamp>> stamps(size_t(kStampSide + 1) * (kStampSide + 1));
    std::unique_ptr<EllipseStamp>& slot = stamps[size_t(h) * (kStampSide + 1) + size_t(w)];
    if (!slot) {
        slot = std::make_unique<EllipseStamp>();
        slot->lo.assign(size_t(h) + 1, INT16_MAX);
        slot->hi.assign(size_t(h) + 1, INT16_MIN);
        ellipsePixels(0, 0, w, h, [&](int x, int y) {
            if (y < 0 || y > h) return;
            slot->lo[size_t(y)] = std::int16_t(std::min<int>(slot->lo[size_t(y)], x));
            slot->hi[size_t(y)] = std::int16_t(std::max<int>(slot->hi[size_t(y)], x));
            slot->outline.emplace_back(std::int16_t(x), std::int16_t(y));
        });
    }
    return *slot;
}

// An ellipse copied in its colours: each row filled between its outermost outline pixels (one
// in from them under a pen), then the outline over it. Copying a colour twice is copying it
// once, so no pixel met twice needs sorting out. spanOf(y) gives a row's outermost pixels (the
// first above the second when the row has none); forEachOutline hands over the outline pixels.
template <class SpanOf, class ForEachOutline>
void copyEllipse(QImage* image, const QRect& clip, const CanvasPen& pen, const CanvasBrush& brush, int rowTop,
                 int rowBottom, SpanOf&& spanOf, ForEachOutline&& forEachOutline)
{
    DirectPaint d(image, clip, pen, brush);
    const int inset = pen.style == PenStyle::Clear ? 0 : 1;
    for (int y = rowTop; y <= rowBottom; ++y) {
        const auto [lo, hi] = spanOf(y);
        if (lo <= hi) d.fill(y, lo + inset, hi - inset);
    }
    if (!inset) return;
    Raster ras(image);
    const QRgb ink = kOpaque | rgbOf(pen.color);
    const int l = clip.left(), t = clip.top(), r = clip.right(), bottom = clip.bottom();
    forEachOutline([&](int x, int y) {
        if (x >= l && x <= r && y >= t && y <= bottom) ras.at(x, y) = ink;
    });
}
}  // namespace

void Canvas::moveTo(int x, int y) { pos_ = QPoint(x, y); }

void Canvas::lineTo(int x, int y)
{
    const QPoint from = pos_;
    pos_ = QPoint(x, y);
    if (pen.style == PenStyle::Clear || !prepare(image_)) return;
    if (thinPen(pen)) {
        // A line's pixels are all distinct: no cover is needed, each is combined once.
        Raster ras(image_);
        const QRgb penRgb = rgbOf(pen.color), brushRgb = rgbOf(brush.color);
        const bool opaqueGaps = brush.style == BrushStyle::Solid;
        // The pixels lie within the box of the two ends: a line wholly off the picture has none.
        if (std::max(from.x(), x) < 0 || std::min(from.x(), x) >= ras.w || std::max(from.y(), y) < 0 ||
            std::min(from.y(), y) >= ras.h)
            return;
        if (pen.style == PenStyle::Solid && pen.mode == PenMode::Copy) {
            const QRgb ink = kOpaque | penRgb;
            // A level or upright line is a run of pixels from its start up to, not including, its end.
            if (from.y() == y && from.x() != x) {
                const int lo = from.x() < x ? from.x() : x + 1, hi = from.x() < x ? x - 1 : from.x();
                if (y >= 0 && y < ras.h && std::max(lo, 0) <= std::min(hi, ras.w - 1))
                    std::fill(&ras.at(std::max(lo, 0), y), &ras.at(std::min(hi, ras.w - 1), y) + 1, ink);
                return;
            }
            if (from.x() == x && from.y() != y) {
                const int lo = from.y() < y ? from.y() : y + 1, hi = from.y() < y ? y - 1 : from.y();
                if (x >= 0 && x < ras.w)
                    for (int py = std::max(lo, 0); py <= std::min(hi, ras.h - 1); ++py) ras.at(x, py) = ink;
                return;
            }
            // A line's pixels lie within the box of its ends: with both ends on the picture
            // no pixel needs the bounds check.
            if (ras.inside(from.x(), from.y()) && ras.inside(x, y)) {
                bresenhamNear(from.x(), from.y(), x, y, [&](int px, int py) { ras.at(px, py) = ink; });
                return;
            }
            // The walk steps one way in x and one way in y, so once it is past the picture's
            // far edge in either, no later pixel lands on the picture.
            const bool right = from.x() < x, down = from.y() < y;
            bresenham(from.x(), from.y(), x, y, [&](int px, int py) {
                if (ras.inside(px, py)) {
                    ras.at(px, py) = ink;
                    return true;
                }
                return !((right ? px >= ras.w : px < 0) || (down ? py >= ras.h : py < 0));
            });
            return;
        }
        Dasher dash(pen.style);
        bresenham(from.x(), from.y(), x, y, [&](int px, int py) {
            if (dash.next()) ras.put(px, py, penRgb, pen.mode);
            else if (opaqueGaps) ras.put(px, py, brushRgb, pen.mode);
        });
        return;
    }
    // One stroke is convex: each row is a single run, so its pixels are combined once as they are.
    const Capsule cap(QPointF(from), QPointF(x, y), pen.width);
    Raster ras(image_);
    const QRgb penRgb = rgbOf(pen.color);
    const int y0 = std::max(cap.top(), 0), y1 = std::min(cap.bottom(), ras.h - 1);
    int l, r;
    for (int py = y0; py <= y1; ++py)
        if (cap.span(py, &l, &r))
            for (int px = std::max(l, 0); px <= std::min(r, ras.w - 1); ++px) ras.put(px, py, penRgb, pen.mode);
}

void Canvas::polyline(const QVector<QPoint>& points)
{
    if (points.isEmpty() || pen.style == PenStyle::Clear || !prepare(image_)) return;
    QVector<QPointF> fpts(points.begin(), points.end());
    Cover c(strokeBounds(fpts, pen.width), image_->rect());
    if (thinPen(pen)) thinPath(c, points, false, pen.style);
    else strokePath(c, fpts, false, pen.width);
    applyCover(image_, c, pen, brush);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (!prepare(image_)) return;
    Box b = normalised(x1, y1, x2, y2);
    if (b.r <= b.l || b.b <= b.t) return;
    const QRect clip = QRect(QPoint(b.l, b.t), QPoint(b.r - 1, b.b - 1))
                           .adjusted(-pen.width, -pen.width, pen.width, pen.width)
                           .intersected(image_->rect());
    if (clip.isEmpty()) return;
    const QVector<QPoint> corners{{b.l, b.t}, {b.r - 1, b.t}, {b.r - 1, b.b - 1}, {b.l, b.b - 1}};
    if (pen.style == PenStyle::Clear || (thinPen(pen) && nearBox(b) && b.r - b.l >= 2 && b.b - b.t >= 2)) {
        // Fill and outline meet nowhere and the four sides share no pixel: painted as walked.
        DirectPaint d(image_, clip, pen, brush);
        if (pen.style == PenStyle::Clear) {
            // Without an outline the filled box is one pixel smaller on the right and bottom.
            for (int y = std::max(b.t, clip.top()); y <= std::min(b.b - 2, clip.bottom()); ++y) d.fill(y, b.l, b.r - 2);
            return;
        }
        for (int y = std::max(b.t + 1, clip.top()); y <= std::min(b.b - 2, clip.bottom()); ++y) d.fill(y, b.l + 1, b.r - 2);
        thinPath(corners, true, pen.style, [&d](int x, int y, Coverage v) { d.apply(x, y, v); });
        return;
    }
    Cover c(clip, image_->rect());
    auto fillRows = [&](int top, int bottom, int left, int right) {  // inclusive, cut to the picture
        for (int y = std::max(top, c.box().top()); y <= std::min(bottom, c.box().bottom()); ++y) c.markSpan(y, left, right, ByFill);
    };
    if (thinPen(pen)) {
        fillRows(b.t + 1, b.b - 2, b.l + 1, b.r - 2);
        if (b.r - b.l == 1 && b.b - b.t == 1) c.mark(b.l, b.t, ByPen);
        else thinPath(c, corners, true, pen.style);
    } else {
        fillRows(b.t, b.b - 1, b.l, b.r - 1);
        strokePath(c, QVector<QPointF>(corners.begin(), corners.end()), true, pen.width);
    }
    applyCover(image_, c, pen, brush);
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    if (!prepare(image_)) return;
    Box b = normalised(x1, y1, x2, y2);
    if (pen.style == PenStyle::Clear) { --b.r; --b.b; }  // no outline: one pixel smaller, as a box
    if (b.r <= b.l || b.b <= b.t) return;
    const int xr = b.r - 1, yb = b.b - 1;  // the inclusive box
    const QRect clip = QRect(QPoint(b.l, b.t), QPoint(xr, yb))
                           .adjusted(-pen.width, -pen.width, pen.width, pen.width)
                           .intersected(image_->rect());
    if (clip.isEmpty()) return;
    const bool copies = pen.mode == PenMode::Copy && (pen.style == PenStyle::Solid || pen.style == PenStyle::Clear);
    if (copies && xr - b.l <= kStampSide && yb - b.t <= kStampSide && (thinPen(pen) || pen.style == PenStyle::Clear)) {
        // The same pixels as the traced path below, from the stamp of the box's size.
        const EllipseStamp& st = ellipseStamp(xr - b.l, yb - b.t);
        copyEllipse(
            image_, clip, pen, brush, std::max(b.t, clip.top()), std::min(yb, clip.bottom()),
            [&](int y) { return std::pair(b.l + st.lo[size_t(y - b.t)], b.l + st.hi[size_t(y - b.t)]); },
            [&](auto&& set) {
                for (const auto& [x, y] : st.outline) set(b.l + x, b.t + y);
            });
        return;
    }
    if (!huge(b) && (thinPen(pen) || pen.style == PenStyle::Clear)) {
        // The rows of the outline give the fill: everything between a row's outermost pixels.
        // Only the rows of the picture are kept; the outline is sorted by row so that every
        // pixel is painted once, the outline over the fill.
        EllipseScratch& s = ellipseScratch();
        const int rowTop = std::max(b.t, clip.top()), rowBottom = std::min(yb, clip.bottom());
        const size_t rows = rowTop <= rowBottom ? size_t(rowBottom - rowTop + 1) : 0;
        s.lo.assign(rows, INT32_MAX);
        s.hi.assign(rows, INT32_MIN);
        s.outline.clear();
        const int nearLeft = clip.left() - 1, nearRight = clip.right() + 1;
        const int nearTop = clip.top() - 1, nearBottom = clip.bottom() + 1;
        ellipsePixels(b.l, b.t, xr, yb, [&](int x, int y) {
            if (y < b.t || y > yb) return;
            if (y >= rowTop && y <= rowBottom) {
                const size_t i = size_t(y - rowTop);
                s.lo[i] = std::min(s.lo[i], x);
                s.hi[i] = std::max(s.hi[i], x);
            }
            if (x >= nearLeft && x <= nearRight && y >= nearTop && y <= nearBottom) s.outline.push_back(QPoint(x, y));
        });
        if (copies) {
            copyEllipse(
                image_, clip, pen, brush, rowTop, rowBottom,
                [&](int y) { return std::pair(s.lo[size_t(y - rowTop)], s.hi[size_t(y - rowTop)]); },
                [&](auto&& set) {
                    for (const QPoint& p : s.outline) set(p.x(), p.y());
                });
            return;
        }
        const Coverage edge = pen.style == PenStyle::Clear ? ByFill : ByPen;
        s.covered.clear();
        const auto keep = [&s](int x, int y, Coverage v) { s.covered.emplace_back(x, y, v); };
        if (edge == ByPen && pen.style != PenStyle::Solid)
            dashAlongCurve(s.outline, QPointF((b.l + xr) / 2.0, (b.t + yb) / 2.0), 0.0, pen.style, keep);
        else
            for (const QPoint& p : s.outline) keep(p.x(), p.y(), edge);
        // By row and column, the strongest cover of a pixel first.
        std::sort(s.covered.begin(), s.covered.end());
        DirectPaint d(image_, clip, pen, brush);
        size_t k = 0;
        const size_t n = s.covered.size();
        const auto outlinePixel = [&] {
            const CoveredPixel p = s.covered[k];
            d.apply(p.x(), p.y(), p.v());
            while (k < n && s.covered[k].samePixel(p)) ++k;
        };
        while (k < n && s.covered[k].y() < rowTop) outlinePixel();
        for (int y = rowTop; y <= rowBottom; ++y) {
            const size_t i = size_t(y - rowTop);
            const bool spans = s.lo[i] <= s.hi[i];
            int from = spans ? s.lo[i] + 1 : 1, to = spans ? s.hi[i] - 1 : 0;
            while (k < n && s.covered[k].y() == y) {
                const int x = s.covered[k].x();
                if (x >= from && x <= to) {
                    d.fill(y, from, x - 1);
                    from = x + 1;
                }
                outlinePixel();
            }
            d.fill(y, from, to);
        }
        while (k < s.covered.size()) outlinePixel();
        return;
    }
    Cover c(clip, image_->rect());
    const double cx = (b.l + xr) / 2.0, cy = (b.t + yb) / 2.0, rx = (xr - b.l) / 2.0, ry = (yb - b.t) / 2.0;
    const QRect fill = QRect(QPoint(b.l, b.t), QPoint(xr, yb)).intersected(c.box());
    for (int y = fill.top(); y <= fill.bottom(); ++y)
        for (int x = fill.left(); x <= fill.right(); ++x) {
            const double u = rx > 0 ? (x - cx) / rx : 0, v = ry > 0 ? (y - cy) / ry : 0;
            if (u * u + v * v <= 1.0) c.mark(x, y, ByFill);
        }
    if (pen.style != PenStyle::Clear) strokePath(c, ellipsePath(b.l, b.t, xr, yb, 0, 2 * std::numbers::pi), true, std::max(pen.width, 1));
    applyCover(image_, c, pen, brush);
}

void Canvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (pen.style == PenStyle::Clear || !prepare(image_)) return;
    const Box b = normalised(x1, y1, x2, y2);
    if (b.r <= b.l || b.b <= b.t) return;
    const int xr = b.r - 1, yb = b.b - 1;
    const double cx = (b.l + xr) / 2.0, cy = (b.t + yb) / 2.0;
    const double start = std::atan2(-(y3 - cy), x3 - cx), end = std::atan2(-(y4 - cy), x4 - cx);
    double sweep = std::fmod(end - start + 4 * std::numbers::pi, 2 * std::numbers::pi);
    if (sweep < 1e-12) sweep = 2 * std::numbers::pi;  // the same ray twice: the whole ellipse
    Cover c(QRect(QPoint(b.l, b.t), QPoint(xr, yb)).adjusted(-pen.width, -pen.width, pen.width, pen.width),
            image_->rect());
    if (c.empty()) return;
    if (thinPen(pen) && !huge(b)) {
        std::vector<QPoint> onArc;
        ellipsePixels(b.l, b.t, xr, yb, [&](int x, int y) {
            if (!c.box().contains(x, y)) return;
            const double a = std::fmod(std::atan2(-(y - cy), x - cx) - start + 4 * std::numbers::pi, 2 * std::numbers::pi);
            if (a <= sweep + 1e-9) onArc.push_back(QPoint(x, y));
        });
        dashAlongCurve(c, onArc, QPointF(cx, cy), start, pen.style);
    } else {
        // From ray angles to the ellipse's own parameter angles.
        const double rx = (xr - b.l) / 2.0, ry = (yb - b.t) / 2.0;
        const double t0 = std::atan2(rx * std::sin(start), ry * std::cos(start));
        double t1 = std::atan2(rx * std::sin(end), ry * std::cos(end));
        double tSweep = std::fmod(t1 - t0 + 4 * std::numbers::pi, 2 * std::numbers::pi);
        if (sweep >= 2 * std::numbers::pi) tSweep = 2 * std::numbers::pi;
        strokePath(c, ellipsePath(b.l, b.t, xr, yb, t0, tSweep), false, std::max(pen.width, 1));
    }
    applyCover(image_, c, pen, brush);
}

void Canvas::polygon(const QVector<QPoint>& points)
{
    if (points.isEmpty() || !prepare(image_)) return;
    QVector<QPointF> fpts(points.begin(), points.end());
    Cover c(strokeBounds(fpts, pen.width), image_->rect());
    if (c.empty()) return;
    fillPolygon(c, points);
    if (pen.style != PenStyle::Clear) {
        if (!thinPen(pen)) strokePath(c, fpts, true, pen.width);
        else if (std::all_of(points.begin(), points.end(), [&](const QPoint& p) { return p == points[0]; }))
            c.mark(points[0].x(), points[0].y(), ByPen);
        else thinPath(c, points, true, pen.style);
    }
    applyCover(image_, c, pen, brush);
}

void Canvas::fillRect(const QRect& r)
{
    if (brush.style == BrushStyle::Clear || !prepare(image_)) return;
    const QRect c = r.normalized().intersected(image_->rect());
    Raster ras(image_);
    const QRgb rgb = kOpaque | rgbOf(brush.color);
    for (int y = c.top(); y <= c.bottom(); ++y) {
        if (brush.style == BrushStyle::Solid) {
            std::fill(&ras.at(c.left(), y), &ras.at(c.left(), y) + c.width(), rgb);
            continue;
        }
        for (int x = c.left(); x <= c.right(); ++x)
            if (brushHits(brush.style, x, y)) ras.at(x, y) = rgb;
    }
}

void Canvas::frameRect(const QRect& r)
{
    if (brush.style == BrushStyle::Clear || !prepare(image_)) return;
    const QRect n = r.normalized();
    if (n.isEmpty()) return;
    Raster ras(image_);
    const QRgb rgb = kOpaque | rgbOf(brush.color);
    auto put = [&](int x, int y) { if (ras.inside(x, y)) ras.at(x, y) = rgb; };
    for (int x = n.left(); x <= n.right(); ++x) { put(x, n.top()); put(x, n.bottom()); }
    for (int y = n.top() + 1; y < n.bottom(); ++y) { put(n.left(), y); put(n.right(), y); }
}

static QString shownText(const CanvasFont& font, const QString& text)
{
    return isSymbolFont(font.name) ? symbolToGreek(text) : text;
}

namespace {
struct FontKey {
    QString name;
    int size;
    bool bold, italic, underline, strikeOut;
    explicit FontKey(const CanvasFont& f)
        : name(f.name), size(f.size), bold(f.bold), italic(f.italic), underline(f.underline), strikeOut(f.strikeOut)
    {
    }
    bool operator==(const FontKey&) const = default;
};
struct TextKey {
    FontKey font;
    QString text;
    bool operator==(const TextKey&) const = default;
};
struct TextKeyHash {
    size_t operator()(const TextKey& k) const
    {
        const FontKey& f = k.font;
        return qHashMulti(0, f.name, f.size, f.bold, f.italic, f.underline, f.strikeOut, k.text);
    }
};
// A text as the font draws it: its box and the pixels its glyphs cover, from its top-left corner.
// The pixels are one bit each over the box they lie in: a label takes some hundred bytes, so
// the cache holds the labels of a large drawing.
struct TextMask {
    int width = 0, height = 0;
    QRect inkBox;  // where the glyphs' pixels lie, from the text's top-left corner
    int stride = 0;  // bytes a row of `bits`; bit 0x80 is the leftmost pixel
    std::vector<uint8_t> bits;
    bool tooLarge = false;  // no mask kept: the caller draws just the part on the canvas
    const uint8_t* row(int by) const { return bits.data() + size_t(by) * size_t(stride); }
};
// Beyond this many pixels a text's mask is not built (a long text in a large font from a file).
constexpr qint64 kMaxTextMaskPixels = qint64(4) << 20;
}  // namespace

struct Canvas::TextCache {
    std::optional<FontKey> key;  // the face built last
    QFont font;
    LineMetrics metrics;
    std::optional<QFontMetrics> fontMetrics;
    // Room for the labels of a large drawing: a mask refused here is painted anew on every redraw.
    LruCache<TextKey, TextMask, TextKeyHash> masks{8u << 20};

    void use(const CanvasFont& f)
    {
        FontKey k(f);
        if (key && *key == k) return;
        font = f.toQFont();
        metrics = lineMetrics(font);
        fontMetrics.emplace(font);
        key = std::move(k);
    }
    const TextMask& mask(const CanvasFont& f, const QString& text)
    {
        TextKey k{FontKey(f), text};
        if (const TextMask* m = masks.find(k)) return *m;
        use(f);
        const QString shown = shownText(f, text);
        scratch = TextMask{};
        scratch.width = fontMetrics->horizontalAdvance(shown);
        scratch.height = metrics.height();
        const int margin = scratch.height;
        if ((qint64(scratch.width) + 2 * margin) * (qint64(scratch.height) + margin) > kMaxTextMaskPixels) {
            scratch.tooLarge = true;
            return scratch;
        }
        if (!shown.isEmpty()) {
            // Glyphs are drawn without antialiasing into a mask, with room for overhangs.
            QImage glyphs(scratch.width + 2 * margin, scratch.height + margin, QImage::Format_ARGB32_Premultiplied);
            glyphs.fill(Qt::transparent);
            {
                QPainter p(&glyphs);
                p.setRenderHint(QPainter::Antialiasing, false);
                p.setRenderHint(QPainter::TextAntialiasing, false);
                p.setFont(font);
                p.setPen(Qt::black);
                p.drawText(margin, metrics.ascent, shown);
            }
            const auto inked = [&](int gx, int gy) {
                return qAlpha(reinterpret_cast<const QRgb*>(glyphs.constScanLine(gy))[gx]) >= 128;
            };
            QRect box;
            for (int gy = 0; gy < glyphs.height(); ++gy)
                for (int gx = 0; gx < glyphs.width(); ++gx)
                    if (inked(gx, gy)) box |= QRect(gx, gy, 1, 1);
            if (!box.isEmpty()) {
                scratch.inkBox = box.translated(-margin, 0);
                scratch.stride = (box.width() + 7) / 8;
                scratch.bits.assign(size_t(scratch.stride) * size_t(box.height()), 0);
                for (int by = 0; by < box.height(); ++by)
                    for (int bx = 0; bx < box.width(); ++bx)
                        if (inked(box.left() + bx, box.top() + by))
                            scratch.bits[size_t(by) * size_t(scratch.stride) + size_t(bx >> 3)] |= uint8_t(0x80 >> (bx & 7));
            }
        }
        const size_t cost = scratch.bits.size() + size_t(text.size()) * 2 + 128;
        if (const TextMask* m = masks.insert(k, scratch, cost)) return *m;
        return scratch;
    }

private:
    TextMask scratch;  // a mask too large to keep
};

Canvas::TextCache& Canvas::textCache() const
{
    if (!textCache_) textCache_ = std::make_shared<TextCache>();
    return *textCache_;
}

void Canvas::beginPass() { textCache().masks.beginPass(); }

QSize Canvas::textExtent(const QString& text) const
{
    TextCache& cache = textCache();
    cache.use(font);
    return QSize(cache.fontMetrics->horizontalAdvance(shownText(font, text)), cache.metrics.height());
}

namespace {
// Texts this short and this near the picture are drawn whole, their masks kept for redraws.
constexpr qsizetype kWholeTextChars = 4096;
constexpr qint64 kNearPicture = qint64(1) << 24;

int clampToInt(qint64 v) { return int(std::clamp<qint64>(v, INT_MIN, INT_MAX)); }
}  // namespace

void Canvas::textOut(int x, int y, const QString& text)
{
    const qint64 X = x, Y = y;
    if (text.size() <= kWholeTextChars && std::abs(X) < kNearPicture && std::abs(Y) < kNearPicture) {
        const int w = paintText(x, y, text);
        pos_ = QPoint(x + w, y);  // the pen moves on to the end of the text
        return;
    }
    // Positions are worked out in 64 bits: a text placed near the integer limits is skipped,
    // not wrapped round onto the picture.
    TextCache& cache = textCache();
    cache.use(font);
    const QFontMetrics& fm = *cache.fontMetrics;
    const qint64 h = cache.metrics.height(), margin = h;  // glyphs may overhang their box by that
    const qint64 W = width(), H = height();
    const QString shown = shownText(font, text);
    const qsizetype n = shown.size();
    qsizetype from = 0, to = 0;
    qint64 skipped = 0, advance = 0;
    const bool rowsReach = Y + h + margin > 0 && Y < H;
    // No character is wider than a few of the face's widest; a text that ends left of the
    // picture even so is not walked through.
    const bool endsLeft = X + qint64(n) * (4 * qint64(fm.maxWidth()) + h) < -margin;
    if (rowsReach && !endsLeft && X <= W + margin) {
        const auto charLength = [&](qsizetype i) {
            return shown[i].isHighSurrogate() && i + 1 < n && shown[i + 1].isLowSurrogate() ? 2 : 1;
        };
        const auto charAdvance = [&](qsizetype i, int len) {
            return qint64(len == 1 ? fm.horizontalAdvance(shown[i]) : fm.horizontalAdvance(shown.mid(i, 2)));
        };
        qsizetype i = 0;
        // Characters that end left of the picture are passed over ...
        while (i < n) {
            const int len = charLength(i);
            const qint64 next = advance + charAdvance(i, len);
            if (X + next >= -margin) break;
            advance = next;
            i += len;
        }
        from = i;
        skipped = advance;
        // ... and those that start right of it are never reached.
        while (i < n && X + advance <= W + margin) {
            const int len = charLength(i);
            advance += charAdvance(i, len);
            i += len;
        }
        to = i;
    }
    int drawn = 0;
    if (to > from) drawn = paintText(clampToInt(X + skipped), y, text.mid(from, to - from));
    pos_ = QPoint(clampToInt(X + skipped + (to > from ? drawn : advance - skipped)), y);
}

int Canvas::paintText(int x, int y, const QString& text)
{
    const TextMask& mask = textCache().mask(font, text);
    const int w = mask.width, h = mask.height;
    if (prepare(image_)) {
        Raster ras(image_);
        if (brush.style == BrushStyle::Solid) {
            const QRgb bg = kOpaque | rgbOf(brush.color);
            const QRect box = QRect(x, y, w, h).intersected(image_->rect());
            for (int py = box.top(); py <= box.bottom(); ++py)
                for (int px = box.left(); px <= box.right(); ++px) ras.at(px, py) = bg;
        }
        const QRgb ink = kOpaque | rgbOf(font.color);
        if (mask.tooLarge) {
            // Only the part that lands on the canvas is drawn: a long text in a large font
            // from a file would otherwise ask for a mask of gigabytes.
            const TextCache& cache = textCache();
            const QString shown = shownText(font, text);
            const int margin = h;
            const QRect full(x - margin, y, w + 2 * margin, h + margin);
            const QRect visible = full.intersected(image_->rect());
            QImage glyphs;
            if (!visible.isEmpty()) glyphs = QImage(visible.size(), QImage::Format_ARGB32_Premultiplied);
            if (!glyphs.isNull()) {
                glyphs.fill(Qt::transparent);
                {
                    QPainter p(&glyphs);
                    p.setRenderHint(QPainter::Antialiasing, false);
                    p.setRenderHint(QPainter::TextAntialiasing, false);
                    p.setFont(cache.font);
                    p.setPen(Qt::black);
                    p.drawText(margin - (visible.left() - full.left()), cache.metrics.ascent - (visible.top() - full.top()), shown);
                }
                for (int gy = 0; gy < glyphs.height(); ++gy) {
                    const QRgb* row = reinterpret_cast<const QRgb*>(glyphs.constScanLine(gy));
                    for (int gx = 0; gx < glyphs.width(); ++gx)
                        if (qAlpha(row[gx]) >= 128) ras.at(visible.left() + gx, visible.top() + gy) = ink;
                }
            }
        } else {
            const int ox = x + mask.inkBox.left(), oy = y + mask.inkBox.top();
            const QRect box = mask.inkBox.translated(x, y).intersected(QRect(0, 0, ras.w, ras.h));
            // Columns of the mask that land on the canvas; empty bytes are passed over whole.
            const int first = box.left() - ox, last = box.right() - ox;
            for (int py = box.top(); py <= box.bottom(); ++py) {
                const uint8_t* bits = mask.row(py - oy);
                QRgb* out = &ras.at(0, py);
                for (int byte = first >> 3; byte <= last >> 3; ++byte) {
                    for (unsigned v = bits[byte]; v != 0; v &= v - 1) {
                        const int bx = byte * 8 + 7 - __builtin_ctz(v);  // the rightmost pixel left
                        if (bx >= first && bx <= last) out[ox + bx] = ink;
                    }
                }
            }
        }
    }
    return w;
}

void Canvas::floodFill(int x, int y, TColor color, FillStyle style)
{
    if (brush.style == BrushStyle::Clear || !prepare(image_)) return;
    Raster ras(image_);
    if (!ras.inside(x, y)) return;
    const QRgb target = rgbOf(color);
    auto fills = [&](int px, int py) {
        const bool same = (ras.at(px, py) & kRgb) == target;
        return style == FillStyle::Surface ? same : !same;
    };
    if (!fills(x, y)) return;
    // Find the whole area first, then paint it, so the brush colour cannot steer the search.
    std::vector<uint8_t> inArea(size_t(ras.w) * size_t(ras.h), 0);
    auto seen = [&](int px, int py) -> uint8_t& { return inArea[size_t(py) * size_t(ras.w) + size_t(px)]; };
    std::vector<QPoint> seeds{QPoint(x, y)};
    QRect bounds(x, y, 1, 1);
    while (!seeds.empty()) {
        const QPoint s = seeds.back();
        seeds.pop_back();
        if (seen(s.x(), s.y()) || !fills(s.x(), s.y())) continue;
        int l = s.x(), r = s.x();
        while (l > 0 && !seen(l - 1, s.y()) && fills(l - 1, s.y())) --l;
        while (r + 1 < ras.w && !seen(r + 1, s.y()) && fills(r + 1, s.y())) ++r;
        for (int px = l; px <= r; ++px) seen(px, s.y()) = 1;
        bounds |= QRect(QPoint(l, s.y()), QPoint(r, s.y()));
        for (int ny : {s.y() - 1, s.y() + 1}) {
            if (ny < 0 || ny >= ras.h) continue;
            bool inRun = false;
            for (int px = l; px <= r; ++px) {
                const bool open = !seen(px, ny) && fills(px, ny);
                if (open && !inRun) seeds.push_back(QPoint(px, ny));
                inRun = open;
            }
        }
    }
    const QRgb rgb = kOpaque | rgbOf(brush.color);
    for (int py = bounds.top(); py <= bounds.bottom(); ++py)
        for (int px = bounds.left(); px <= bounds.right(); ++px)
            if (seen(px, py) && brushHits(brush.style, px, py)) ras.at(px, py) = rgb;
}

TColor Canvas::pixel(int x, int y) const
{
    if (!image_ || !image_->rect().contains(x, y)) return -1;
    if (image_->depth() == 32) return fromRgb(reinterpret_cast<const QRgb*>(image_->constScanLine(y))[x]);
    return fromRgb(image_->pixel(x, y));
}

void Canvas::setPixel(int x, int y, TColor c)
{
    if (image_ && image_->rect().contains(x, y)) image_->setPixel(x, y, kOpaque | rgbOf(c));
}

void Canvas::draw(int x, int y, const QImage& picture)
{
    if (picture.isNull() || !prepare(image_)) return;
    const QImage src = picture.convertToFormat(QImage::Format_RGB32);
    const QRect target = QRect(QPoint(x, y), src.size()).intersected(image_->rect());
    if (target.isEmpty()) return;
    Raster ras(image_);
    for (int py = target.top(); py <= target.bottom(); ++py) {
        const QRgb* row = reinterpret_cast<const QRgb*>(src.constScanLine(py - y));
        for (int px = target.left(); px <= target.right(); ++px) ras.at(px, py) = kOpaque | row[px - x];
    }
}

void Canvas::stretchDraw(const QRect& r, const QImage& picture)
{
    if (picture.isNull() || r.width() <= 0 || r.height() <= 0 || !prepare(image_)) return;
    // Each target pixel takes one whole source pixel (no blending), as a bitmap stretch on the
    // desktop does; only the visible part of the target is visited.
    const QImage src = picture.convertToFormat(QImage::Format_RGB32);
    const QRect target = r.intersected(image_->rect());
    if (target.isEmpty()) return;
    Raster ras(image_);
    const long long sw = src.width(), sh = src.height(), tw = r.width(), th = r.height();
    // The source column of every target column, worked out once for all rows.
    std::vector<int> column(size_t(target.width()));
    for (int px = target.left(); px <= target.right(); ++px) column[size_t(px - target.left())] = int((px - r.x()) * sw / tw);
    for (int py = target.top(); py <= target.bottom(); ++py) {
        const QRgb* row = reinterpret_cast<const QRgb*>(src.constScanLine(int((py - r.y()) * sh / th)));
        QRgb* out = &ras.at(target.left(), py);
        for (size_t i = 0; i < column.size(); ++i) out[i] = kOpaque | row[column[i]];
    }
}
