// The unit converter opened from the calculator with a value typed into a category, and the
// exit question asked while the converter is open.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/MainCalc.h"
#include "converter/Converter.h"
#include "tests/support/fake_platform.h"
#include "tools/shots.h"

namespace {
// Mass shown for the readout 0.5, then 7 typed over it: the results follow the edit.
TCalcConv* converterWithMass(ProgramWindows& w)
{
    w.main->show();
    w.main->ReadOut->setText("0.5");
    w.main->menuItem("Conversion2")->trigger();
    TCalcConv* c = w.conv.get();
    c->findChild<QPushButton*>("MassButt")->click();
    c->findChild<QLineEdit*>("MassText")->setText("7");
    QCoreApplication::processEvents();
    return c;
}

// Mass with "1e" typed on the way to an exponent: no error box, the results empty until the
// text reads as a number.
QWidget* converterTypingExponent(ProgramWindows& w)
{
    TCalcConv* c = converterWithMass(w);
    auto* edit = c->findChild<QLineEdit*>("MassText");
    edit->selectAll();
    QTest::keyClicks(edit, "1e");
    QCoreApplication::processEvents();
    return c;
}

// File > "Exit Program" with the converter in front: the picture is taken while the question
// waits, and "No" keeps the program running.
QWidget* exitOverConverter(ProgramWindows& w)
{
    TMainCalc1* m = w.main.get();
    TCalcConv* c = converterWithMass(w);
    c->raise();
    c->activateWindow();
    QCoreApplication::processEvents();
    auto* fake = dynamic_cast<FakePlatform*>(&m->platform);
    auto* shot = new QLabel(m, Qt::Window);  // gone with the main window
    int rounds = 0;
    fake->onPump = [&] {
        if (!m->ExitPanel->isVisible() || !shot->pixmap().isNull()) return;
        // The window manager's answer to the activation may come a few rounds later.
        if (!m->isActiveWindow() && ++rounds < 200) return;
        shot->setPixmap(QPixmap::fromImage(desktop({m, c})));
        m->ExitCancelButt->click();
    };
    m->menuItem("ExitProgram1")->trigger();
    fake->onPump = nullptr;
    shot->resize(shot->pixmap().size());
    return shot;
}

const ShotList shots = {
    {"converter_mass.png", [](ProgramWindows& w) -> QWidget* { return converterWithMass(w); }},
    {"converter_typing_exponent.png", converterTypingExponent},
    {"exit_question_over_converter.png", exitOverConverter},
};
}  // namespace
