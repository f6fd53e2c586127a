// Saves pictures of the program's windows as PNG files, for looking at the layout:
//   ostrel_screenshots [OUTPUT_FOLDER]   (default: screenshots/ in the working folder)
// The program runs in a fresh folder holding a copy of the built data files, with the
// recording platform, so nothing plays, opens or blocks. Add a window or a state by adding
// a row to the table below, or a ShotList in a tools/shots_*.cpp file of its own area.
#include <QApplication>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "app/program.h"
#include "printing/CalcPrinter.h"
#include "tests/support/fake_platform.h"
#include "tests/support/harness.h"
#include "tools/shots.h"

QList<Shot>& allShots()
{
    static QList<Shot> list;
    return list;
}

namespace {

std::function<QWidget*(ProgramWindows&)> screenMode(int mode)
{
    return [mode](ProgramWindows& w) -> QWidget* {
        w.main->ActiveScreen = mode;
        w.main->ApplyScreenMode();
        return w.main.get();
    };
}

QWidget* screenSetup(ProgramWindows& w)
{
    w.main->SetupScreen();
    return w.main.get();
}

// The splash as it stands at the end of its growth.
QWidget* grownSplash(ProgramWindows& w)
{
    auto* splash = new TCalcSplash1(w.main.get());  // a window of its own, gone with the main one
    splash->ShowPicture(w.main->ProgramFolder + "Splash1.jpg");
    splash->Grow();
    return splash;
}

const QList<Shot> coreShots = {
    {"splash.png", grownSplash},
    {"main_mode0_start.png", screenMode(StartScreen)},
    {"main_mode1_figure.png", screenMode(FigureScreen)},
    {"main_mode2_formula.png", screenMode(FormulaScreen)},
    {"main_mode3_drawing.png", screenMode(DrawingScreen)},
    {"main_mode4_reftext.png", screenMode(RefTextScreen)},
    {"main_screen_setup.png", screenSetup},
};

// Shots share one program: each starts with the editor closed, no set-up panel, the print
// window hidden and no animation, whatever the shot before it left open.
void startFresh(ProgramWindows& w)
{
    if (w.print->isVisible()) w.print->PExitButtClick();
    // Nor an animation that a shot before started (the formula sheets start it at once), or
    // one due: which shots it would cover would depend on how fast the run goes.
    if (w.main->OrbitRunning) w.main->PlanetButtClick();
    w.main->IdleCountdown = 12000;
    if (!w.main->TextEditPanel->isHidden()) w.main->EditorCloseButt1Click();
    w.main->ScreenPanel2->hide();
}

// The name given to two shots, empty for none: the second file would take the first one's place.
QString repeatedName(const QList<Shot>& shots)
{
    QSet<QString> seen;
    for (const Shot& shot : shots) {
        const QString name = QString::fromUtf8(shot.file);
        if (seen.contains(name)) return name;
        seen.insert(name);
    }
    return {};
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QList<Shot> shots = coreShots;
    shots.append(allShots());
    if (const QString name = repeatedName(shots); !name.isEmpty()) {
        std::fprintf(stderr, "two pictures are named %s: give each its own name\n", qPrintable(name));
        return 2;
    }
    QDir().mkpath(out);

    // Only the built data: the settings and tape a user left beside the program stay out, so
    // every picture shows the program's defaults.
    QTemporaryDir folder;
    copyDataFiles(folder.path());
    FakePlatform platform;
    MainOptions options;
    options.programFolder = folder.path() + "/";
    options.timer1Interval = 1;  // no three-second splash wait
    ProgramWindows windows = createProgramWindows(platform, options);

    int failures = 0;
    for (const Shot& shot : shots) {
        startFresh(windows);
        QWidget* window = shot.window(windows);
        window->show();
        QCoreApplication::processEvents();
        const QString path = out + "/" + shot.file;
        if (window->grab().save(path)) {
            std::printf("%s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
