/*
 * Connects the three base menu items to their click handlers and turns each base, digit, "=" and
 * logic key into one pressCalc call carrying a CalcPress action and code. The conversion helpers
 * read the readout text and hand it to CalcEngine's static conversions.
 */
#include "app/MainCalc.h"
#include "platform/application.h"

void TMainCalc1::setupBases()
{
    connectHandler(menuItem("Decimal1"), &QAction::triggered, this, platform, [this] { Decimal1Click(); });
    connectHandler(menuItem("Hexidecimal1"), &QAction::triggered, this, platform, [this] { Hexidecimal1Click(); });
    connectHandler(menuItem("Binary1"), &QAction::triggered, this, platform, [this] { Binary1Click(); });
}

// A switch converts the readout first; when that fails nothing changes and the error is reported.
void TMainCalc1::switchBase(int base) { pressCalc({CalcPress::SwitchBase, base}); }
void TMainCalc1::Decimal1Click() { switchBase(DecimalBase); }
void TMainCalc1::Hexidecimal1Click() { switchBase(HexBase); }
void TMainCalc1::Binary1Click() { switchBase(BinaryBase); }

void TMainCalc1::EnterBaseDigit(int key) { pressCalc({CalcPress::BaseDigit, key}); }
void TMainCalc1::CalcFunct() { pressCalc({CalcPress::BaseEquals}); }
void TMainCalc1::AndButton() { pressCalc({CalcPress::Logic, CalcPress::And}); }
void TMainCalc1::OrButt() { pressCalc({CalcPress::Logic, CalcPress::Or}); }
void TMainCalc1::XorButt() { pressCalc({CalcPress::Logic, CalcPress::Xor}); }
void TMainCalc1::NorButt() { pressCalc({CalcPress::Logic, CalcPress::Nor}); }

QString TMainCalc1::HexToDecimal() { return CalcEngine::HexToDecimal(ReadOut->text()); }
QString TMainCalc1::BinaryToDecimal() { return CalcEngine::BinaryToDecimal(ReadOut->text()); }

QString TMainCalc1::DecimalToHex()
{
    // Of the conversions here, only DecimalToHex throws: for a readout that is not a number or
    // lies outside the 64-bit range. Its CalcFailure is rethrown as VclError with the same
    // message.
    try {
        return CalcEngine::DecimalToHex(ReadOut->text());
    } catch (const CalcFailure& f) {
        throw VclError{f.message};
    }
}
