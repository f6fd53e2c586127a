#include "app/calcstate.h"
#include "platform/application.h"

void TMainCalc1::setupBases()
{
    connect(menuItem("Decimal1"), &QAction::triggered, this, [this] { runHandler(platform, [&] { Decimal1Click(); }); });
    connect(menuItem("Hexidecimal1"), &QAction::triggered, this, [this] { runHandler(platform, [&] { Hexidecimal1Click(); }); });
    connect(menuItem("Binary1"), &QAction::triggered, this, [this] { runHandler(platform, [&] { Binary1Click(); }); });
}

// A switch converts the readout first; when that fails nothing changes and the error is reported.
void TMainCalc1::switchBase(int base) { runCalc([&] { calc().SwitchBase(base); }); }
void TMainCalc1::Decimal1Click() { switchBase(DecimalBase); }
void TMainCalc1::Hexidecimal1Click() { switchBase(HexBase); }
void TMainCalc1::Binary1Click() { switchBase(BinaryBase); }

void TMainCalc1::EnterBaseDigit(int key)
{
    runCalc([&] {
        calc().HaveX = false;
        calc().EnterBaseDigit(key);
    });
}
void TMainCalc1::CalcFunct() { runCalc([&] { calc().CalcFunct(); }); }
void TMainCalc1::AndButton() { runCalc([&] { calc().LogicKey("AND"); }); }
void TMainCalc1::OrButt() { runCalc([&] { calc().LogicKey("OR"); }); }
void TMainCalc1::XorButt() { runCalc([&] { calc().LogicKey("XOR"); }); }
void TMainCalc1::NorButt() { runCalc([&] { calc().LogicKey("NOR"); }); }

QString TMainCalc1::HexToDecimal()
{
    calc().Readout = ReadOut->text();
    return calc().HexToDecimal();
}

QString TMainCalc1::BinaryToDecimal()
{
    calc().Readout = ReadOut->text();
    return calc().BinaryToDecimal();
}

QString TMainCalc1::DecimalToHex()
{
    calc().Readout = ReadOut->text();
    try {
        return calc().DecimalToHex();
    } catch (const CalcFailure& f) {
        throw VclError{f.message};
    }
}
