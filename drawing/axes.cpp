#include "app/MainCalc.h"

void TMainCalc1::FillImage(ImageBox* image, TColor colour)
{
    Canvas& c = image->canvas();
    c.brush.color = colour;
    c.brush.style = BrushStyle::Solid;
    c.fillRect(QRect(0, 0, image->width(), image->height()));
}

void TMainCalc1::setupAxes() {}
void TMainCalc1::DrawAxisLabels() {}
