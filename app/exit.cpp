#include "app/MainCalc.h"

void TMainCalc1::setupExit() {}
void TMainCalc1::ToggleSound() {}
void TMainCalc1::PlaySoundFile(const QString&) {}
