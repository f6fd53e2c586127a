#pragma once
// The main window's calculator engine, for the files of the calculator concerns and tests.
#include "app/MainCalc.h"
#include "app/core/calc_engine.h"

struct TMainCalc1::CalcState : CalcEngine {};

// A keypad key's font colour; a disabled key still shows greyed.
void setKeyFontColor(VclButton* b, TColor c);
