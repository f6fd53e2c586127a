#pragma once
#include <QMainWindow>

#include "platform/platform.h"

class TMainCalc1;

// The unit converter window.
class TCalcConv : public QMainWindow {
    Q_OBJECT
public:
    TCalcConv(Platform& platform, TMainCalc1* main, QWidget* parent = nullptr);
    void OpenWithValue(const QString& value);
    Platform& platform;
    TMainCalc1* MainCalc1;
};
