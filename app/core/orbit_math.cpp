#include "app/core/orbit_math.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <numbers>

namespace orbit {
namespace {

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

const PlanetOrbit& planetOrbit(int planet) { return kOrbits[planet]; }

double stepAngle(int planet, double angle)
{
    angle -= kOrbits[planet].step;
    return angle < 0 ? 360.0 : angle;
}

QPoint planetCorner(int planet, double angle, int cx, int cy)
{
    const PlanetOrbit& p = kOrbits[planet];
    const double a = angle * std::numbers::pi / 180.0;
    return {int(std::trunc(std::cos(a) * (p.R + p.b))) + cx - p.o, int(std::trunc(std::sin(a) * (p.R - p.b))) + cy - p.o};
}

void twinkle(int& l1, int& l2)
{
    l1 += 15;
    l2 += 7;
    if (l1 > 255) l1 = 128;
    if (l2 > 255) l2 = 128;
}

int nextJupiterFrame(int frame) { return frame >= 25 ? 1 : frame + 1; }

QString jupiterPictureFor(int frame)
{
    // Counts 1, 4, 7 ... 22 turn the planet on to JP1 ... JP8; JP8 stays for 22 to 25.
    if (frame < 1 || frame > 22 || (frame - 1) % 3 != 0) return {};
    return QStringLiteral("CalcLibrary/JP%1.jpg").arg((frame - 1) / 3 + 1);
}

QImage shrinkFrame(const QImage& frame, QSize to)
{
    if (frame.isNull() || to.isEmpty()) return {};
    const QImage src = frame.format() == QImage::Format_RGB32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
    const int sw = src.width(), sh = src.height(), tw = to.width(), th = to.height();
    QImage out(to, QImage::Format_RGB32);
    // Column spans once; each target row sums its source rows column by column.
    std::vector<int> x0(size_t(tw) + 1);
    for (int x = 0; x <= tw; ++x) x0[size_t(x)] = int(qint64(x) * sw / tw);
    std::vector<uint32_t> sum(size_t(sw) * 3);
    for (int y = 0; y < th; ++y) {
        const int ya = int(qint64(y) * sh / th), yb = std::max(ya + 1, int(qint64(y + 1) * sh / th));
        std::fill(sum.begin(), sum.end(), 0u);
        for (int sy = ya; sy < yb; ++sy) {
            const QRgb* row = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
            uint32_t* s = sum.data();
            for (int sx = 0; sx < sw; ++sx, s += 3) {
                s[0] += qRed(row[sx]);
                s[1] += qGreen(row[sx]);
                s[2] += qBlue(row[sx]);
            }
        }
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        const uint32_t rows = uint32_t(yb - ya);
        for (int x = 0; x < tw; ++x) {
            const int xa = x0[size_t(x)], xb = std::max(xa + 1, x0[size_t(x) + 1]);
            uint32_t r = 0, g = 0, b = 0;
            for (int sx = xa; sx < xb; ++sx) {
                r += sum[size_t(sx) * 3];
                g += sum[size_t(sx) * 3 + 1];
                b += sum[size_t(sx) * 3 + 2];
            }
            const uint32_t n = rows * uint32_t(xb - xa);
            dst[x] = qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
        }
    }
    return out;
}

double PlanetRandom::next()
{
    // A 32-bit xorshift: small, fast and the same on every machine.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 4294967296.0;
}

}  // namespace orbit

QString dataPictureFile(int index)
{
    return (index >= 0 && index < DataPictureCount) ? QString::fromLatin1(orbit::kDataPictures[index]) : QString();
}
