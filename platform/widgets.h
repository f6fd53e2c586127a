#pragma once
// Small stand-ins for the toolkit's panels, labels and buttons: a colour as a colour integer,
// an integer Tag, and the mouse events the program's handlers are written against.
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "platform/colors.h"

using MouseHandler = std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)>;
using MoveHandler = std::function<void(Qt::KeyboardModifiers, int, int)>;

// A panel: a coloured frame (bevel raised, lowered or none) that may show a centred caption.
class VclPanel : public QFrame {
    Q_OBJECT
public:
    enum Bevel { None, Raised, Lowered };
    explicit VclPanel(QWidget* parent = nullptr, const QString& name = {});
    void setColor(TColor c);
    TColor color() const { return color_; }
    void setBevel(Bevel outer);
    void setCaption(const QString& text);
    QString caption() const;
    int Tag = 0;
    MouseHandler onMouseDown, onMouseUp;
    MoveHandler onMouseMove;

protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    TColor color_ = clr::BtnFace;
    QLabel* caption_ = nullptr;
};

// A label: text in a font colour over its own colour or transparent; a click is a press
// and a release over the label, as the toolkit's labels report it.
class VclLabel : public QLabel {
    Q_OBJECT
public:
    explicit VclLabel(QWidget* parent = nullptr, const QString& name = {}, const QString& caption = {});
    void setColor(TColor c);          // background; makes the label opaque
    TColor color() const { return color_; }
    void setTransparent(bool t);
    bool transparent() const { return transparent_; }
    void setFontColor(TColor c);
    TColor fontColor() const { return fontColor_; }
    int Tag = 0;
    std::function<void()> onClick;
    MouseHandler onMouseDown, onMouseUp;
    MoveHandler onMouseMove;

protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    void restyle();
    TColor color_ = clr::BtnFace;
    TColor fontColor_ = clr::WindowText;
    bool transparent_ = false;
    bool pressed_ = false;
};

// A button, plain or with a glyph, carrying its Tag; press and release reach the handlers
// for every mouse button, the click only for the left one.
// A glyph shows the button through where it has the colour of its bottom-left pixel.
QImage transparentGlyph(const QImage& picture);

class VclButton : public QPushButton {
    Q_OBJECT
public:
    explicit VclButton(QWidget* parent = nullptr, const QString& name = {}, const QString& caption = {}, int tag = 0);
    int Tag = 0;
    // Loads a glyph picture; false (glyph unchanged) when it is missing or unreadable.
    bool loadGlyph(const QString& path);
    void setGlyph(const QImage& image);  // with transparentGlyph's see-through colour
    void setFontColor(TColor c);
    TColor fontColor() const { return fontColor_; }
    MouseHandler onMouseDown, onMouseUp;
    MoveHandler onMouseMove;

protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    TColor fontColor_ = clr::WindowText;
};
