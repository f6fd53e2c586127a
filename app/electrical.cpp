// The electrical units page: sixteen relations shown on RefLabel over the drawing canvas,
// entered and left through Science > "Electrical ref data".
#include "app/MainCalc.h"
#include "app/core/sheets.h"

void TMainCalc1::setupElectrical()
{
    // One line per relation, as written: the label does not wrap.
    RefLabel->setWordWrap(false);
    connect(menuItem("ElectroPower1"), &QAction::triggered, this, [this] { ElectroPower1Click(); });
}

void TMainCalc1::ElectroPower1Click()
{
    Formula->setText("");
    ToggleRefText();
}

void TMainCalc1::ToggleRefText()
{
    setTimerEnabled(Timer1, false);
    IdleCountdown = IdleReload;
    if (ActiveScreen == RefTextScreen) {
        LeaveRefText(ModeBeforeRefText);
        return;
    }
    ModeBeforeRefText = ActiveScreen;
    ActiveScreen = RefTextScreen;
    ApplyScreenMode();
    StartPictureWanted = 0;
    menuItem("Printar")->setEnabled(true);
    menuItem("SaveTextFile1")->setEnabled(false);
    ShowElectricalUnits();
}

void TMainCalc1::ShowElectricalUnits()
{
    HoverLock = 0;
    RefLabel->setColor(sheets::ElectricalPageColour);
    RefLabel->setGeometry(Picture11->geometry());
    RefLabel->setText(sheets::electricalPage());
}

void TMainCalc1::LeaveRefText(int mode)
{
    ActiveScreen = mode;
    ApplyScreenMode();
    StartPictureWanted = 255;  // the next idle tick puts the start picture back
    WakeIdleTimer();
    Formula->setText("");
    ShowDrawingCanvas();
    setTimerEnabled(Timer1, true);
}
