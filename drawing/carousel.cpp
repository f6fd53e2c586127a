#include "app/MainCalc.h"

void TMainCalc1::setupCarousel() {}
void TMainCalc1::ShowFigure() {}
void TMainCalc1::LeftArrowClick(QObject*) {}
