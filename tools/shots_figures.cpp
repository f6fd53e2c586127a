// The figure screen: every figure of the carousel, and the solids also as wire frames.
#include "app/MainCalc.h"
#include "tools/shots.h"

namespace {
// SolidDrawMode is set first, then FigureIndex is set one below the wanted figure, with 14 for
// figure 0, and the right-arrow handler is called as if BitBtn23 were pressed. For example,
// figure(3) sets FigureIndex to 2 and figure(0) sets 14, the last figure listed below.
std::function<QWidget*(ProgramWindows&)> figure(int index, const char* mode = "solid")
{
    return [index, mode](ProgramWindows& w) -> QWidget* {
        TMainCalc1* m = w.main.get();
        // mode is a string literal here, so the captured pointer stays valid for as long as the
        // lambda can run.
        m->SolidDrawMode = mode;
        m->FigureIndex = index == 0 ? 14 : index - 1;
        m->RightArrowClick(m->findChild<QObject*>("BitBtn23"));
        return m;
    };
}

// Only figures 1 to 5, the solids, get a second shot with "wire".
const ShotList figureShots = {
    {"figure_00_clock.png", figure(0)},
    {"figure_01_box.png", figure(1)},
    {"figure_01_box_wire.png", figure(1, "wire")},
    {"figure_02_cylinder.png", figure(2)},
    {"figure_02_cylinder_wire.png", figure(2, "wire")},
    {"figure_03_truncated_cone.png", figure(3)},
    {"figure_03_truncated_cone_wire.png", figure(3, "wire")},
    {"figure_04_cone.png", figure(4)},
    {"figure_04_cone_wire.png", figure(4, "wire")},
    {"figure_05_ellipsoid.png", figure(5)},
    {"figure_05_ellipsoid_wire.png", figure(5, "wire")},
    {"figure_06_parabola.png", figure(6)},
    {"figure_07_sine.png", figure(7)},
    {"figure_08_cosine.png", figure(8)},
    {"figure_09_helix.png", figure(9)},
    {"figure_10_exponential.png", figure(10)},
    {"figure_11_logarithm.png", figure(11)},
    {"figure_12_tangent.png", figure(12)},
    {"figure_13_line.png", figure(13)},
    {"figure_14_spiral.png", figure(14)},
};
}  // namespace
