#pragma once
#include <QWidget>

#include "platform/imagebox.h"

// The borderless splash that grows while the main window starts.
class TCalcSplash1 : public QWidget {
    Q_OBJECT
public:
    explicit TCalcSplash1(QWidget* parent = nullptr);
    void FormCreate();
    ImageBox* Image1 = nullptr;  // holds the loaded picture, hidden
    ImageBox* Image2 = nullptr;  // draws it stretched to the splash's size
};
