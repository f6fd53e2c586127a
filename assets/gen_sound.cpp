// The sound switch: the chime played when sound is switched on, and the speaker glyphs of
// the toolbar's sound button (plain while sound is on, crossed out while it is off).
#include "assets/common.h"

namespace {
QImage speaker(bool crossed)
{
    QImage img = gen::canvas(24, 24, QColor(192, 192, 192));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(60, 60, 70));
    p.drawPolygon(QPolygonF({{3, 9}, {7, 9}, {12, 4}, {12, 20}, {7, 15}, {3, 15}}));
    if (crossed) {
        p.setPen(QPen(QColor(200, 0, 0), 2.5));
        p.drawLine(QPointF(14, 7), QPointF(22, 17));
        p.drawLine(QPointF(22, 7), QPointF(14, 17));
    } else {
        p.setPen(QPen(QColor(0, 90, 200), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(9, 7, 8, 10), -50 * 16, 100 * 16);
        p.drawArc(QRectF(8, 4, 13, 16), -50 * 16, 100 * 16);
        p.drawArc(QRectF(7, 1, 17, 22), -50 * 16, 100 * 16);
    }
    return img;
}

bool paint(const QString& out)
{
    bool ok = gen::saveImage(out, "BmpFiles/Speaker.bmp", speaker(false));
    ok &= gen::saveImage(out, "BmpFiles/Speaker1.bmp", speaker(true));
    // Two rising notes, a fifth apart.
    QVector<float> chime = gen::tone(660, 700, 0.12);
    chime += QVector<float>(int(22050 * 0.02), 0.0f);
    chime += gen::tone(990, 1040, 0.18);
    ok &= gen::saveWav(out, "SndFiles/Soundon.wav", chime);
    return ok;
}
}  // namespace

int main(int argc, char** argv) { return gen::run(argc, argv, paint); }
