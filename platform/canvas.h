#pragma once
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>
#include <memory>

#include "platform/colors.h"

// A raster canvas over a QImage with the toolkit's semantics: no antialiasing (a colour
// drawn is the colour read back), lines leave out their end pixel, Rectangle and Ellipse
// fill the box without its right and bottom edges, and pen, brush, font and pen position
// persist between calls.
enum class PenMode { Copy, Xor, NotXor, Not, Black, White };
enum class PenStyle { Solid, Dash, Dot, DashDot, Clear };
enum class BrushStyle { Solid, Clear, DiagCross, BDiagonal, FDiagonal, Cross, Horizontal, Vertical };
enum class FillStyle { Surface, Border };

struct CanvasPen {
    TColor color = clr::Black;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;
    bool operator==(const CanvasPen&) const = default;
};

struct CanvasBrush {
    TColor color = clr::White;
    BrushStyle style = BrushStyle::Solid;
    bool operator==(const CanvasBrush&) const = default;
};

struct CanvasFont {
    QString name = "MS Sans Serif";
    int size = 8;  // points at 96 dpi
    bool bold = false, italic = false, underline = false, strikeOut = false;
    TColor color = clr::WindowText;
    QFont toQFont() const;  // with the face mapping of the platform ("Arial", "Symbol", ...)
    bool operator==(const CanvasFont&) const = default;
};

class Canvas {
public:
    Canvas() = default;
    explicit Canvas(QImage* image) : image_(image) {}
    void setImage(QImage* image) { image_ = image; }
    QImage* image() const { return image_; }
    int width() const { return image_ ? image_->width() : 0; }
    int height() const { return image_ ? image_->height() : 0; }

    CanvasPen pen;
    CanvasBrush brush;
    CanvasFont font;

    QPoint penPos() const { return pos_; }
    void moveTo(int x, int y);
    void lineTo(int x, int y);  // draws from the pen position, leaving out (x, y)
    void polyline(const QVector<QPoint>& points);
    void rectangle(int x1, int y1, int x2, int y2);  // brush fill, pen outline; right/bottom excluded
    void ellipse(int x1, int y1, int x2, int y2);
    // Arc of the ellipse in the box, counter-clockwise from the ray to (x3,y3) to the ray to (x4,y4).
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void polygon(const QVector<QPoint>& points);  // closed, brush fill and pen outline
    void fillRect(const QRect& r);  // brush only, right/bottom excluded (r is left, top, width, height)
    void frameRect(const QRect& r);
    // Text placed by its top-left corner; with a solid brush the text box is filled first. Only
    // the characters that can reach the picture are laid out and drawn (a text far off it or
    // of millions of characters costs no more than what shows); the pen moves on to the end
    // of the text, or of its part laid out when the rest lies beyond the picture.
    void textOut(int x, int y, const QString& text);
    QSize textExtent(const QString& text) const;
    // Marks the start of a redraw: the glyph masks it uses stay while it runs, so a drawing of
    // more labels than the cache holds keeps what it holds and works out only the rest.
    void beginPass();
    int textWidth(const QString& text) const { return textExtent(text).width(); }
    int textHeight(const QString& text) const { return textExtent(text).height(); }
    // Surface: fill the area of colour `color` around (x,y); Border: fill up to the colour `color`.
    void floodFill(int x, int y, TColor color, FillStyle style);
    // Reads return -1 outside the image; writes outside are ignored.
    TColor pixel(int x, int y) const;
    void setPixel(int x, int y, TColor color);
    // Draws a picture stretched into the rectangle (left, top, width, height).
    void stretchDraw(const QRect& r, const QImage& picture);
    void draw(int x, int y, const QImage& picture);

private:
    struct TextCache;
    TextCache& textCache() const;
    // Draws a text whose box lies near the picture; its width.
    int paintText(int x, int y, const QString& text);

    QImage* image_ = nullptr;
    QPoint pos_;
    // Faces and the glyph masks of texts drawn lately: a redraw writes the same labels again.
    mutable std::shared_ptr<TextCache> textCache_;
};
