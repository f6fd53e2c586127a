// One frame of the orbit animation (drawn into the 1000 by 1000 bitmap and shrunk into the
// start area) must stay well under the 50 ms tick; an idle tick must cost next to nothing.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/MainCalc.h"
#include "app/program.h"
#include "tests/support/fake_platform.h"

namespace {
struct Window {
    QTemporaryDir dir;
    FakePlatform platform;
    ProgramWindows windows;
    TMainCalc1* m = nullptr;
    Window()
    {
        // The built pictures, copied beside a program folder of its own.
        const QString bin = QCoreApplication::applicationDirPath() + "/../bin";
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
    }
};
Window* theWindow = nullptr;

void OrbitFrame(benchmark::State& state)
{
    TMainCalc1* m = theWindow->m;
    m->PlanetButtClick();
    m->Timer1_Timer();  // the first frame reads the pictures and makes the bitmap
    for (auto _ : state) m->Timer1_Timer();
    m->PlanetButtClick();
}
BENCHMARK(OrbitFrame)->Unit(benchmark::kMillisecond);

void FirstOrbitFrame(benchmark::State& state)
{
    TMainCalc1* m = theWindow->m;
    for (auto _ : state) {
        m->PlanetButtClick();
        m->Timer1_Timer();
        state.PauseTiming();
        m->PlanetButtClick();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstOrbitFrame)->Unit(benchmark::kMillisecond);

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
