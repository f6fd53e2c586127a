#include "app/MainCalc.h"

void TMainCalc1::ImageLeft_Click(QObject*) {}
