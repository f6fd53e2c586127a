#include "app/MainCalc.h"

void TMainCalc1::setupEditor() {}
void TMainCalc1::CloseShapeEditor() {}
