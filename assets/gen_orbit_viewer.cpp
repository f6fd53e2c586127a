// The picture viewer's two default pictures and the eight data pictures of the figure screen:
// labelled reference charts, each on a subject of its own.
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "assets/common.h"

namespace {
// Every chart is a square of this many pixels.
constexpr int kSize = 320;

// A chart: white paper, a title bar, then `body` paints below it.
template <class F>
QImage chart(const QString& title, QColor accent, F&& body)
{
    // Off-white paper with a 34 px title bar in the accent colour, the title centred in white.
    QImage img = gen::canvas(kSize, kSize, QColor(252, 252, 246));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(0, 0, kSize, 34, accent);
    p.setPen(Qt::white);
    p.setFont(QFont("Liberation Sans", 13, QFont::Bold));
    p.drawText(QRect(0, 0, kSize, 34), Qt::AlignCenter, title);
    // Each body starts from a black 2 px pen and a 10 pt font.
    p.setPen(QPen(Qt::black, 2));
    p.setFont(QFont("Liberation Sans", 10));
    body(p);
    return img;
}

// Text is placed by its baseline point, not in a box. Every call sets its own font, so a size from
// one label does not carry into the next.
void label(QPainter& p, double x, double y, const QString& text, int size = 10, bool bold = false)
{
    p.setFont(QFont("Liberation Sans", size, bold ? QFont::Bold : QFont::Normal));
    p.drawText(QPointF(x, y), text);
}

QImage rightTriangle()
{
    return chart("Right triangle ratios", QColor(30, 90, 160), [](QPainter& p) {
        // The right angle is at b. The adjacent side runs 220 px along the bottom and the opposite
        // side 170 px up the right.
        const QPointF a(50, 250), b(270, 250), c(270, 80);
        p.setBrush(QColor(210, 230, 250));
        p.drawPolygon(QPolygonF({a, b, c}));
        p.setBrush(Qt::NoBrush);
        // The right-angle marker is a 16 px square in the inside corner at b.
        p.drawRect(QRectF(254, 234, 16, 16));
        // Qt arc angles are in sixteenths of a degree. 37.7° is atan(170/220) ≈ 37.7°, the
        // triangle's angle at a, swept counter-clockwise from the bottom side.
        p.drawArc(QRectF(a.x() - 40, a.y() - 40, 80, 80), 0, int(37.7 * 16));
        label(p, 96, 242, "\u03b8", 14);
        label(p, 140, 272, "adjacent");
        label(p, 278, 170, "opp.");
        label(p, 110, 150, "hypotenuse");
        // The formula line is drawn in near-black instead of the chart's black 2 px pen.
        p.setPen(QColor(20, 20, 20));
        label(p, 30, 298, "sin \u03b8 = opp/hyp   cos \u03b8 = adj/hyp   tan \u03b8 = opp/adj", 9, true);
    });
}

QImage unitCircle()
{
    return chart("The unit circle", QColor(160, 60, 40), [](QPainter& p) {
        // With centre (160,180) and radius 110, the circle spans y 70..290, below the title bar.
        const QPointF o(160, 180);
        const double r = 110;
        p.setPen(QPen(QColor(120, 120, 120), 1));
        // Thin grey axes extend about 20 px past the circle on each side.
        p.drawLine(QPointF(30, o.y()), QPointF(290, o.y()));
        p.drawLine(QPointF(o.x(), 50), QPointF(o.x(), 310));
        p.setPen(QPen(QColor(160, 60, 40), 2));
        p.drawEllipse(o, r, r);
        p.setPen(Qt::black);
        // Twelve marks, one every 30°. y is subtracted because screen y grows downward, so angles
        // run counter-clockwise as in the usual drawing.
        for (int deg = 0; deg < 360; deg += 30) {
            const double a = deg * std::numbers::pi / 180;
            const QPointF q(o.x() + r * std::cos(a), o.y() - r * std::sin(a));
            p.setBrush(Qt::black);
            p.drawEllipse(q, 3, 3);
            // Each label sits 18 px beyond the circle, shifted 10 px left and 4 px down to roughly
            // centre the text on its direction.
            const QPointF t(o.x() + (r + 18) * std::cos(a) - 10, o.y() - (r + 18) * std::sin(a) + 4);
            label(p, t.x(), t.y(), QString::number(deg) + "\u00b0", 8);
        }
        // The sample angle θ is 50°: a radius out to the point, then a dashed drop to the x-axis
        // whose length r·sin θ ≈ 110·0.766 ≈ 84 px shows sin θ.
        const double a = 50 * std::numbers::pi / 180;
        const QPointF q(o.x() + r * std::cos(a), o.y() - r * std::sin(a));
        p.setPen(QPen(QColor(30, 90, 160), 2));
        p.drawLine(o, q);
        p.setPen(QPen(QColor(30, 140, 60), 2, Qt::DashLine));
        p.drawLine(q, QPointF(q.x(), o.y()));
        p.setPen(Qt::black);
        label(p, q.x() + 6, q.y() - 4, "(cos \u03b8, sin \u03b8)", 9, true);
    });
}

QImage areas()
{
    return chart("Areas of plane figures", QColor(40, 120, 70), [](QPainter& p) {
        // All four figures share this pale green fill and the black 2 px outline set by chart.
        p.setBrush(QColor(220, 240, 220));
        p.drawRect(QRectF(20, 55, 110, 70));
        label(p, 30, 145, "Rectangle  A = a b", 9, true);
        p.drawEllipse(QRectF(190, 50, 80, 80));
        label(p, 180, 145, "Circle  A = \u03c0 r\u00b2", 9, true);
        p.drawPolygon(QPolygonF({QPointF(20, 270), QPointF(130, 270), QPointF(60, 180)}));
        label(p, 20, 292, "Triangle  A = b h / 2", 9, true);
        // Trapezoid with a 120 px bottom, a 60 px top and a height of 80.
        p.drawPolygon(QPolygonF({QPointF(180, 270), QPointF(300, 270), QPointF(270, 190), QPointF(210, 190)}));
        label(p, 170, 292, "Trapezoid  A = (a+b) h / 2", 9, true);
    });
}

QImage solids()
{
    return chart("Volumes of solids", QColor(110, 60, 150), [](QPainter& p) {
        // Pale purple fill shared by the cube, cylinder and cone.
        p.setBrush(QColor(235, 225, 245));
        // Cube.
        p.drawRect(QRectF(25, 80, 70, 70));
        // Top and right faces use a fixed shift of 25 px right and 25 px up for the oblique depth.
        p.drawPolygon(QPolygonF({QPointF(25, 80), QPointF(50, 55), QPointF(120, 55), QPointF(95, 80)}));
        p.drawPolygon(QPolygonF({QPointF(95, 80), QPointF(120, 55), QPointF(120, 125), QPointF(95, 150)}));
        label(p, 30, 175, "Cube  V = a\u00b3", 9, true);
        // Cylinder.
        p.drawRect(QRectF(190, 70, 90, 80));
        p.drawEllipse(QRectF(190, 55, 90, 30));
        p.drawArc(QRectF(190, 135, 90, 30), 180 * 16, 180 * 16);
        label(p, 175, 185, "Cylinder  V = \u03c0 r\u00b2 h", 9, true);
        // Cone and sphere.
        p.drawPolygon(QPolygonF({QPointF(30, 290), QPointF(110, 290), QPointF(70, 205)}));
        // The base ellipse is drawn over the triangle, so its filled upper half hides the
        // triangle's base line.
        p.drawEllipse(QRectF(30, 280, 80, 20));
        label(p, 20, 312, "Cone  V = \u03c0 r\u00b2 h / 3", 9, true);
        // The gradient centre (220,240) lies up and to the left of the sphere centre (235,250),
        // which puts the highlight there.
        QRadialGradient g(QPointF(220, 240), 50);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(170, 140, 200));
        p.setBrush(g);
        p.drawEllipse(QPointF(235, 250), 42, 42);
        label(p, 180, 312, "Sphere  V = 4 \u03c0 r\u00b3 / 3", 9, true);
    });
}

QImage spectrum()
{
    return chart("Electromagnetic spectrum", QColor(60, 60, 60), [](QPainter& p) {
        // Seven bands, each 43 px wide from x=10, ending at x=311.
        const char* bands[] = {"Radio", "Micro", "IR", "Visible", "UV", "X-ray", "Gamma"};
        const QColor colours[] = {QColor(120, 80, 40), QColor(160, 100, 60), QColor(180, 40, 30), QColor(255, 255, 255),
                                  QColor(130, 60, 200), QColor(60, 90, 200), QColor(40, 40, 120)};
        for (int i = 0; i < 7; ++i) {
            p.setBrush(colours[i]);
            p.drawRect(QRectF(10 + i * 43, 70, 43, 60));
            label(p, 12 + i * 43, 150, bands[i], 8, true);
        }
        QLinearGradient rainbow(118, 0, 161, 0);
        const QColor hues[] = {Qt::red, QColor(255, 140, 0), Qt::yellow, Qt::green, Qt::blue, QColor(140, 0, 220)};
        // Six hue stops spaced evenly at 0, 0.2, …, 1.
        for (int i = 0; i < 6; ++i) rainbow.setColorAt(i / 5.0, hues[i]);
        // The rainbow box sits one pixel inside the Visible band (x 139..182, y 70..130), leaving
        // that band's black outline showing.
        p.fillRect(QRectF(140, 71, 42, 58), rainbow);
        p.setPen(QPen(QColor(30, 90, 160), 2));
        p.setBrush(Qt::NoBrush);
        QPainterPath wave;
        for (int x = 0; x <= 300; ++x) {
            // Frequency grows with x², so the wave tightens toward the short-wavelength end: f
            // rises from 0.02 at x=0 to 0.02+0.54 = 0.56 at x=300.
            const double f = 0.02 + x * x * 0.000006;
            const QPointF q(10 + x, 225 + 35 * std::sin(x * f));
            // The first point starts the path and each later point extends it.
            x == 0 ? wave.moveTo(q) : wave.lineTo(q);
        }
        p.drawPath(wave);
        p.setPen(Qt::black);
        label(p, 10, 292, "long wavelength", 9);
        label(p, 200, 292, "short wavelength", 9);
        label(p, 70, 312, "c = \u03bb f = 299 792 458 m/s", 9, true);
    });
}

QImage projectile()
{
    return chart("Projectile motion", QColor(180, 110, 20), [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(20, 270, 305, 270);
        p.drawLine(30, 280, 30, 50);
        p.setPen(QPen(QColor(180, 110, 20), 3));
        QPainterPath path;
        for (int i = 0; i <= 100; ++i) {
            const double t = i / 100.0;
            // Parabola over t in [0,1]: x runs from 30 to 290 and the height is 640·t(1−t),
            // peaking at t=0.5 with 160 px, at (160,110).
            const QPointF q(30 + 260 * t, 270 - 640 * t * (1 - t));
            i == 0 ? path.moveTo(q) : path.lineTo(q);
        }
        p.drawPath(path);
        p.setPen(QPen(QColor(30, 90, 160), 2));
        // The launch-velocity line rises 111 px over 45 px, matching the curve's starting slope of
        // 640/260 ≈ 2.46.
        p.drawLine(QPointF(30, 270), QPointF(75, 159));
        // A horizontal stroke through the apex at y=110 marks zero vertical speed at the top.
        p.drawLine(QPointF(135, 110), QPointF(185, 110));
        p.setPen(Qt::black);
        label(p, 62, 200, "v\u2080", 11, true);
        label(p, 192, 114, "top: v\u1d67 = 0", 9);
        label(p, 150, 290, "range R = v\u2080\u00b2 sin 2\u03b8 / g", 9, true);
        label(p, 40, 312, "height H = v\u2080\u00b2 sin\u00b2\u03b8 / 2g", 9, true);
    });
}

QImage lens()
{
    return chart("Converging lens", QColor(20, 120, 140), [](QPainter& p) {
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.drawLine(10, 180, 310, 180);
        p.setBrush(QColor(200, 235, 245));
        p.setPen(QPen(QColor(20, 120, 140), 2));
        // A thin 20×220 ellipse centred on x=160 and on the axis at y=180.
        p.drawEllipse(QRectF(150, 70, 20, 220));
        p.setPen(QPen(Qt::black, 3));
        // Upright object arrow at x=60, 60 px tall from the axis, with two short head strokes.
        p.drawLine(60, 180, 60, 120);
        p.drawLine(60, 120, 54, 130);
        p.drawLine(60, 120, 66, 130);
        p.setPen(QPen(QColor(200, 40, 40), 2));
        // The first ray runs parallel to the axis until it reaches the lens.
        p.drawLine(QPointF(60, 120), QPointF(160, 120));
        // Object 100 from the lens, focal length 50: the image stands inverted 100 behind it.
        p.drawLine(QPointF(160, 120), QPointF(280, 264));
        // This ray passes straight through the lens centre (160,180) with slope 0.6. The first ray
        // bends through F at (210,180) with slope 1.2, so both cross at (260,240), the tip of the
        // inverted image.
        p.drawLine(QPointF(60, 120), QPointF(280, 252));
        p.setPen(QPen(Qt::black, 3));
        // The image arrow points down from the axis at x=260 to y=240, as tall as the object.
        p.drawLine(260, 180, 260, 240);
        p.drawLine(260, 240, 254, 230);
        p.drawLine(260, 240, 266, 230);
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        // The focal points sit 50 px on each side of the lens, at x=110 and x=210.
        p.drawEllipse(QPointF(110, 180), 3, 3);
        p.drawEllipse(QPointF(210, 180), 3, 3);
        label(p, 104, 200, "F", 10, true);
        label(p, 206, 170, "F", 10, true);
        label(p, 40, 110, "object", 9);
        label(p, 240, 262, "image", 9);
        label(p, 60, 305, "1/f = 1/d\u2092 + 1/d\u1d62", 11, true);
    });
}

QImage pendulum()
{
    return chart("Simple pendulum", QColor(140, 40, 90), [](QPainter& p) {
        // Ceiling bar. The pivot is at its bottom edge, centred on x=160.
        p.fillRect(QRectF(80, 50, 160, 8), QColor(90, 90, 90));
        const QPointF pivot(160, 58);
        p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
        p.drawLine(pivot, QPointF(160, 250));
        const double a = 25 * std::numbers::pi / 180;
        // The bob hangs 180 px along the string at 25° to the right: about (236,221).
        const QPointF bob(pivot.x() + 180 * std::sin(a), pivot.y() + 180 * std::cos(a));
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(pivot, bob);
        p.setBrush(QColor(140, 40, 90));
        p.drawEllipse(bob, 16, 16);
        p.setBrush(Qt::NoBrush);
        // The arc starts at −90° (straight down) and spans 25° counter-clockwise, which on screen
        // swings right, up to the string.
        p.drawArc(QRectF(pivot.x() - 60, pivot.y() - 60, 120, 120), -90 * 16, 25 * 16);
        p.setPen(Qt::black);
        label(p, 168, 140, "\u03b8", 12);
        label(p, 208, 138, "L", 12, true);
        label(p, 60, 292, "T = 2\u03c0 \u221a(L / g)", 12, true);
        label(p, 40, 312, "period for small swings", 9);
    });
}

// The viewer's pictures: a landscape with the program's name, and a plainer one beside the
// program for when the library copy is missing.
QImage viewerPicture(bool library)
{
    // 640×480. The sky gradient covers the top 300 rows; the mountains and ground fill the rest.
    QImage img = gen::canvas(640, 480, QColor(120, 180, 235));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 300);
    // library picks a blue sky with green ground; otherwise the colours are warm orange with brown
    // ground.
    sky.setColorAt(0, library ? QColor(60, 120, 210) : QColor(230, 140, 80));
    sky.setColorAt(1, library ? QColor(170, 210, 245) : QColor(250, 220, 150));
    p.fillRect(0, 0, 640, 300, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(library ? QColor(255, 235, 120) : QColor(255, 200, 90));
    p.drawEllipse(QPointF(510, 95), 45, 45);
    p.setBrush(QColor(90, 110, 130));
    // The mountain polygon closes along both bottom corners, so it fills down to the bottom edge.
    // The ground drawn after it covers everything from y=330.
    p.drawPolygon(QPolygonF({QPointF(0, 320), QPointF(160, 140), QPointF(300, 310), QPointF(420, 180), QPointF(640, 330),
                             QPointF(640, 480), QPointF(0, 480)}));
    p.setBrush(library ? QColor(70, 150, 70) : QColor(150, 130, 60));
    p.drawRect(0, 330, 640, 150);
    p.setPen(Qt::white);
    p.setFont(QFont("Liberation Sans", 30, QFont::Bold));
    p.drawText(QRect(0, 360, 640, 60), Qt::AlignCenter, "Picture viewer");
    p.setFont(QFont("Liberation Sans", 15));
    p.drawText(QRect(0, 415, 640, 40), Qt::AlignCenter,
               library ? "Ostrel Calculator - Load Image to show your own" : "Ostrel Calculator");
    return img;
}

bool paint(const QString& out)
{
    // The library picture goes under CalcLibrary/ and the plain one at the output root.
    bool ok = gen::saveImage(out, "CalcLibrary/Viewer.jpg", viewerPicture(true));
    ok &= gen::saveImage(out, "Viewer.jpg", viewerPicture(false));
    // Each file name is paired with its painting function. A function runs only when the loop
    // reaches its entry, just before that file is saved.
    const struct { const char* file; QImage (*painter)(); } data[] = {
        {"Fig11_12b.jpg", rightTriangle}, {"Fig11_12c.jpg", unitCircle}, {"Fig11_12d.jpg", areas},
        {"Fig11_12e.jpg", solids},        {"Fig11_12f.jpg", spectrum},   {"Fig11_12g.jpg", projectile},
        {"Fig11_12h.jpg", lens},          {"Fig11_12k.jpg", pendulum},
    };
    // Each name gets the CalcLibrary/ prefix. ok stays false once any save fails.
    for (const auto& d : data) ok &= gen::saveImage(out, QString("CalcLibrary/") + d.file, d.painter());
    return ok;
}
}  // namespace

int main(int argc, char** argv) { return gen::run(argc, argv, paint); }
