#include "app/MainCalc.h"

void TMainCalc1::ShowElectricalUnits() {}
