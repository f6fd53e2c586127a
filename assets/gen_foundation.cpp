// Start-up pictures: the splash and start picture, the default thumbnail, the pointer glyph;
// the screen-help glyphs and their switch sounds.
#include "assets/common.h"

// The "Display Screen Pictures" glyph: a small monitor showing a picture when on, dark and
// struck through when off.
static bool paintScreenGlyph(const QString& out, const QString& name, bool on)
{
    QImage img = gen::canvas(24, 24, QColor(192, 192, 192));
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(2, 3, 19, 14);
    p.fillRect(4, 5, 16, 11, on ? QColor(90, 160, 230) : QColor(20, 30, 40));
    if (on) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 210, 60));
        p.drawEllipse(QPoint(8, 9), 2, 2);
        p.setBrush(QColor(40, 140, 60));
        p.drawPolygon(QPolygon({{4, 15}, {10, 10}, {14, 13}, {17, 9}, {19, 15}}));
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(100, 100, 100));
    p.drawRect(9, 18, 5, 2);
    p.drawRect(6, 20, 11, 1);
    if (!on) {
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawLine(3, 19, 20, 2);
    }
    p.end();
    return gen::saveImage(out, name, img);
}

static bool paint(const QString& out)
{
    bool ok = true;
    {
        // Splash picture, 345×328: a vertical gradient, then five ellipses around (172,150) whose
        // half-axes grow by 22 and 10 px each step (40×18 up to 128×58), then a gold centre disc.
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
        // The title band starts at y=230 and the subtitle at y=268, both below the rings and
        // centred over the full width.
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
        // Frame inset 6 px on every side: 6+133+6 = 145 and 6+85+6 = 97.
        QImage img = gen::canvas(145, 97, QColor(230, 235, 245));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(40, 70, 140), 3));
        p.drawRoundedRect(QRectF(6, 6, 133, 85), 8, 8);
        p.setFont(QFont("Liberation Sans", 16, QFont::Bold));
        // The text takes the frame's blue pen, which is still current.
        p.drawText(img.rect(), Qt::AlignCenter, "Ostrel");
        p.end();
        ok &= gen::saveImage(out, "Ostrel.jpg", img);
    }
    {
        QImage img = gen::canvas(24, 24, QColor(192, 192, 192));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Arrow outline: tip at (6,3), straight left edge down to (6,19), then the notch and tail,
        // ending at (18,14) and closing back to the tip.
        QPolygonF arrow({{6, 3}, {6, 19}, {10, 15}, {13, 21}, {15, 20}, {12, 14}, {18, 14}});
        p.setBrush(Qt::white);
        p.setPen(QPen(Qt::black, 1));
        p.drawPolygon(arrow);
        p.end();
        // The same pointer image is written twice, under BmpFiles/ and at the output root.
        ok &= gen::saveImage(out, "BmpFiles/Pointer.bmp", img);
        ok &= gen::saveImage(out, "Pointer.bmp", img);
    }
    ok &= paintScreenGlyph(out, "BmpFiles/Screen.bmp", true);
    ok &= paintScreenGlyph(out, "BmpFiles/Screen1.bmp", false);
    // Screen help on: a short rising pair of notes; off: the same falling.
    QVector<float> on = gen::tone(660, 660, 0.08);
    on += gen::tone(990, 990, 0.12);
    ok &= gen::saveWav(out, "SndFiles/Screenon.wav", on);
    QVector<float> off = gen::tone(990, 990, 0.08);
    // This last tone is the only one whose two frequency arguments differ (520 then 440).
    off += gen::tone(520, 440, 0.16);
    ok &= gen::saveWav(out, "SndFiles/Screenoff.wav", off);
    return ok;
}

// paint's bool is false if any single save failed; every save is still attempted.
int main(int argc, char** argv) { return gen::run(argc, argv, paint); }
