#include "app/MainCalc.h"

void TMainCalc1::setupScreens() {}
void TMainCalc1::ApplyScreenMode() {}
void TMainCalc1::ToggleScreenPictures() {}
