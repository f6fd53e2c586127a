#include "app/CalcSplash.h"

TCalcSplash1::TCalcSplash1(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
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
