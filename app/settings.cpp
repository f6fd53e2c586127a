#include "app/MainCalc.h"

void TMainCalc1::setupSettings() {}
void TMainCalc1::LoadSettings() {}
void TMainCalc1::SaveSettings() {}
