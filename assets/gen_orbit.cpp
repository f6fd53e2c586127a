// The orbit animation's pictures: the star field behind the frames, Venus, Earth, Mars and
// eight rotation frames of Jupiter.
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <random>
#include <numbers>

#include "assets/common.h"

namespace {

QImage starField()
{
    // A 1000×1000 near-black base that everything after is painted over.
    QImage img = gen::canvas(1000, 1000, QColor(2, 3, 12));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A faint band of the galaxy across the field, then stars of several sizes.
    QLinearGradient band(0, 300, 1000, 700);
    band.setColorAt(0.0, QColor(0, 0, 0, 0));
    band.setColorAt(0.45, QColor(40, 36, 70, 70));
    band.setColorAt(0.55, QColor(50, 40, 80, 80));
    band.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(img.rect(), band);
    // A fixed seed gives the same stars on every run, so rebuilt pictures match.
    std::mt19937 rnd(7);
    std::uniform_real_distribution<double> pos(0, 1000), u(0, 1);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 900; ++i) {
        // Each star takes four draws in a fixed order (x, y, brightness, tint). Changing that
        // order or count moves every later star.
        const double x = pos(rnd), y = pos(rnd), b = u(rnd);
        // Brightness b in [0,1) maps grey to 90..254; for example b=0.5 gives 90+82 = 172.
        const int grey = 90 + int(b * 165);
        const double tint = u(rnd);
        QColor c(grey, grey, grey);
        // About 15% of stars get a warm tint (blue scaled to 0.7) and about 15% a cool one (red
        // scaled to 0.8). The rest stay grey.
        if (tint < 0.15) c = QColor(grey, grey * 0.85, grey * 0.7);
        else if (tint > 0.85) c = QColor(grey * 0.8, grey * 0.85, grey);
        p.setBrush(c);
        // Radius goes by brightness: above 0.97 gives 2.2 px (about 3% of stars), above 0.8 gives
        // 1.3 px, and all others 0.7 px, so the largest stars are also the brightest.
        const double r = b > 0.97 ? 2.2 : (b > 0.8 ? 1.3 : 0.7);
        p.drawEllipse(QPointF(x, y), r, r);
    }
    return img;
}

// A lit sphere: the base colour with its shading, markings painted by `surface` inside the disc.
template <class F>
QImage planet(int size, QColor base, F&& surface)
{
    // The disc is inset 6% on each side; for size 128 it starts at 7.68 px and is 112.64 px
    // across.
    QImage img = gen::canvas(size, size, QColor(0, 0, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(size * 0.06, size * 0.06, size * 0.88, size * 0.88);
    QPainterPath clip;
    clip.addEllipse(disc);
    // The clip keeps the base fill, the markings and the shading inside the round outline, even
    // where surface draws past the disc.
    p.setClipPath(clip);
    p.fillRect(disc, base);
    // surface runs after the base fill and before the shading, so its markings are shaded along
    // with the rest.
    surface(p, disc);
    // The highlight centre sits up and to the left by 22% of the disc, with a radius of 0.75 of
    // the width. It fades from white to clear at halfway, then darkens to alpha 200, so the
    // lower-right limb goes dark.
    QRadialGradient shade(disc.center() - QPointF(disc.width() * 0.22, disc.height() * 0.22), disc.width() * 0.75);
    shade.setColorAt(0.0, QColor(255, 255, 255, 70));
    shade.setColorAt(0.5, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(0, 0, 0, 200));
    p.fillRect(disc, shade);
    return img;
}

QImage venus()
{
    return planet(128, QColor(226, 196, 132), [](QPainter& p, const QRectF& d) {
        p.setPen(Qt::NoPen);
        // Seven translucent bands start at 12% of the height and are spaced 12% apart. Their x
        // start sits 10 px left of the disc and cycles by 0, 9 and 18 px with i%3, so the bands
        // are staggered.
        for (int i = 0; i < 7; ++i) {
            p.setBrush(QColor(245, 222, 170, 110));
            const double y = d.top() + d.height() * (0.12 + i * 0.12);
            p.drawEllipse(QRectF(d.left() - 10 + (i % 3) * 9, y, d.width() * 0.9, d.height() * 0.07));
        }
    });
}

QImage earth()
{
    return planet(128, QColor(30, 80, 170), [](QPainter& p, const QRectF& d) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(50, 130, 60));
        const QPointF o = d.topLeft();
        // s scales a 0..100 layout to the disc, so the land points below are percentages of the
        // disc width, measured from its top-left corner.
        const double s = d.width() / 100.0;
        auto land = [&](std::initializer_list<QPointF> pts) {
            QPolygonF poly;
            for (const QPointF& q : pts) poly << o + q * s;
            p.drawPolygon(poly);
        };
        land({{18, 22}, {40, 14}, {52, 26}, {44, 40}, {38, 58}, {28, 52}, {20, 38}});
        land({{56, 44}, {74, 40}, {82, 56}, {72, 80}, {60, 74}, {58, 60}});
        land({{62, 16}, {80, 20}, {86, 34}, {70, 32}});
        p.setBrush(QColor(240, 245, 250));
        // The polar caps reach past the disc (from −4% and to 104%), and the clip trims them to
        // the limb.
        p.drawEllipse(QRectF(o.x() + 30 * s, o.y() - 4 * s, 40 * s, 10 * s));
        p.drawEllipse(QRectF(o.x() + 28 * s, o.y() + 94 * s, 44 * s, 10 * s));
        // Half-transparent white cloud streaks lie over land and ocean alike.
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(QRectF(o.x() + 10 * s, o.y() + 62 * s, 30 * s, 7 * s));
        p.drawEllipse(QRectF(o.x() + 50 * s, o.y() + 28 * s, 26 * s, 6 * s));
    });
}

QImage mars()
{
    return planet(128, QColor(190, 80, 40), [](QPainter& p, const QRectF& d) {
        p.setPen(Qt::NoPen);
        const QPointF o = d.topLeft();
        // Uses the same percent layout as the Earth. The north cap starts 3% above the disc and is
        // cut by the clip.
        const double s = d.width() / 100.0;
        p.setBrush(QColor(120, 50, 30));
        p.drawEllipse(QRectF(o.x() + 20 * s, o.y() + 40 * s, 36 * s, 14 * s));
        p.drawEllipse(QRectF(o.x() + 55 * s, o.y() + 58 * s, 28 * s, 10 * s));
        p.drawEllipse(QRectF(o.x() + 40 * s, o.y() + 70 * s, 18 * s, 8 * s));
        p.setBrush(QColor(245, 240, 235));
        p.drawEllipse(QRectF(o.x() + 36 * s, o.y() - 3 * s, 28 * s, 10 * s));
    });
}

// Jupiter turned by `frame` eighths of its visible face: the bands stay, the Great Red Spot
// and the band knots travel from left to right and come round again.
QImage jupiter(int frame)
{
    return planet(160, QColor(214, 184, 140), [frame](QPainter& p, const QRectF& d) {
        p.setPen(Qt::NoPen);
        const double bandTops[] = {0.16, 0.30, 0.47, 0.62, 0.78};
        const QColor bandColours[] = {QColor(170, 120, 80), QColor(150, 100, 60), QColor(185, 140, 95),
                                      QColor(150, 105, 70), QColor(175, 130, 90)};
        // Five fixed bands, each 8% of the disc height at the listed tops. They do not depend on
        // frame, so they stay put while the features turn.
        for (int i = 0; i < 5; ++i)
            p.fillRect(QRectF(d.left(), d.top() + d.height() * bandTops[i], d.width(), d.height() * 0.08), bandColours[i]);
        // Frames 0..7 give turn = 0, 0.125, …, 0.875.
        const double turn = frame / 8.0;
        auto across = [&](double phase) {  // longitude on the visible face, -1..1; outside: hidden
            // A feature faces the viewer while cos(a) > 0, and its position is sin(a). For
            // example, turn 0.125 at phase 0 gives a = π/4 and sin ≈ 0.71, right of centre. Hidden
            // features return 2.0, which callers test against 1.5.
            const double a = std::fmod(phase + turn, 1.0) * 2 * std::numbers::pi;
            return std::cos(a) > 0 ? std::sin(a) : 2.0;
        };
        // The spot has phase 0, so in frame 0 it sits at the centre of the face.
        const double spot = across(0.0);
        if (spot < 1.5) {
            // The x offset reaches at most 0.42 of the width from the centre, inside the disc's
            // 0.5 radius.
            const double x = d.center().x() + spot * d.width() * 0.42;
            // The width narrows toward the limb as sqrt(1−spot²), but never below sqrt(0.15) ≈
            // 0.39 of full. At spot 0 it is 22% of the disc width.
            const double w = d.width() * 0.22 * std::sqrt(std::max(0.15, 1 - spot * spot));
            p.setBrush(QColor(190, 70, 40));
            p.drawEllipse(QRectF(x - w / 2, d.top() + d.height() * 0.60, w, d.height() * 0.11));
        }
        // Four knots a quarter turn apart, each offset 0.12 from the spot. Odd k sit on the lower
        // row at 40% of the height, even k at 26%.
        for (int k = 0; k < 4; ++k) {
            const double knot = across(0.25 * k + 0.12);
            if (knot > 1.5) continue;
            const double x = d.center().x() + knot * d.width() * 0.42;
            p.setBrush(QColor(250, 240, 225));
            // Knots stay a fixed 10×5 px and are not narrowed toward the edge like the spot.
            p.drawEllipse(QRectF(x - 5, d.top() + d.height() * (k % 2 ? 0.40 : 0.26), 10, 5));
        }
    });
}

bool paint(const QString& out)
{
    bool ok = gen::saveImage(out, "CalcLibrary/Space.jpg", starField());
    ok &= gen::saveImage(out, "CalcLibrary/Venus1.jpg", venus());
    ok &= gen::saveImage(out, "CalcLibrary/E1.jpg", earth());
    ok &= gen::saveImage(out, "CalcLibrary/mars.jpg", mars());
    // File numbers run 1..8 while frames run 0..7, so JP1 is the unturned view.
    for (int i = 1; i <= 8; ++i) ok &= gen::saveImage(out, QString("CalcLibrary/JP%1.jpg").arg(i), jupiter(i - 1));
    return ok;
}
}  // namespace

int main(int argc, char** argv) { return gen::run(argc, argv, paint); }
