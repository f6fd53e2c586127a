#include "app/program.h"

#include <QDir>

#include "app/CalcSplash.h"
#include "converter/Converter.h"
#include "platform/application.h"
#include "printing/CalcPrinter.h"

ProgramWindows::~ProgramWindows() = default;

ProgramWindows createProgramWindows(Platform& platform, const MainOptions& options)
{
    ProgramWindows w;
    w.splash = std::make_unique<TCalcSplash1>();
    w.main = std::make_unique<TMainCalc1>(platform, w.splash.get(), options);
    w.main->FormCreate();
    w.splash.reset();  // the splash goes at the end of the main window's start-up
    w.main->CalcSplash1 = nullptr;
    w.conv = std::make_unique<TCalcConv>(platform, w.main.get());
    w.print = std::make_unique<TCalcPrint1>(platform, w.main.get());
    w.main->CalcConv = w.conv.get();
    w.main->CalcPrint1 = w.print.get();
    return w;
}

int ProgramMain(int argc, char** argv)
{
    VclApplication app(argc, argv);
    app.setApplicationName("Ostrel Calculator");
    app.setApplicationVersion("1.2.1.1");
    QtPlatform platform;
    app.setPlatform(&platform);
    MainOptions options;
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith('/')) folder += '/';
    options.programFolder = folder;
    ProgramWindows windows = createProgramWindows(platform, options);
    return app.exec();
}
