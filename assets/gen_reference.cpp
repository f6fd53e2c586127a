// Reference pictures for CalcLibrary/: one small labelled diagram per reference entry that
// has a picture (the Earth's radii, the planets' distances, the Sun, the Moon, the galaxy).
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "assets/common.h"

namespace {
constexpr int kSize = 320;
// The sky gradient runs from kSpaceTop at the top to kSpaceBottom at the bottom.
const QColor kSpaceTop(8, 14, 42), kSpaceBottom(2, 4, 14);
// Shared red for arrows and yellow for captions and labels.
const QColor kArrow(255, 80, 60), kLabel(255, 230, 120);

// A dark sky with a fixed scatter of stars, so the pictures repeat exactly from build to build.
QImage sky()
{
    QImage img = gen::canvas(kSize, kSize, kSpaceBottom);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, kSize);
    g.setColorAt(0, kSpaceTop);
    g.setColorAt(1, kSpaceBottom);
    p.fillRect(img.rect(), g);
    quint32 seed = 12345;
    // A linear congruential step from a fixed seed that returns 15 bits (0..32767), so the star
    // scatter is identical on every run.
    auto next = [&seed] { seed = seed * 1103515245u + 12345u; return (seed >> 16) & 0x7FFF; };
    for (int i = 0; i < 90; ++i) {
        // Three draws per star, in the order x, y, brightness. Brightness falls in 110..249, and
        // each of the 90 stars is a single pixel.
        const int x = int(next() % kSize), y = int(next() % kSize), b = 110 + int(next() % 140);
        p.setPen(QColor(b, b, b));
        p.drawPoint(x, y);
    }
    return img;
}

// The entry's caption and value in a band along the top.
void caption(QPainter& p, const QString& title, const QString& value)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    // A translucent black band 58 px tall across the top holds both caption lines.
    p.drawRect(0, 0, kSize, 58);
    p.setPen(Qt::white);
    p.setFont(QFont("Liberation Sans", 15, QFont::Bold));
    // Title in 15 pt bold white in rows 4..32; value in 12 pt yellow in rows 30..54.
    p.drawText(QRect(0, 4, kSize, 28), Qt::AlignCenter, title);
    p.setPen(kLabel);
    p.setFont(QFont("Liberation Sans", 12));
    p.drawText(QRect(0, 30, kSize, 24), Qt::AlignCenter, value);
}

// Text is placed by its baseline and is always bold.
void label(QPainter& p, QPointF at, const QString& text, QColor colour = Qt::white, int size = 10)
{
    p.setPen(colour);
    p.setFont(QFont("Liberation Sans", size, QFont::Bold));
    p.drawText(at, text);
}

// A line with a filled head at `to` (and at `from` when both ends are wanted).
void arrow(QPainter& p, QPointF from, QPointF to, bool bothEnds = false, QColor colour = kArrow)
{
    p.setPen(QPen(colour, 2.5));
    p.drawLine(from, to);
    auto head = [&](QPointF tip, QPointF tail) {
        // a is the direction from tail to tip. The two back corners lie 12 px behind the tip at
        // ±0.4 rad (about 23°) on either side of the line.
        const double a = std::atan2(tip.y() - tail.y(), tip.x() - tail.x());
        QPolygonF h;
        h << tip << tip - QPointF(12 * std::cos(a - 0.4), 12 * std::sin(a - 0.4))
          << tip - QPointF(12 * std::cos(a + 0.4), 12 * std::sin(a + 0.4));
        // After an arrow the painter is left with no pen and a brush in the arrow colour, so later
        // drawing must set its own pen.
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(h);
    };
    head(to, from);
    // The second head points back at from, making a double-headed arrow.
    if (bothEnds) head(from, to);
}

// An arc arrow around a centre, from angle a0 to a1 (degrees, counter-clockwise on screen).
void arcArrow(QPainter& p, QPointF c, double rx, double ry, double a0, double a1, QColor colour = kArrow)
{
    QPainterPath path;
    // Forty straight segments approximate the arc. Angles are interpolated linearly, so a1 < a0
    // draws clockwise and a sweep may pass 360°.
    const int steps = 40;
    for (int i = 0; i <= steps; ++i) {
        const double a = (a0 + (a1 - a0) * i / steps) * std::numbers::pi / 180;
        // y is subtracted so positive angles turn counter-clockwise on screen; separate rx and ry
        // allow elliptical arcs.
        const QPointF pt(c.x() + rx * std::cos(a), c.y() - ry * std::sin(a));
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 2.5));
    p.drawPath(path);
    // The head is a short arrow from 4° before a1 to a1, so it follows the arc's tangent. The sign
    // picks "before" for either direction: a0=110, a1=160 gives b=156°.
    const double a = a1 * std::numbers::pi / 180, b = (a1 - 4 * (a1 > a0 ? 1 : -1)) * std::numbers::pi / 180;
    arrow(p, QPointF(c.x() + rx * std::cos(b), c.y() - ry * std::sin(b)),
          QPointF(c.x() + rx * std::cos(a), c.y() - ry * std::sin(a)), false, colour);
}

// The Earth: ocean, a few continents, an equator, clipped to its ellipse.
void earth(QPainter& p, QPointF c, double rx, double ry)
{
    // The highlight is offset up and to the left by 35% of each radius.
    QRadialGradient g(c - QPointF(rx * 0.35, ry * 0.35), rx * 1.3);
    g.setColorAt(0, QColor(90, 160, 255));
    g.setColorAt(1, QColor(10, 50, 140));
    p.setPen(QPen(QColor(150, 200, 255), 1.5));
    p.setBrush(g);
    // The outline and ocean are drawn first, without a clip.
    p.drawEllipse(c, rx, ry);
    // save and restore keep the clip only for the land and ice caps. The equator is drawn after
    // restore, without it.
    p.save();
    QPainterPath clip;
    clip.addEllipse(c, rx, ry);
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 150, 70));
    p.drawEllipse(c + QPointF(-rx * 0.45, -ry * 0.35), rx * 0.35, ry * 0.25);
    p.drawEllipse(c + QPointF(-rx * 0.30, ry * 0.30), rx * 0.18, ry * 0.35);
    p.drawEllipse(c + QPointF(rx * 0.35, -ry * 0.20), rx * 0.40, ry * 0.22);
    p.drawEllipse(c + QPointF(rx * 0.50, ry * 0.35), rx * 0.20, ry * 0.15);
    p.setBrush(QColor(235, 245, 255));
    // The ice caps are centred on the top and bottom of the ellipse, and the clip leaves only
    // their inner halves.
    p.drawEllipse(c + QPointF(0, -ry), rx * 0.45, ry * 0.12);
    p.drawEllipse(c + QPointF(0, ry), rx * 0.45, ry * 0.12);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 140), 1, Qt::DashLine));
    p.drawLine(QPointF(c.x() - rx, c.y()), QPointF(c.x() + rx, c.y()));
}

void sun(QPainter& p, QPointF c, double r)
{
    // The gradient reaches 1.6·r. It is solid out to stop 0.55 (0.88·r), then a translucent glow
    // fades to clear at the edge, so the drawn ellipse is larger than the bright disc.
    QRadialGradient g(c, r * 1.6);
    g.setColorAt(0, QColor(255, 250, 200));
    g.setColorAt(0.55, QColor(255, 190, 40));
    g.setColorAt(0.62, QColor(255, 140, 20, 120));
    g.setColorAt(1, QColor(255, 100, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r * 1.6, r * 1.6);
}

void moon(QPainter& p, QPointF c, double r)
{
    // The highlight is offset up and to the left by 30% of the radius.
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    g.setColorAt(0, QColor(225, 225, 220));
    g.setColorAt(1, QColor(110, 110, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(120, 120, 118));
    // Craters are given as offsets and sizes relative to r, so they scale with the moon.
    for (auto [dx, dy, s] : {std::tuple{-0.4, -0.3, 0.18}, {0.3, -0.4, 0.12}, {0.2, 0.3, 0.22}, {-0.35, 0.35, 0.1}, {0.5, 0.05, 0.08}})
        p.drawEllipse(c + QPointF(dx * r, dy * r), s * r, s * r);
}

QImage earthRadius(const QString& title, const QString& value, double angleDeg, const QString& what)
{
    QImage img = sky();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(160, 190);
    // Together with the comment, rx and ry make the equatorial radius 110 px and the polar radius
    // 100 px.
    const double rx = 110, ry = 100;  // the flattening drawn larger than life so it shows
    earth(p, c, rx, ry);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1, Qt::DashLine));
    // The dashed axis extends 14 px past each pole.
    p.drawLine(QPointF(c.x(), c.y() - ry - 14), QPointF(c.x(), c.y() + ry + 14));
    label(p, QPointF(c.x() + 6, c.y() - ry - 4), "N");
    label(p, QPointF(c.x() + 6, c.y() + ry + 14), "S");
    const double a = angleDeg * std::numbers::pi / 180;
    // The tip lies on the ellipse at angleDeg: 90 gives the pole (160,90), 0 the equator
    // (270,190), and 45 about (237.8,119.3).
    const QPointF tip(c.x() + rx * std::cos(a), c.y() - ry * std::sin(a));
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 3.5, 3.5);
    arrow(p, c, tip);
    label(p, QPointF(18, 308), what, kLabel, 11);
    // The caption is drawn last, so its band lies over the stars and anything that reaches the
    // top.
    caption(p, title, value);
    return img;
}

// The Sun at the left edge, the nine orbits as arcs, one planet marked with its distance.
QImage planetDistance(int planet, const QString& title, const QString& value)
{
    struct Body { const char* name; QColor colour; double r; };
    // Indexed by planet, 0 for Mercury through 8 for Pluto, in the same order as au. A value
    // outside 0..8 highlights no planet.
    const Body bodies[9] = {{"Mercury", QColor(170, 160, 150), 3},  {"Venus", QColor(230, 200, 120), 4.5},
                            {"Earth", QColor(70, 140, 255), 4.5},   {"Mars", QColor(220, 90, 50), 4},
                            {"Jupiter", QColor(220, 170, 120), 9},  {"Saturn", QColor(230, 210, 140), 8},
                            {"Uranus", QColor(150, 220, 230), 6},   {"Neptune", QColor(80, 110, 230), 6},
                            {"Pluto", QColor(200, 180, 160), 2.5}};
    QImage img = sky();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The Sun's centre is off the left edge at x=−30, so only part of its glow shows.
    const QPointF s(-30, 200);
    sun(p, s, 40);
    // Orbit radii on a square-root scale so the inner and outer planets both fit.
    const double au[9] = {0.387, 0.723, 1.0, 1.524, 5.203, 9.539, 19.18, 30.06, 39.44};
    // Radius is 55 + 280·sqrt(au/39.44). The Earth gets 55 + 280·0.159 ≈ 99.6 and Pluto 335, which
    // reaches x=305 from the Sun's centre.
    auto radius = [&](int i) { return 55 + 280 * std::sqrt(au[i] / au[8]); };
    for (int i = 0; i < 9; ++i) {
        const double r = radius(i);
        p.setBrush(Qt::NoBrush);
        // The chosen orbit is drawn brighter and thicker than the others.
        p.setPen(QPen(i == planet ? QColor(255, 255, 255, 220) : QColor(120, 140, 190, 120), i == planet ? 1.8 : 1));
        p.drawEllipse(s, r, r);
    }
    for (int i = 0; i < 9; ++i) {
        // The chosen planet sits at 0°, level with the Sun's centre at y=200. The others sit at
        // 18−5i degrees, from 18° for Mercury down to −22° for Pluto, spread along a diagonal.
        const double r = radius(i), a = (i == planet ? 0.0 : 18.0 - 5 * i) * std::numbers::pi / 180;
        const QPointF at(s.x() + r * std::cos(a), s.y() - r * std::sin(a));
        p.setPen(Qt::NoPen);
        p.setBrush(bodies[i].colour);
        p.drawEllipse(at, bodies[i].r, bodies[i].r);
        // Index 5 also gets a ring, twice the body's radius wide and 0.6 of it tall.
        if (i == 5) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(240, 225, 170), 1.5));
            p.drawEllipse(at, bodies[i].r * 2, bodies[i].r * 0.6);
        }
        if (i == planet) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Qt::white, 1.5));
            p.drawEllipse(at, bodies[i].r + 5, bodies[i].r + 5);
            // The distance arrow runs along y=262 from x=12 to the planet's x. A dotted line drops
            // to it from just below the marker circle.
            arrow(p, QPointF(12, 262), QPointF(at.x(), 262), false);
            p.setPen(QPen(QColor(255, 255, 255, 150), 1, Qt::DotLine));
            p.drawLine(at + QPointF(0, bodies[i].r + 5), QPointF(at.x(), 262));
            // The name is placed 30 px left of the planet but held within x 14..240, so it stays
            // on the picture.
            const double lx = qBound(14.0, at.x() - 30, 240.0);
            label(p, QPointF(lx, 284), bodies[i].name, bodies[i].colour, 12);
        }
    }
    label(p, QPointF(12, 308), "Mean distance from the Sun", kLabel, 11);
    caption(p, title, value);
    return img;
}

QImage sunRadius()
{
    QImage img = sky();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(160, 190);
    // Radius 80 is the solid disc the arrow measures; the glow extends to 128 px.
    sun(p, c, 80);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 3.5, 3.5);
    // The arrow is exactly 80 px long, matching the r passed to sun.
    arrow(p, c, QPointF(c.x() + 80, c.y()), false, QColor(40, 40, 200));
    label(p, QPointF(c.x() + 10, c.y() - 8), "r", QColor(40, 40, 200), 14);
    // The Earth to the same scale: a dot of a hundred-and-ninth of the Sun's radius.
    p.setBrush(QColor(70, 140, 255));
    p.drawEllipse(QPointF(290, 290), 1.5, 1.5);
    label(p, QPointF(220, 308), "Earth to scale", QColor(150, 190, 255), 9);
    caption(p, "Sun's radius", "695,990,000 meters");
    return img;
}

QImage moonRadius()
{
    QImage img = sky();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(160, 190);
    // The Moon has radius 95. The arrow at −0.6 rad (about −34°) points down-right, because
    // subtracting the sine of a negative angle moves it down.
    moon(p, c, 95);
    p.setBrush(Qt::white);
    // moon left the pen off, so the centre dot is a fill only.
    p.drawEllipse(c, 3.5, 3.5);
    arrow(p, c, QPointF(c.x() + 95 * std::cos(-0.6), c.y() - 95 * std::sin(-0.6)));
    label(p, QPointF(18, 308), "Radius of the Moon", kLabel, 11);
    caption(p, "Moon radius", "1,738,000 meters");
    return img;
}

QImage moonDistance()
{
    QImage img = sky();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The Earth at x=60 and the Moon at x=272 are 212 px apart, which is also the radius of the
    // dashed orbit drawn around the Earth.
    const QPointF e(60, 190), m(272, 190);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 160, 200, 140), 1, Qt::DashLine));
    p.drawEllipse(e, 212, 212);
    earth(p, e, 34, 34);
    moon(p, m, 10);
    // A double-headed distance arrow along y=272, below both bodies.
    arrow(p, QPointF(e.x(), 272), QPointF(m.x(), 272), true);
    label(p, QPointF(40, 190 + 52), "Earth");
    label(p, QPointF(256, 190 + 28), "Moon");
    label(p, QPointF(18, 308), "Mean Earth-Moon distance", kLabel, 11);
    caption(p, "Moon distance", "380,000,000 meters");
    return img;
}

QImage earthOrbit()
{
    QImage img = sky();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF s(160, 190);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 170, 230), 1.3));
    p.drawEllipse(s, 105, 105);
    sun(p, s, 22);
    // y is added here, so +π/4 puts the Earth below and to the right of the Sun on the 105 px
    // orbit, at about (234.2,264.2).
    const QPointF e(s.x() + 105 * std::cos(std::numbers::pi / 4), s.y() + 105 * std::sin(std::numbers::pi / 4));
    earth(p, e, 10, 10);
    // Velocity along the orbit's tangent, counter-clockwise.
    arrow(p, e, e + QPointF(55, -55));
    label(p, e + QPointF(48, -30), "v", kArrow, 14);
    // An arc arrow outside the orbit at radius 125, from 110° to 160°, shows the counter-clockwise
    // travel on the upper-left side.
    arcArrow(p, s, 125, 125, 110, 160, QColor(150, 200, 255));
    label(p, QPointF(18, 308), "Mean orbit velocity of the Earth", kLabel, 11);
    caption(p, "Earth Orb velocity", "29,770.897 meters per second");
    return img;
}

QImage earthSpin()
{
    QImage img = sky();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(160, 185);
    earth(p, c, 95, 95);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1, Qt::DashLine));
    p.drawLine(QPointF(c.x(), c.y() - 120), QPointF(c.x(), c.y() + 120));
    // A flat 36×10 arc centred 104 px above the centre, near the north pole. It sweeps from 210°
    // to 500°, 290° in all, passing 360° because angles are interpolated without wrapping.
    arcArrow(p, QPointF(c.x(), c.y() - 104), 36, 10, 210, 500, QColor(255, 240, 120));
    // The equator point moving towards the viewer's right.
    p.setBrush(QColor(255, 240, 120));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(c.x(), c.y()), 4, 4);
    // The arrow runs 80 px right from the centre point.
    arrow(p, QPointF(c.x(), c.y()), QPointF(c.x() + 80, c.y()));
    label(p, QPointF(c.x() + 62, c.y() + 20), "v", kArrow, 14);
    label(p, QPointF(18, 308), "Equatorial spin rate", kLabel, 11);
    caption(p, "Earth equ spin", "462.9 meters per second");
    return img;
}

QImage earthCircumference()
{
    QImage img = sky();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(160, 190);
    earth(p, c, 95, 95);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 200, 60), 4));
    // A yellow equator ellipse, 95×22, is drawn over the globe. The arc arrow outside it, at
    // 112×30, runs from 200° to 340° along its lower, front side.
    p.drawEllipse(c, 95, 22);
    arcArrow(p, c, 112, 30, 200, 340, QColor(255, 200, 60));
    label(p, QPointF(120, 300), "C = 2 \u03C0 r", QColor(255, 200, 60), 13);
    caption(p, "Earth circumferen", "40,002,924.26 meters");
    return img;
}

QImage sunRadiation()
{
    QImage img = sky();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(160, 190);
    // Sixteen rays, one every π/8 (22.5°).
    for (int i = 0; i < 16; ++i) {
        const double a = i * std::numbers::pi / 8;
        QPainterPath wave;
        for (int k = 0; k <= 30; ++k) {
            // Each ray has 31 points from 62 to 146 px out (62+30·2.8), offset sideways along the
            // perpendicular by 5·sin(0.9k).
            const double d = 62 + k * 2.8, w = 5 * std::sin(k * 0.9);
            const QPointF pt(c.x() + d * std::cos(a) - w * std::sin(a), c.y() + d * std::sin(a) + w * std::cos(a));
            k == 0 ? wave.moveTo(pt) : wave.lineTo(pt);
        }
        p.setBrush(Qt::NoBrush);
        // The green channel alternates between 210 and 150 from ray to ray.
        p.setPen(QPen(QColor(255, 210 - (i % 2) * 60, 60), 2));
        p.drawPath(wave);
    }
    // The Sun is drawn after the waves, so its 1.6·45 = 72 px glow covers their inner ends at 62
    // px.
    sun(p, c, 45);
    label(p, QPointF(18, 308), "Energy radiated every second", kLabel, 11);
    caption(p, "Sun's radiation", "3.92E+26 watts");
    return img;
}

// A spiral galaxy seen face-on: two arms of dots.
void galaxy(QPainter& p, QPointF c, double scale, double squash)
{
    quint32 seed = 777;
    // Its own fixed seed and the same step as sky, scaled to 0..1.
    auto next = [&seed] { seed = seed * 1103515245u + 12345u; return double((seed >> 16) & 0x7FFF) / 32767.0; };
    p.setPen(Qt::NoPen);
    for (int arm = 0; arm < 2; ++arm)
        for (int i = 0; i < 260; ++i) {
            // t sweeps 0 to 3.2π (1.6 turns). r grows linearly from 0.12·scale to almost
            // 1.12·scale, with ±6 px of jitter.
            const double t = i / 260.0 * 3.2 * std::numbers::pi, r = scale * (0.12 + t / (3.2 * std::numbers::pi)) + (next() - 0.5) * 12;
            // The second arm is offset by π; the angle jitter is ±0.15 rad.
            const double a = t + arm * std::numbers::pi + (next() - 0.5) * 0.3;
            // Each dot makes four draws in a fixed order (r jitter, angle jitter, brightness,
            // blue), so changing that order moves every later dot.
            const int b = 150 + int(next() * 100);
            p.setBrush(QColor(b, b, 255 - int(next() * 60)));
            // squash scales only y: 1.0 is face-on and 0.45 a tilted view.
            p.drawEllipse(QPointF(c.x() + r * std::cos(a), c.y() + squash * r * std::sin(a)), 1.2, 1.2);
        }
    QRadialGradient core(c, scale * 0.25);
    core.setColorAt(0, QColor(255, 245, 210));
    core.setColorAt(1, QColor(255, 220, 150, 0));
    p.setBrush(core);
    // The core glow has radius 0.25·scale and is squashed like the arms.
    p.drawEllipse(c, scale * 0.25, scale * 0.25 * squash);
}

QImage galacticVelocity()
{
    QImage img = sky();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(130, 200);
    // A tilted galaxy at (130,200), scale 90, with the motion arrow going 150 px right and 90 px
    // up.
    galaxy(p, c, 90, 0.45);
    arrow(p, c, c + QPointF(150, -90));
    label(p, c + QPointF(95, -90), "600 km/s", kArrow, 12);
    label(p, QPointF(18, 308), "Local group galactic velocity", kLabel, 11);
    caption(p, "Galactic velocity 600km/s", "600,780.729 meters per sec");
    return img;
}

QImage galacticSpin()
{
    QImage img = sky();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(160, 190);
    galaxy(p, c, 110, 1.0);
    // Two arc arrows on opposite sides. Each runs from a larger angle to a smaller one (120→60,
    // 300→240), so both point clockwise on screen.
    arcArrow(p, c, 130, 110, 120, 60, QColor(120, 220, 255));
    arcArrow(p, c, 130, 110, 300, 240, QColor(120, 220, 255));
    // The Sun about two thirds of the way out, moving along the rotation.
    const QPointF s(c.x() + 75, c.y() + 30);
    p.setBrush(QColor(255, 230, 80));
    p.setPen(QPen(Qt::white, 1));
    p.drawEllipse(s, 4.5, 4.5);
    label(p, s + QPointF(8, 16), "Sun", QColor(255, 230, 80));
    arrow(p, s, s + QPointF(22, -55));
    label(p, QPointF(18, 308), "Galactic spin velocity", kLabel, 11);
    caption(p, "Galactic spin vel 225km/s", "225,000 m/s");
    return img;
}

bool paint(const QString& out)
{
    struct Planet { const char* file; const char* title; const char* value; };
    // Entry i is passed as planet index i, so the order must match bodies and au in
    // planetDistance: PL1 marks Mercury and PL9 Pluto.
    const Planet planets[9] = {
        {"PL1.jpg", "Mercury distance", "57,900,000,000 meters"},  {"PL2.jpg", "Venus distance", "108,200,000,000 meters"},
        {"PL3.jpg", "Earth solar Radius", "149,597,870,691 meters"}, {"PL4.jpg", "Mars distance", "227,900,000,000 meters"},
        {"PL5.jpg", "Jupiter distance", "778,300,000,000 meters"}, {"PL6.jpg", "Saturn distance", "1,427,000,000,000 meters"},
        {"PL7.jpg", "Uranus distance", "2,869,600,000,000 meters"}, {"PL8.jpg", "Neptune distance", "4,496,600,000,000 meters"},
        {"PL9.jpg", "Pluto distance", "5,900,000,000,000 meters"}};
    bool ok = true;
    // save adds the CalcLibrary/ prefix and folds each result into ok.
    auto save = [&](const char* file, const QImage& img) { ok &= gen::saveImage(out, QString("CalcLibrary/") + file, img); };
    // Angle 90 aims the radius at the pole, 0 at the equator, and 45 between them.
    save("EarthP.jpg", earthRadius("Earth polar radius", "6,356,800 meters", 90, "Radius at the poles"));
    save("EarthE.jpg", earthRadius("Earth equat radius", "6,378,100 meters", 0, "Radius at the equator"));
    save("EarthA.jpg", earthRadius("Earth's Avg radius", "6,375,401.7863 meters", 45, "Average radius"));
    save("PLSun.jpg", sunRadius());
    save("PL0.jpg", moonRadius());
    save("PL10.jpg", moonDistance());
    for (int i = 0; i < 9; ++i) save(planets[i].file, planetDistance(i, planets[i].title, planets[i].value));
    save("EarthO.jpg", earthOrbit());
    save("EarthR.jpg", earthSpin());
    save("EarthC.jpg", earthCircumference());
    save("PLSun1.jpg", sunRadiation());
    save("PLGVel.jpg", galacticVelocity());
    save("PLGSpin.jpg", galacticSpin());
    return ok;
}
}  // namespace

int main(int argc, char** argv) { return gen::run(argc, argv, paint); }
