#pragma once
#include <QWidget>

#include "platform/imagebox.h"

// The borderless splash that grows while the main window starts.
class TCalcSplash1 : public QWidget {
    Q_OBJECT
public:
    explicit TCalcSplash1(QWidget* parent = nullptr);
    void FormCreate();
    // Loads the picture into Image1, draws it stretched over the whole splash, shows it.
    void ShowPicture(const QString& file);
    // Grows by 10 pixels each way per step until 320 high, redrawing the picture each step;
    // returns the number of steps.
    int Grow();
    ImageBox* Image1 = nullptr;  // holds the loaded picture, hidden
    ImageBox* Image2 = nullptr;  // draws it stretched to the splash's size

private:
    void fitPicture();
};
