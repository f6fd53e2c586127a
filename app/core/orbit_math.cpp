/*
 * Animation numbers for the solar-system view, plus an area-averaging image shrink. A caller steps
 * each planet's angle with stepAngle and places it with planetCorner; twinkle and Jupiter's
 * counter keep their state with the caller. FrameShrink precomputes which frame columns and rows
 * each shown pixel averages. shownPixelsOf maps a changed frame area to the shown pixels it
 * touches, and shrink rewrites only those pixels.
 */
#include "app/core/orbit_math.h"

#include "app/core/frame_shrink.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <numbers>

namespace orbit {
namespace {

// Indexed by Planet, so the rows must stay in enum order. Earth's orbit has a half-width of 250 +
// 158 = 408 and a half-height of 250 - 158 = 92.
const PlanetOrbit kOrbits[PlanetCount] = {
    {"Mercury", 6.7, 120, 90, 10, ""},
    {"Venus", 3.6, 188, 120, 10, "CalcLibrary/Venus1.jpg"},
    {"Earth", 2.6, 250, 158, 12, "CalcLibrary/E1.jpg"},
    {"Mars", 1.69, 320, 205, 10, "CalcLibrary/mars.jpg"},
    {"Jupiter", 0.5, 800, 525, 30, ""},
};

const char* const kDataPictures[DataPictureCount] = {
    "CalcLibrary/Fig11_12b.jpg", "CalcLibrary/Fig11_12c.jpg", "CalcLibrary/Fig11_12d.jpg", "CalcLibrary/Fig11_12e.jpg",
    "CalcLibrary/Fig11_12f.jpg", "CalcLibrary/Fig11_12g.jpg", "CalcLibrary/Fig11_12h.jpg", "CalcLibrary/Fig11_12k.jpg",
};
}  // namespace

// There is no range check, so planet must lie in 0..PlanetCount-1.
const PlanetOrbit& planetOrbit(int planet) { return kOrbits[planet]; }

double stepAngle(int planet, double angle)
{
    angle -= kOrbits[planet].step;
    // This is a reset, not a wrap. Mercury at 3.0 goes to -3.7 and so to 360. At 6.7 it lands on
    // exactly 0, which is not below 0, so it stays there for one frame.
    return angle < 0 ? 360.0 : angle;
}

QPoint planetCorner(int planet, double angle, int cx, int cy)
{
    const PlanetOrbit& p = kOrbits[planet];
    const double a = angle * std::numbers::pi / 180.0;
    // Each term is truncated before the centre is added. Earth at 0 degrees on centre (500, 500)
    // gives (408 + 500 - 12, 0 + 500 - 12) = (896, 488). At 90 degrees the cosine term truncates
    // to 0, giving (488, 580).
    return {int(std::trunc(std::cos(a) * (p.R + p.b))) + cx - p.o, int(std::trunc(std::sin(a) * (p.R - p.b))) + cy - p.o};
}

void twinkle(int& l1, int& l2)
{
    l1 += 15;
    l2 += 7;
    // Starting from 128, L1 cycles 128..248 and L2 cycles 128..254, each then dropping back to
    // 128.
    if (l1 > 255) l1 = 128;
    if (l2 > 255) l2 = 128;
}

int nextJupiterFrame(int frame) { return frame >= 25 ? 1 : frame + 1; }

QString jupiterPictureFor(int frame)
{
    // Counts 1, 4, 7 ... 22 turn the planet on to JP1 ... JP8; JP8 stays for 22 to 25.
    if (frame < 1 || frame > 22 || (frame - 1) % 3 != 0) return {};
    // For frame 10, (10 - 1) / 3 + 1 = 4, so the picture is JP4.
    return QStringLiteral("CalcLibrary/JP%1.jpg").arg((frame - 1) / 3 + 1);
}

QImage shrinkFrame(const QImage& frame, QSize to)
{
    if (frame.isNull() || to.isEmpty()) return {};
    QImage out(to, QImage::Format_RGB32);
    shrinkFrameArea(frame, out, frame.rect());
    return out;
}

void shrinkFrameArea(const QImage& frame, QImage& out, const QRect& area)
{
    if (frame.isNull() || out.isNull()) return;
    // FrameShrink::shrink does nothing unless the source is RGB32, hence the converted copy.
    const QImage src = frame.format() == QImage::Format_RGB32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
    const FrameShrink shrink(src.size(), out.size());
    shrink.shrink(src, out, shrink.shownPixelsOf(area));
}

FrameShrink::FrameShrink(QSize frame, QSize shown) : frame_(frame), shown_(shown)
{
    // The frame pixels a shown pixel averages: columns xa[x] up to xb[x], rows alike.
    const auto spans = [](int s, int t, std::vector<int>& a, std::vector<int>& b) {
        a.resize(size_t(std::max(0, t)));
        b.resize(size_t(std::max(0, t)));
        for (int i = 0; i < t; ++i) {
            // Shrinking 1000 to 400 gives shown pixel 0 columns 0..1 and pixel 1 columns 2..4.
            // When enlarging, the max keeps every span at least one frame pixel wide.
            a[size_t(i)] = int(qint64(i) * s / t);
            b[size_t(i)] = std::max(a[size_t(i)] + 1, int(qint64(i + 1) * s / t));
        }
    };
    spans(frame.width(), shown.width(), xa_, xb_);
    spans(frame.height(), shown.height(), ya_, yb_);
    // Holds red, green and blue running sums for each frame column.
    sum_.resize(size_t(std::max(0, frame.width())) * 3);
}

QRect FrameShrink::shownPixelsOf(const QRect& area) const
{
    const QRect changed = area.intersected(QRect(QPoint(0, 0), frame_));
    if (changed.isEmpty() || xa_.empty() || ya_.empty()) return {};
    // Only the shown pixels whose frame pixels meet the changed area.
    const auto first = [](const std::vector<int>& end, int from) {
        // Neither span vector ever decreases, so binary search is valid. With 1000 shown at 400,
        // frame columns 3..4 give first = 1 (the first span ending after column 3) and last = 1
        // (the last span starting at or before column 4).
        return int(std::upper_bound(end.begin(), end.end(), from) - end.begin());
    };
    const auto last = [](const std::vector<int>& start, int to) {
        return int(std::upper_bound(start.begin(), start.end(), to) - start.begin()) - 1;
    };
    const int tx0 = first(xb_, changed.left()), tx1 = std::min(shown_.width() - 1, last(xa_, changed.right()));
    const int ty0 = first(yb_, changed.top()), ty1 = std::min(shown_.height() - 1, last(ya_, changed.bottom()));
    if (tx0 > tx1 || ty0 > ty1) return {};
    return QRect(QPoint(tx0, ty0), QPoint(tx1, ty1));
}

void FrameShrink::shrink(const QImage& src, QImage& out, const QRect& pixels) const
{
    const QRect p = pixels.intersected(QRect(QPoint(0, 0), shown_));
    // On a size or format mismatch, out is left untouched. Pixels of out outside p are never
    // written, so an area update keeps the rest of the image.
    if (p.isEmpty() || src.size() != frame_ || out.size() != shown_ || src.format() != QImage::Format_RGB32) return;
    const int sw = frame_.width(), sh = frame_.height();
    const int tx0 = p.left(), tx1 = p.right(), ty0 = p.top(), ty1 = p.bottom();
    // Each shown row sums its frame rows column by column, over the columns it needs.
    const int sx0 = xa_[size_t(tx0)], sx1 = std::min(sw, xb_[size_t(tx1)]);
    for (int y = ty0; y <= ty1; ++y) {
        const int ra = ya_[size_t(y)], rb = std::min(sh, yb_[size_t(y)]);
        std::fill(sum_.begin() + sx0 * 3, sum_.begin() + sx1 * 3, 0u);
        for (int sy = ra; sy < rb; ++sy) {
            const QRgb* row = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
            uint32_t* s = sum_.data() + size_t(sx0) * 3;
            for (int sx = sx0; sx < sx1; ++sx, s += 3) {
                s[0] += qRed(row[sx]);
                s[1] += qGreen(row[sx]);
                s[2] += qBlue(row[sx]);
            }
        }
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        const uint32_t rows = uint32_t(std::max(1, yb_[size_t(y)] - ra));
        for (int x = tx0; x <= tx1; ++x) {
            const int a = xa_[size_t(x)], b = xb_[size_t(x)];
            uint32_t r = 0, g = 0, bl = 0;
            for (int sx = a; sx < std::min(b, sw); ++sx) {
                r += sum_[size_t(sx) * 3];
                g += sum_[size_t(sx) * 3 + 1];
                bl += sum_[size_t(sx) * 3 + 2];
            }
            const uint32_t n = rows * uint32_t(b - a);
            // This is a rounded mean. For example, 2 columns by 3 rows with a red total of 800
            // gives (800 + 3) / 6 = 133.
            dst[x] = qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((bl + n / 2) / n));
        }
    }
}

double PlanetRandom::next()
{
    // A 32-bit xorshift: small, fast and the same on every machine.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing by 2^32 keeps the result below 1. A non-zero state never becomes zero under these
    // shifts, so the sequence cannot stick.
    return state_ / 4294967296.0;
}

}  // namespace orbit

QString dataPictureFile(int index)
{
    // Any index outside 0..DataPictureCount-1 gives an empty string.
    return (index >= 0 && index < DataPictureCount) ? QString::fromLatin1(orbit::kDataPictures[index]) : QString();
}
