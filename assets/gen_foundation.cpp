// Start-up pictures: the splash and start picture, the default thumbnail, the pointer glyph.
#include "assets/common.h"

static bool paint(const QString& out)
{
    bool ok = true;
    {
        QImage img = gen::canvas(345, 328, QColor(12, 18, 40));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, 328);
        g.setColorAt(0, QColor(20, 30, 70));
        g.setColorAt(1, QColor(5, 8, 20));
        p.fillRect(img.rect(), g);
        p.setPen(QPen(QColor(90, 140, 220), 2));
        for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(172, 150), 40.0 + i * 22, 18.0 + i * 10);
        p.setBrush(QColor(255, 200, 60));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(172, 150), 16, 16);
        p.setPen(Qt::white);
        QFont f("Liberation Sans", 26, QFont::Bold);
        p.setFont(f);
        p.drawText(QRect(0, 230, 345, 40), Qt::AlignCenter, "Ostrel Calculator");
        p.setFont(QFont("Liberation Sans", 11));
        p.setPen(QColor(180, 200, 240));
        p.drawText(QRect(0, 268, 345, 24), Qt::AlignCenter, "educational scientific calculator");
        p.end();
        ok &= gen::saveImage(out, "Splash1.jpg", img);
    }
    {
        QImage img = gen::canvas(145, 97, QColor(230, 235, 245));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(40, 70, 140), 3));
        p.drawRoundedRect(QRectF(6, 6, 133, 85), 8, 8);
        p.setFont(QFont("Liberation Sans", 16, QFont::Bold));
        p.drawText(img.rect(), Qt::AlignCenter, "Ostrel");
        p.end();
        ok &= gen::saveImage(out, "Ostrel.jpg", img);
    }
    {
        QImage img = gen::canvas(24, 24, QColor(192, 192, 192));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QPolygonF arrow({{6, 3}, {6, 19}, {10, 15}, {13, 21}, {15, 20}, {12, 14}, {18, 14}});
        p.setBrush(Qt::white);
        p.setPen(QPen(Qt::black, 1));
        p.drawPolygon(arrow);
        p.end();
        ok &= gen::saveImage(out, "BmpFiles/Pointer.bmp", img);
        ok &= gen::saveImage(out, "Pointer.bmp", img);
    }
    return ok;
}

int main(int argc, char** argv) { return gen::run(argc, argv, paint); }
