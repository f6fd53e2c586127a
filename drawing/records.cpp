#include "app/MainCalc.h"

void TMainCalc1::setupRecords() {}
void TMainCalc1::ShowShapeCount() {}
