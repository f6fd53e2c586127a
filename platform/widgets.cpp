/*
 * Implements the panel, label and button widgets. Each one turns the toolkit's mouse events into
 * calls to its optional handlers, passing the button, the modifiers and integer coordinates local
 * to the widget; any handler left empty is skipped. Colours are kept as TColor fields and copied
 * into the widget's palette. The label rebuilds its text and background colours together in
 * restyle whenever either one changes. Button glyphs pass through transparentGlyph before becoming
 * the icon.
 */
#include "platform/widgets.h"

#include <QMouseEvent>

#include "platform/pictures.h"

namespace {
// The event position is fractional; toPoint rounds it to the integer pixel the handlers receive.
QPoint at(QMouseEvent* e) { return e->position().toPoint(); }
}  // namespace

VclPanel::VclPanel(QWidget* parent, const QString& name) : QFrame(parent)
{
    if (!name.isEmpty()) setObjectName(name);
    setAutoFillBackground(true);
    // Writes the default BtnFace into the palette, so an uncoloured panel paints it through
    // autofill.
    setColor(color_);
    setBevel(Raised);
}

void VclPanel::setColor(TColor c)
{
    color_ = c;
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(c));
    setPalette(p);
}

void VclPanel::setBevel(Bevel outer)
{
    setFrameShape(outer == None ? QFrame::NoFrame : QFrame::Panel);
    setFrameShadow(outer == Lowered ? QFrame::Sunken : QFrame::Raised);
    setLineWidth(1);
}

void VclPanel::setCaption(const QString& text)
{
    if (!caption_) {
        caption_ = new QLabel(this);
        caption_->setTextFormat(Qt::PlainText);
        caption_->setAlignment(Qt::AlignCenter);
        // Mouse events over the caption pass through to the panel, so its handlers still fire
        // there.
        caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    caption_->setText(text);
    // The caption's geometry is set only here, to the panel's size at the time of the call.
    caption_->setGeometry(rect());
    caption_->lower();
}

QString VclPanel::caption() const { return caption_ ? caption_->text() : QString(); }

void VclPanel::mousePressEvent(QMouseEvent* e)
{
    if (onMouseDown) onMouseDown(e->button(), e->modifiers(), at(e).x(), at(e).y());
}
void VclPanel::mouseReleaseEvent(QMouseEvent* e)
{
    if (onMouseUp) onMouseUp(e->button(), e->modifiers(), at(e).x(), at(e).y());
}
void VclPanel::mouseMoveEvent(QMouseEvent* e)
{
    if (onMouseMove) onMouseMove(e->modifiers(), at(e).x(), at(e).y());
}

VclLabel::VclLabel(QWidget* parent, const QString& name, const QString& caption) : QLabel(caption, parent)
{
    if (!name.isEmpty()) setObjectName(name);
    // Captions carry file names and texts from files: shown as they are, never as markup.
    setTextFormat(Qt::PlainText);
    // Tracking makes onMouseMove fire even when no button is held.
    setMouseTracking(true);
    restyle();
}

void VclLabel::setColor(TColor c)
{
    color_ = c;
    // Setting a colour turns transparency off, so setTransparent(true) followed by setColor leaves
    // the label opaque.
    transparent_ = false;
    restyle();
}

void VclLabel::setTransparent(bool t)
{
    transparent_ = t;
    restyle();
}

void VclLabel::setFontColor(TColor c)
{
    fontColor_ = c;
    restyle();
}

void VclLabel::restyle()
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, toQColor(fontColor_));
    p.setColor(QPalette::Window, toQColor(color_));
    setPalette(p);
    setAutoFillBackground(!transparent_);
}

void VclLabel::mousePressEvent(QMouseEvent* e)
{
    pressed_ = true;
    if (onMouseDown) onMouseDown(e->button(), e->modifiers(), at(e).x(), at(e).y());
}

void VclLabel::mouseReleaseEvent(QMouseEvent* e)
{
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (onMouseUp) onMouseUp(e->button(), e->modifiers(), at(e).x(), at(e).y());
    // A click needs an earlier press on this label, a left-button release and a release point
    // inside it. A press that is dragged out and released gives onMouseUp only.
    if (wasPressed && e->button() == Qt::LeftButton && rect().contains(at(e)) && onClick) onClick();
}

void VclLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (onMouseMove) onMouseMove(e->modifiers(), at(e).x(), at(e).y());
}

VclButton::VclButton(QWidget* parent, const QString& name, const QString& caption, int tag)
    : QPushButton(caption, parent), Tag(tag)
{
    if (!name.isEmpty()) setObjectName(name);
    // Clicking never takes keyboard focus.
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

bool VclButton::loadGlyph(const QString& path)
{
    QImage img = loadPicture(path);
    // On failure the current icon is left as it was.
    if (img.isNull()) return false;
    setGlyph(img);
    return true;
}

QImage transparentGlyph(const QImage& picture)
{
    QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    if (img.isNull()) return img;
    // Every pixel equal to the bottom-left one becomes fully transparent; for example, if that
    // corner is white, every white pixel vanishes.
    const QRgb key = img.pixel(0, img.height() - 1);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
    }
    return img;
}

void VclButton::setGlyph(const QImage& image)
{
    const QImage glyph = transparentGlyph(image);
    setIcon(QIcon(QPixmap::fromImage(glyph)));
    setIconSize(glyph.size());
}

void VclButton::setFontColor(TColor c)
{
    fontColor_ = c;
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, toQColor(c));
    setPalette(p);
}

void VclButton::mousePressEvent(QMouseEvent* e)
{
    if (onMouseDown) onMouseDown(e->button(), e->modifiers(), at(e).x(), at(e).y());
    // The handler runs before the base class processes the press.
    QPushButton::mousePressEvent(e);
}

void VclButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (onMouseUp) onMouseUp(e->button(), e->modifiers(), at(e).x(), at(e).y());
    QPushButton::mouseReleaseEvent(e);
}

void VclButton::mouseMoveEvent(QMouseEvent* e)
{
    if (onMouseMove) onMouseMove(e->modifiers(), at(e).x(), at(e).y());
    QPushButton::mouseMoveEvent(e);
}
