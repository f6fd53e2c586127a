/*
 * Opens the converter window from the calculator's menu action, handing it the read-out's text and
 * placing it 5 pixels right of and 50 below the calculator's position.
 */
#include "app/MainCalc.h"
#include "converter/Converter.h"

void TMainCalc1::setupConversion()
{
    connect(Conversion2, &QAction::triggered, this, [this] { Conversion2Click(); });
}

void TMainCalc1::Conversion2Click()
{
    if (!CalcConv) return;
    CalcConv->OpenWithValue(ReadOut->text());
    CalcConv->move(pos() + QPoint(5, 50));
    // Unrolled from a strip to full height, one resize per step.
    int h = 20;
    CalcConv->resize(CalcConv->width(), h);
    CalcConv->show();
    CalcConv->raise();
    CalcConv->activateWindow();
    // From 20 in steps of 15 the height lands exactly on 350 after 22 steps; the final resize pins
    // 350 anyway.
    while (h < 350) {
        h += 15;
        CalcConv->resize(CalcConv->width(), h);
    }
    CalcConv->resize(CalcConv->width(), 350);
}
