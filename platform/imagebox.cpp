/*
 * Keeps an RGB32 picture that is drawn at its own size or stretched, and draws on it through a
 * canvas that asks for one repaint at a time. Mouse events go to the callbacks that are set, and a
 * click is reported when a left release inside the box follows a press in it.
 */
#include "platform/imagebox.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/pictures.h"

ImageBox::ImageBox(QWidget* parent, const QString& name) : QWidget(parent)
{
    if (!name.isEmpty()) setObjectName(name);
    setMouseTracking(true);
}

Canvas& ImageBox::canvas()
{
    if (picture_.isNull()) {
        // A zero-sized widget still gets a 1×1 bitmap.
        picture_ = QImage(qMax(1, width()), qMax(1, height()), QImage::Format_RGB32);
        picture_.fill(Qt::white);
    }
    // The canvas is pointed at picture_ on every call, because setPicture and clearPicture replace
    // the image.
    canvas_.setImage(&picture_);
    // A redraw uses the canvas thousands of times; one repaint shows all of it.
    if (!repaintAsked_) {
        repaintAsked_ = true;
        update();
    }
    return canvas_;
}

void ImageBox::setPicture(const QImage& image)
{
    picture_ = image.convertToFormat(QImage::Format_RGB32);
    canvas_.setImage(&picture_);
    update();
}

void ImageBox::clearPicture()
{
    picture_ = QImage();
    canvas_.setImage(nullptr);
    update();
}

bool ImageBox::loadFromFile(const QString& path, QString* error, QSize cover)
{
    QImage img = loadPicture(path, error, cover);
    if (img.isNull()) return false;
    setPicture(img);
    return true;
}

void ImageBox::paintEvent(QPaintEvent*)
{
    // Clearing the flag here lets the next canvas() call after this paint ask for a repaint again.
    repaintAsked_ = false;
    if (picture_.isNull()) return;
    QPainter p(this);
    if (stretch_)
        p.drawImage(rect(), picture_);
    else
        p.drawImage(0, 0, picture_);
}

void ImageBox::mousePressEvent(QMouseEvent* e)
{
    pressed_ = true;
    if (onMouseDown) onMouseDown(e->button(), e->modifiers(), e->position().toPoint().x(), e->position().toPoint().y());
}

void ImageBox::mouseMoveEvent(QMouseEvent* e)
{
    if (onMouseMove) onMouseMove(e->modifiers(), e->position().toPoint().x(), e->position().toPoint().y());
}

void ImageBox::mouseReleaseEvent(QMouseEvent* e)
{
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (onMouseUp) onMouseUp(e->button(), e->modifiers(), e->position().toPoint().x(), e->position().toPoint().y());
    if (wasPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick) onClick();
}

void ImageBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (onDblClick) onDblClick();
    // The double click also counts as a press, so the release that follows reports a click.
    mousePressEvent(e);
}
