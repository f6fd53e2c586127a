#include "app/CalcSplash.h"

#include <algorithm>

TCalcSplash1::TCalcSplash1(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("CalcSplash1");
    resize(115, 98);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    Image1 = new ImageBox(this, "Image1");
    Image1->hide();
    Image2 = new ImageBox(this, "Image2");
    Image2->setStretch(true);
    Image2->setGeometry(0, 0, 115, 98);
    FormCreate();
}

void TCalcSplash1::FormCreate()
{
    // Opaque: the background is not erased before painting, so the growing splash does not flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCalcSplash1::fitPicture()
{
    Image2->setGeometry(0, 0, width(), height());
    if (Image1->hasPicture())
        Image2->setPicture(Image1->picture().scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void TCalcSplash1::ShowPicture(const QString& file)
{
    // Without a readable picture the splash stays black. Read to cover the size it grows to.
    const int steps = std::max(0, (320 - height() + 9) / 10);
    Image1->loadFromFile(file, nullptr, size() + QSize(10 * steps, 10 * steps));
    fitPicture();
    show();
    repaint();
}

int TCalcSplash1::Grow()
{
    int steps = 0;
    while (height() < 320) {
        resize(width() + 10, height() + 10);
        fitPicture();
        repaint();
        ++steps;
    }
    return steps;
}
