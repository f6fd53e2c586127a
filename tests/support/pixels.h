#pragma once
// Reading pictures back in colour integers, for the tests of what the program draws.
#include <QImage>
#include <QRect>

#include "platform/colors.h"

inline TColor pixelAt(const QImage& image, int x, int y) { return fromRgb(image.pixel(x, y)); }

// Whether some pixel of the area (clipped to the picture) has the colour.
inline bool hasColour(const QImage& image, const QRect& area, TColor colour)
{
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (pixelAt(image, x, y) == colour) return true;
    return false;
}
