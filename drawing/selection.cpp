#include "app/MainCalc.h"

void TMainCalc1::setupSelection() {}
void TMainCalc1::SelectShapeUnderMouse(int, int) {}
