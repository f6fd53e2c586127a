// Shots of the orbit animation, the picture viewer and the eight data pictures.
#include "app/MainCalc.h"
#include "tools/shots.h"

namespace {
// Timer1 left to the shot: its ticks would start the animation or move it on.
TMainCalc1* calm(ProgramWindows& w)
{
    TMainCalc1* m = w.main.get();
    m->Timer1->stop();
    return m;
}

// The animation after some frames on the start screen.
std::function<QWidget*(ProgramWindows&)> orbitFrames(int frames)
{
    return [frames](ProgramWindows& w) -> QWidget* {
        TMainCalc1* m = calm(w);
        m->SplashTicks = -3;
        m->PlanetButtClick();
        for (int i = 0; i < frames; ++i) m->Timer1_Timer();
        m->Timer1->stop();
        return m;
    };
}

std::function<QWidget*(ProgramWindows&)> dataPicture(int index)
{
    return [index](ProgramWindows& w) -> QWidget* {
        TMainCalc1* m = calm(w);
        m->DataPictureIndex = index;
        m->ImageLeft_Click(m->ScreenPanel);
        return m;
    };
}

QWidget* viewer(ProgramWindows& w)
{
    TMainCalc1* m = calm(w);
    m->Image2LoadPicture(m->Image2, Qt::LeftButton, {}, 10, 10);
    return m;
}

const ShotList shots = {
    {"orbit_frame_1.png", orbitFrames(1)},
    {"orbit_frame_40.png", orbitFrames(40)},
    {"viewer_default.png", viewer},
    {"data_picture_0_b.png", dataPicture(0)},
    {"data_picture_1_c.png", dataPicture(1)},
    {"data_picture_2_d.png", dataPicture(2)},
    {"data_picture_3_e.png", dataPicture(3)},
    {"data_picture_4_f.png", dataPicture(4)},
    {"data_picture_5_g.png", dataPicture(5)},
    {"data_picture_6_h.png", dataPicture(6)},
    {"data_picture_7_k.png", dataPicture(7)},
};
}  // namespace
