#include "app/MainCalc.h"

void TMainCalc1::setupToolbar() {}
void TMainCalc1::SelectTool(int) {}
void TMainCalc1::ShowDrawingCanvas() {}
