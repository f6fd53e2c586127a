#include "app/MainCalc.h"

void TMainCalc1::setupRenderer() {}
void TMainCalc1::RedrawAllShapes() {}
