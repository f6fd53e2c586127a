#pragma once
// Pen and line steps the figure routines share.
#include <QPoint>

#include "platform/canvas.h"

namespace figurepaint {

inline void setPen(Canvas& c, TColor colour, int width = 1)
{
    c.pen.color = colour;
    c.pen.width = width;
    c.pen.style = PenStyle::Solid;
    c.pen.mode = PenMode::Copy;
}

inline void line(Canvas& c, int x1, int y1, int x2, int y2)
{
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

inline void line(Canvas& c, QPoint from, QPoint to) { line(c, from.x(), from.y(), to.x(), to.y()); }

}  // namespace figurepaint
