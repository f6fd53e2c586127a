#include "app/MainCalc.h"

void TMainCalc1::setupOrbit() {}

void TMainCalc1::Timer1_Timer()
{
    if (SplashTicks >= -2) --SplashTicks;
}
void TMainCalc1::CentreSolarView() {}
