#include "converter/Converter.h"

TCalcConv::TCalcConv(Platform& p, TMainCalc1* main, QWidget* parent) : QMainWindow(parent), platform(p), MainCalc1(main)
{
    setObjectName("CalcConv");
}

void TCalcConv::OpenWithValue(const QString&) {}
