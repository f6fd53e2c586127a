#include "app/MainCalc.h"

void TMainCalc1::setupExit() {}
void TMainCalc1::ToggleSound() {}
void TMainCalc1::PlaySoundFile(const QString&) {}
// Until the sound panel exists this closes the screen set-up panel only.
void TMainCalc1::SoundCloseButtClick()
{
    if (ScreenPanel2) ScreenPanel2->hide();
}
