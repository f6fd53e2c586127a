#pragma once
#include <QString>
#include <memory>

#include "app/CalcSplash.h"
#include "app/MainCalc.h"
#include "converter/Converter.h"
#include "printing/CalcPrinter.h"

// The program's four windows, created in their order.
struct ProgramWindows {
    std::unique_ptr<TCalcSplash1> splash;  // gone once start-up is over
    std::unique_ptr<TMainCalc1> main;
    std::unique_ptr<TCalcConv> conv;
    std::unique_ptr<TCalcPrint1> print;
    ProgramWindows() = default;
    ProgramWindows(ProgramWindows&&) = default;
    ProgramWindows& operator=(ProgramWindows&&) = default;
    ~ProgramWindows();
};

// Creates the windows as the program does (the main window's start-up runs in between).
ProgramWindows createProgramWindows(Platform& platform, const MainOptions& options);

// The program's entry: sets the title, creates the windows and runs the message loop.
int ProgramMain(int argc, char** argv);
