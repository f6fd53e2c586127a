// One frame of the orbit animation (drawn into the 1000 by 1000 bitmap, shrunk into the start
// area and repainted on the shown window) must cost little CPU: it runs 20 times a second for
// as long as the machine is left alone. An idle tick must cost next to nothing. The frames
// are timed with the built pictures or not at all.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/MainCalc.h"
#include "app/program.h"
#include "bench/reference.h"
#include "tests/support/fake_platform.h"

namespace {
struct Window {
    QTemporaryDir dir;
    FakePlatform platform;
    ProgramWindows windows;
    TMainCalc1* m = nullptr;
    bool pictures = false;  // the built pictures are there
    Window()
    {
        // The built pictures, copied beside a program folder of its own.
        const QString bin = QCoreApplication::applicationDirPath() + "/../bin";
        pictures = QFileInfo::exists(bin + "/CalcLibrary/Space.jpg") && QFileInfo::exists(bin + "/CalcLibrary/JP1.jpg");
        QDirIterator it(bin + "/CalcLibrary", QDir::Files);
        QDir().mkpath(dir.path() + "/CalcLibrary");
        while (it.hasNext()) {
            const QString src = it.next();
            QFile::copy(src, dir.path() + "/CalcLibrary/" + QFileInfo(src).fileName());
        }
        QFile::copy(bin + "/Splash1.jpg", dir.path() + "/Splash1.jpg");
        MainOptions options;
        options.programFolder = dir.path() + "/";
        options.timer1Interval = 1;
        windows = createProgramWindows(platform, options);
        m = windows.main.get();
        m->Timer1->stop();
        m->SplashTicks = -3;
        m->show();
        QApplication::processEvents();
    }
    // One tick as the timer gives it, and the repaint it leads to; the timer itself stays off
    // so that the events processed bring no tick of their own.
    void tick()
    {
        m->Timer1_Timer();
        m->Timer1->stop();
        QApplication::processEvents();
    }
};
Window* theWindow = nullptr;

bool withPictures(benchmark::State& state)
{
    if (!theWindow->pictures) state.SkipWithError("the pictures are not built (build the target ostrel_assets)");
    return theWindow->pictures;
}

void OrbitFrame(benchmark::State& state)
{
    if (!withPictures(state)) return;
    TMainCalc1* m = theWindow->m;
    m->PlanetButtClick();
    theWindow->tick();  // the first frame reads the pictures and makes the bitmap
    for (auto _ : state) theWindow->tick();
    if (m->OrbitRunning != 128 || !m->Image1->isVisible()) state.SkipWithError("the animation did not run");
    m->PlanetButtClick();
    m->Timer1->stop();
    benchref::limit(state, 400, "cpu");
}
BENCHMARK(OrbitFrame)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);

void FirstOrbitFrame(benchmark::State& state)
{
    if (!withPictures(state)) return;
    TMainCalc1* m = theWindow->m;
    for (auto _ : state) {
        m->PlanetButtClick();
        theWindow->tick();
        state.PauseTiming();
        m->PlanetButtClick();
        m->Timer1->stop();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstOrbitFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void IdleTick(benchmark::State& state)
{
    TMainCalc1* m = theWindow->m;
    m->IdleCountdown = m->IdleReload;
    m->Timer1->start();
    for (auto _ : state) {
        m->Timer1_Timer();
        if (m->IdleCountdown < 10) m->IdleCountdown = m->IdleReload;
    }
    m->Timer1->stop();
}
BENCHMARK(IdleTick)->Unit(benchmark::kNanosecond);
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    theWindow = new Window;
    benchmark::RunSpecifiedBenchmarks();
    delete theWindow;
    benchmark::Shutdown();
    return 0;
}
