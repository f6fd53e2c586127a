#pragma once
#include <QMainWindow>

#include "platform/platform.h"

class TMainCalc1;

// The print window with its one-page preview.
class TCalcPrint1 : public QMainWindow {
    Q_OBJECT
public:
    TCalcPrint1(Platform& platform, TMainCalc1* main, QWidget* parent = nullptr);
    Platform& platform;
    TMainCalc1* MainCalc1;
};
