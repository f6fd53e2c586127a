/*
 * Maps the graph's grid units to pixels of the plotting picture, draws the two axes through the
 * origin with their end labels, and fills any picture with a colour. Both mappings clamp to a
 * fixed pixel limit, so the drawing calls that take their results work on bounded ints.
 * DrawAxisLabels draws the axes first, then the labels, and puts back the pen and font colours it
 * changed.
 */
#include <QCheckBox>

#include "app/MainCalc.h"
#include "app/core/numtext.h"

namespace {
// Far beyond any canvas, yet small enough that pixel arithmetic on it cannot overflow.
constexpr int PixelLimit = 1 << 24;
constexpr TColor AxisColour = 12632256;   // silver
constexpr TColor LabelColour = 4210752;   // dark grey
}  // namespace

int TMainCalc1::UnitToPixelX(double x)
{
    // Pixels per unit is the width over GridCountX: a 300-pixel picture with 30 cells maps x = 2.5
    // to 25.
    return truncClamped(double(Picture11->width()) / GridCountX * x, -PixelLimit, PixelLimit);
}

int TMainCalc1::UnitToPixelY(double y)
{
    return truncClamped(double(Picture11->height()) / GridCountY * y, -PixelLimit, PixelLimit);
}

void TMainCalc1::DrawAxes()
{
    Canvas& c = Picture11->canvas();
    c.pen.color = AxisColour;
    c.moveTo(0, UnitToPixelY(Origin.OriginY));
    // The horizontal axis runs from the left edge to twice OriginX, so the origin sits midway
    // along it; the vertical axis does the same.
    c.lineTo(UnitToPixelX(2 * Origin.OriginX), UnitToPixelY(Origin.OriginY));
    c.moveTo(UnitToPixelX(Origin.OriginX), 0);
    c.lineTo(UnitToPixelX(Origin.OriginX), UnitToPixelY(2 * Origin.OriginY));
}

void TMainCalc1::DrawAxisLabels()
{
    Canvas& c = Picture11->canvas();
    const TColor penColour = c.pen.color;
    const TColor fontColour = c.font.color;
    c.pen.mode = PenMode::Copy;
    c.pen.style = PenStyle::Solid;
    DrawAxes();
    c.brush.style = BrushStyle::Clear;
    c.font.size = 8;
    c.font.color = LabelColour;
    // The labels sit 0.5 to 2 units in from the axis ends, so their text stays on the picture.
    c.textOut(UnitToPixelX(0.5), UnitToPixelY(Origin.OriginY - 1.5), "-X");
    c.textOut(UnitToPixelX(2 * Origin.OriginX - 1.5), UnitToPixelY(Origin.OriginY - 1.5), "X");
    c.textOut(UnitToPixelX(Origin.OriginX - 1), 0, "Y");
    c.textOut(UnitToPixelX(Origin.OriginX - 1.5), UnitToPixelY(2 * Origin.OriginY - 2), "-Y");
    c.pen.color = penColour;
    c.font.color = fontColour;
}

void TMainCalc1::FillImage(ImageBox* image, TColor colour)
{
    // The wire-frame draw mode clears every picture to white while the canvas is in view.
    if (WireFrame1 && WireFrame1->isChecked() && !Picture11->isHidden()) colour = clr::White;
    Canvas& c = image->canvas();
    c.brush.color = colour;
    c.brush.style = BrushStyle::Solid;
    c.fillRect(QRect(0, 0, image->width(), image->height()));
}
