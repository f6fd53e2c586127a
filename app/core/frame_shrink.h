#pragma once
// The shrink of the orbit frame to the area that shows it (orbit::shrinkFrame), made once for a
// frame size and a shown size: the spans of frame pixels each shown pixel averages are worked
// out once, so a frame that changed in parts shrinks those parts alone.
#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

namespace orbit {

class FrameShrink {
public:
    FrameShrink(QSize frame, QSize shown);
    // The shown pixels that average frame pixels within `area`; empty when none.
    QRect shownPixelsOf(const QRect& area) const;
    // Works out again the shown pixels within `pixels` of `out` from `frame` (both of the sizes
    // given, the frame in 32-bit RGB): the pixels a whole shrink gives them.
    void shrink(const QImage& frame, QImage& out, const QRect& pixels) const;

private:
    QSize frame_, shown_;
    std::vector<int> xa_, xb_, ya_, yb_;  // shown column x averages frame columns xa_[x] up to xb_[x]; rows alike
    mutable std::vector<uint32_t> sum_;   // a shown row's column sums
};

}  // namespace orbit
