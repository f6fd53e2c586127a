#pragma once
#include <QString>
#include <memory>

#include "app/CalcSplash.h"
#include "app/MainCalc.h"
#include "converter/Converter.h"
#include "printing/CalcPrinter.h"

// The program's windows after start-up (the splash is gone by then).
struct ProgramWindows {
    std::unique_ptr<TMainCalc1> main;
    std::unique_ptr<TCalcConv> conv;
    std::unique_ptr<TCalcPrint1> print;
    ProgramWindows() = default;
    ProgramWindows(ProgramWindows&&) = default;
    ProgramWindows& operator=(ProgramWindows&&) = default;
    ~ProgramWindows();
};

// Creates the windows as the program does, in their order: the splash, the main window
// (whose start-up runs at once and ends with the splash destroyed), the converter and the
// print window.
ProgramWindows createProgramWindows(Platform& platform, const MainOptions& options);

// The options the program runs with: its own folder and the designed timer speeds.
MainOptions programOptions();

// The program's entry: sets the title, creates the windows and runs the message loop until
// the main window closes.
int ProgramMain(int argc, char** argv);
