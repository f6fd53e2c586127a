#include "app/MainCalc.h"

void TMainCalc1::setupFiles() {}
void TMainCalc1::LoadDrawingFile(const QString&) {}
