// The picture keys of the calculator keypad: point, divide, square root, n-th root, square
// and power, drawn dark on the button face (the face colour shows through).
#include "assets/common.h"

#include <QPainterPath>

namespace {
const QColor Face(240, 240, 240);
const QColor Ink(16, 16, 16);
constexpr int GlyphW = 24, GlyphH = 18;

QImage glyph(void (*draw)(QPainter&))
{
    QImage img = gen::canvas(GlyphW, GlyphH, Face);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Ink);
    draw(p);
    p.end();
    // Keep the bottom-left pixel the face colour: it marks what shows through.
    img.setPixelColor(0, GlyphH - 1, Face);
    return img;
}

void text(QPainter& p, const QRectF& r, const QString& s, int px, bool italic = true)
{
    QFont f("Liberation Serif");
    f.setPixelSize(px);
    f.setItalic(italic);
    f.setBold(true);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, s);
}

// The radical sign over a slot for the radicand.
void radical(QPainter& p, double x0)
{
    QPainterPath path;
    path.moveTo(x0, 10);
    path.lineTo(x0 + 2.5, 8.5);
    path.lineTo(x0 + 5.5, 15.5);
    path.lineTo(x0 + 9, 2.5);
    path.lineTo(22.5, 2.5);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void point(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(12, 12), 2.4, 2.4);
}

void divide(QPainter& p)
{
    p.drawLine(QPointF(6, 9), QPointF(18, 9));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(12, 4.5), 1.7, 1.7);
    p.drawEllipse(QPointF(12, 13.5), 1.7, 1.7);
}

void squareRoot(QPainter& p)
{
    radical(p, 2);
    text(p, QRectF(11, 3, 12, 14), "x", 12);
}

void nthRoot(QPainter& p)
{
    text(p, QRectF(0, 0, 8, 9), "n", 8);
    radical(p, 3);
    text(p, QRectF(12, 3, 11, 14), "x", 12);
}

void square(QPainter& p)
{
    text(p, QRectF(3, 3, 12, 15), "x", 14);
    text(p, QRectF(13, 0, 8, 10), "2", 9, false);
}

void power(QPainter& p)
{
    text(p, QRectF(3, 3, 12, 15), "x", 14);
    text(p, QRectF(13, 0, 8, 10), "n", 9);
}

bool paint(const QString& out)
{
    bool ok = true;
    ok &= gen::saveImage(out, "BmpFiles/KeyPoint.bmp", glyph(point));
    ok &= gen::saveImage(out, "BmpFiles/KeyDivide.bmp", glyph(divide));
    ok &= gen::saveImage(out, "BmpFiles/KeySqrt.bmp", glyph(squareRoot));
    ok &= gen::saveImage(out, "BmpFiles/KeyRoot.bmp", glyph(nthRoot));
    ok &= gen::saveImage(out, "BmpFiles/KeySquare.bmp", glyph(square));
    ok &= gen::saveImage(out, "BmpFiles/KeyPower.bmp", glyph(power));
    return ok;
}
}  // namespace

int main(int argc, char** argv) { return gen::run(argc, argv, paint); }
