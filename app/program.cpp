#include "app/program.h"

#include "platform/application.h"
#include "platform/filestore.h"

ProgramWindows::~ProgramWindows() = default;

ProgramWindows createProgramWindows(Platform& platform, const MainOptions& options)
{
    ProgramWindows w;
    // The main window owns the splash until its start-up destroys it.
    auto* splash = new TCalcSplash1;
    w.main = std::make_unique<TMainCalc1>(platform, splash, options);
    w.main->FormCreate();
    w.conv = std::make_unique<TCalcConv>(platform, w.main.get());
    w.print = std::make_unique<TCalcPrint1>(platform, w.main.get());
    // Only the main window's closing ends the program.
    w.conv->setAttribute(Qt::WA_QuitOnClose, false);
    w.print->setAttribute(Qt::WA_QuitOnClose, false);
    w.main->CalcConv = w.conv.get();
    w.main->CalcPrint1 = w.print.get();
    return w;
}

MainOptions programOptions()
{
    MainOptions options;
    // The program's own folder, whatever the working folder is; empty when it cannot be found.
    options.programFolder = runningProgramFolder();
    return options;
}

int ProgramMain(int argc, char** argv)
{
    VclApplication app(argc, argv);
    app.setApplicationName("Ostrel Calculator");
    app.setApplicationVersion("1.2.1.1");
    QtPlatform platform;
    app.setPlatform(&platform);
    ProgramWindows windows = createProgramWindows(platform, programOptions());
    return app.exec();
}
