#include "printing/CalcPrinter.h"

TCalcPrint1::TCalcPrint1(Platform& p, TMainCalc1* main, QWidget* parent) : QMainWindow(parent), platform(p), MainCalc1(main)
{
    setObjectName("CalcPrint1");
}
