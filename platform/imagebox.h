#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/canvas.h"

// The toolkit's image component: holds a picture (a 32-bit image in which every pixel is
// opaque), draws it at its natural size or stretched, and offers a canvas on it. The first
// use of the canvas on an empty component creates a white bitmap of the component's size.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr, const QString& name = {});

    Canvas& canvas();  // the canvas of the picture; the component repaints after drawing
    const QImage& picture() const { return picture_; }
    bool hasPicture() const { return !picture_.isNull(); }
    void setPicture(const QImage& image);
    void clearPicture();
    // Loads a picture file; false (picture unchanged) when it is missing or unreadable.
    // With a size to cover the picture may be read at a smaller scale that still covers it.
    bool loadFromFile(const QString& path, QString* error = nullptr, QSize cover = QSize());

    bool stretch() const { return stretch_; }
    void setStretch(bool s) { stretch_ = s; update(); }
    bool transparent() const { return transparent_; }
    void setTransparent(bool t) { transparent_ = t; update(); }

    // Mouse events as the toolkit hands them: button, shift state, position in the picture.
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> onMouseDown;
    std::function<void(Qt::KeyboardModifiers, int, int)> onMouseMove;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> onMouseUp;
    std::function<void()> onClick;
    std::function<void()> onDblClick;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    QImage picture_;
    Canvas canvas_;
    bool stretch_ = false;
    bool transparent_ = false;
    bool pressed_ = false;
    bool repaintAsked_ = false;  // a repaint of the whole picture is on its way
};
