// Converter pictures: the thirteen category buttons, the Exit button and the About logo.
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "assets/common.h"

namespace {

// A small icon for each category in a 19 by 19 box at (x, y).
void drawIcon(QPainter& p, const QString& name, QRectF r)
{
    // save and restore keep the antialiasing, pen and brush set here from reaching the caption
    // that buttonPicture draws afterwards.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = r.center();
    QPen pen(QColor(20, 40, 110), 1.6);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Each category name picks one drawing; a name not listed draws nothing, which is why the Exit
    // button is given drawDoor instead.
    if (name == "Temperature") {
        p.setBrush(QColor(220, 40, 40));
        // Thermometer: a red bulb at the bottom, a white rounded tube above it, and a red column
        // filling part of the tube.
        p.drawEllipse(QPointF(c.x(), r.bottom() - 4), 3.5, 3.5);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(c.x() - 2, r.top() + 1, 4, r.height() - 8), 2, 2);
        p.fillRect(QRectF(c.x() - 1, r.top() + 8, 2, r.height() - 12), QColor(220, 40, 40));
    } else if (name == "Area") {
        p.setBrush(QColor(120, 200, 120));
        p.drawRect(r.adjusted(3, 3, -3, -3));
        p.drawLine(r.topLeft() + QPointF(3, 1), r.topRight() + QPointF(-3, 1));
    } else if (name == "Mass") {
        p.setBrush(QColor(90, 90, 100));
        QPainterPath w;
        w.moveTo(r.left() + 5, r.top() + 6);
        w.lineTo(r.right() - 5, r.top() + 6);
        w.lineTo(r.right() - 1, r.bottom() - 1);
        w.lineTo(r.left() + 1, r.bottom() - 1);
        w.closeSubpath();
        p.drawPath(w);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(c.x(), r.top() + 4), 2.5, 2.5);
    } else if (name == "Distance") {
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(QRectF(r.left(), c.y() - 3, r.width(), 7));
        // Five tick marks 3.2 pixels apart along the top half of the ruler bar.
        for (int i = 1; i < 6; ++i) p.drawLine(QPointF(r.left() + i * 3.2, c.y() - 3), QPointF(r.left() + i * 3.2, c.y()));
    } else if (name == "Volume") {
        p.setBrush(QColor(110, 170, 230));
        p.drawRect(QRectF(r.left() + 2, r.top() + 6, 11, 11));
        // A cube made of a front square plus a top and a side parallelogram.
        QPolygonF top({{r.left() + 2, r.top() + 6}, {r.left() + 6, r.top() + 2}, {r.left() + 17, r.top() + 2}, {r.left() + 13, r.top() + 6}});
        p.drawPolygon(top);
        QPolygonF side({{r.left() + 13, r.top() + 6}, {r.left() + 17, r.top() + 2}, {r.left() + 17, r.top() + 13}, {r.left() + 13, r.top() + 17}});
        p.drawPolygon(side);
    } else if (name == "Velocity") {
        // The rectangle reaches below the box, and QPainter angles are in sixteenths of a degree,
        // so 0 to 180*16 draws the upper half of a dial.
        p.drawArc(r.adjusted(1, 3, -1, 11), 0, 180 * 16);
        p.drawLine(QPointF(c.x(), c.y() + 4), QPointF(r.right() - 3, r.top() + 5));
        p.setBrush(QColor(20, 40, 110));
        p.drawEllipse(QPointF(c.x(), c.y() + 4), 2, 2);
    } else if (name == "Power") {
        p.setBrush(QColor(250, 210, 40));
        QPolygonF bolt({{c.x() + 2, r.top()}, {r.left() + 3, c.y() + 1}, {c.x(), c.y() + 1}, {c.x() - 2, r.bottom()}, {r.right() - 3, c.y() - 2}, {c.x() + 1, c.y() - 2}});
        p.drawPolygon(bolt);
    } else if (name == "Pressure") {
        p.setBrush(Qt::white);
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
        p.drawLine(c, QPointF(r.right() - 4, r.top() + 5));
        // Five dots at radius 6.5 on angles 0.8π to 2.2π in steps of 0.35π: 144°, 207°, 270°, 333°
        // and 36°.
        for (int k = 0; k < 5; ++k) {
            const double a = std::numbers::pi * (0.8 + k * 0.35);
            p.drawPoint(QPointF(c.x() + 6.5 * std::cos(a), c.y() + 6.5 * std::sin(a)));
        }
    } else if (name == "Energy") {
        p.setBrush(QColor(250, 130, 30));
        QPainterPath flame;
        flame.moveTo(c.x(), r.top());
        // Two cubic curves, one down each side, form the flame.
        flame.cubicTo(r.right() + 2, c.y(), r.right() - 2, r.bottom(), c.x(), r.bottom());
        flame.cubicTo(r.left() + 2, r.bottom(), r.left() - 2, c.y(), c.x(), r.top());
        p.drawPath(flame);
    } else if (name == "Density") {
        p.setBrush(QColor(70, 120, 200));
        // A 3 by 3 grid of dots 5.5 pixels apart.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) p.drawEllipse(QPointF(r.left() + 4 + i * 5.5, r.top() + 4 + j * 5.5), 2.2, 2.2);
    } else if (name == "Time") {
        p.setBrush(Qt::white);
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
        p.drawLine(c, QPointF(c.x(), r.top() + 4));
        p.drawLine(c, QPointF(r.right() - 5, c.y()));
    } else if (name == "Angles") {
        p.drawLine(QPointF(r.left() + 1, r.bottom() - 2), QPointF(r.right() - 1, r.bottom() - 2));
        p.drawLine(QPointF(r.left() + 1, r.bottom() - 2), QPointF(r.right() - 3, r.top() + 2));
        // An arc of 40 degrees from the base line, marking the angle between the two strokes.
        p.drawArc(QRectF(r.left() - 7, r.bottom() - 12, 20, 20), 0, 40 * 16);
    } else if (name == "Force") {
        p.setBrush(QColor(200, 50, 50));
        QPolygonF arrow({{r.left(), c.y() - 2}, {c.x() + 2, c.y() - 2}, {c.x() + 2, c.y() - 6}, {r.right(), c.y()}, {c.x() + 2, c.y() + 6}, {c.x() + 2, c.y() + 2}, {r.left(), c.y() + 2}});
        p.drawPolygon(arrow);
    }
    p.restore();
}

// Draws a 111-pixel-wide button whose gradient covers the flat canvas fill. The icon's 19-pixel
// box is centred vertically, with its top at 2 for height 23 and 3 for height 25. The caption
// starts at x 28.
QImage buttonPicture(const QString& caption, int height, void (*icon)(QPainter&, const QString&, QRectF))
{
    QImage img = gen::canvas(111, height, QColor(236, 236, 236));
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, QColor(250, 250, 252));
    g.setColorAt(1, QColor(205, 212, 225));
    p.fillRect(img.rect(), g);
    // The caption is passed to the icon callback so drawIcon can choose its drawing by name.
    icon(p, caption, QRectF(4, (height - 19) / 2.0, 19, 19));
    p.setPen(QColor(10, 20, 70));
    p.setFont(QFont("Liberation Sans", 9, QFont::Bold));
    p.drawText(QRect(28, 0, 111 - 30, height), Qt::AlignVCenter | Qt::AlignLeft, caption);
    p.end();
    return img;
}

// Ignores the name; it always draws a brown door with a yellow knob.
void drawDoor(QPainter& p, const QString&, QRectF r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 40, 10), 1.4));
    p.setBrush(QColor(160, 100, 40));
    p.drawRect(QRectF(r.left() + 3, r.top(), 12, r.height()));
    p.setBrush(QColor(250, 210, 60));
    p.drawEllipse(QPointF(r.left() + 12, r.center().y() + 1), 1.4, 1.4);
    p.restore();
}

// ok is combined with &=, so every file is still attempted after a failure, and the result is
// false if any write failed.
bool paint(const QString& out)
{
    bool ok = true;
    const char* names[] = {"Temperature", "Area", "Mass", "Distance", "Volume", "Velocity", "Power",
                           "Pressure", "Energy", "Density", "Time", "Angles", "Force"};
    // Each name gives its file and a 23-pixel-high button, e.g. "Temperature" becomes
    // BmpFiles/ConvTemperature.bmp; the Exit button below is 25 pixels high.
    for (const char* n : names) ok &= gen::saveImage(out, QString("BmpFiles/Conv%1.bmp").arg(n), buttonPicture(n, 23, drawIcon));
    ok &= gen::saveImage(out, "BmpFiles/ConvExit.bmp", buttonPicture("Exit", 25, drawDoor));

    // The About logo: a scale of units over a night-blue ground.
    QImage logo = gen::canvas(250, 220, QColor(10, 20, 60));
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient rg(QPointF(125, 110), 150);
    rg.setColorAt(0, QColor(40, 80, 170));
    rg.setColorAt(1, QColor(8, 14, 45));
    p.fillRect(logo.rect(), rg);
    p.setPen(QPen(QColor(250, 210, 70), 3));
    // The rectangle at (35, 60) with size 180 puts the circle's centre at (125, 150) and its
    // radius at 90; the arc spans 20° to 160°.
    p.drawArc(QRectF(35, 60, 180, 180), 20 * 16, 140 * 16);
    // Eleven ticks every 14° from 20° to 160°, from radius 90 in to 78. The sine is negated
    // because y grows downwards.
    for (int k = 0; k <= 10; ++k) {
        const double a = std::numbers::pi * (20 + k * 14) / 180.0;
        const QPointF o(125, 150);
        p.drawLine(o + QPointF(90 * std::cos(a), -90 * std::sin(a)), o + QPointF(78 * std::cos(a), -78 * std::sin(a)));
    }
    p.setPen(QPen(Qt::white, 3));
    // The needle runs from the dial centre at (125, 150) up to the right.
    p.drawLine(QPointF(125, 150), QPointF(170, 85));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(125, 150), 6, 6);
    p.setPen(QColor(200, 220, 255));
    p.setFont(QFont("Liberation Sans", 14, QFont::Bold));
    p.drawText(QRect(0, 150, 250, 30), Qt::AlignCenter, "m  ft  kg  lb  J");
    p.end();
    // The ".jpg" name sends the logo through the JPEG path.
    ok &= gen::saveImage(out, "BmpFiles/ConvLogo.jpg", logo);
    return ok;
}

}  // namespace

int main(int argc, char** argv) { return gen::run(argc, argv, paint); }
