#include "platform/canvas.h"
// Placeholder bodies until the raster primitives land.
QFont CanvasFont::toQFont() const { QFont f(name); f.setPointSize(size); return f; }
void Canvas::moveTo(int x, int y) { pos_ = QPoint(x, y); }
void Canvas::lineTo(int x, int y) { pos_ = QPoint(x, y); }
void Canvas::polyline(const QVector<QPoint>&) {}
void Canvas::rectangle(int, int, int, int) {}
void Canvas::ellipse(int, int, int, int) {}
void Canvas::arc(int, int, int, int, int, int, int, int) {}
void Canvas::polygon(const QVector<QPoint>&) {}
void Canvas::fillRect(const QRect& r)
{
    if (!image_) return;
    const QRect c = r.intersected(image_->rect());
    for (int y = c.top(); y <= c.bottom(); ++y)
        for (int x = c.left(); x <= c.right(); ++x) image_->setPixel(x, y, toRgb(brush.color));
}
void Canvas::frameRect(const QRect&) {}
void Canvas::textOut(int, int, const QString&) {}
QSize Canvas::textExtent(const QString&) const { return {}; }
void Canvas::floodFill(int, int, TColor, FillStyle) {}
TColor Canvas::pixel(int x, int y) const
{
    if (!image_ || !image_->rect().contains(x, y)) return -1;
    return fromRgb(image_->pixel(x, y));
}
void Canvas::setPixel(int x, int y, TColor c)
{
    if (image_ && image_->rect().contains(x, y)) image_->setPixel(x, y, toRgb(c));
}
void Canvas::stretchDraw(const QRect&, const QImage&) {}
void Canvas::draw(int, int, const QImage&) {}
