// The cost of one tick of the clock figure on the shown window, up to its repaint: it redraws
// every second while the clock is shown, so it must add nothing measurable to the idle load.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/MainCalc.h"
#include "app/program.h"
#include "tests/support/fake_platform.h"

namespace {
struct Clock {
    QTemporaryDir dir;
    FakePlatform platform;
    ProgramWindows windows;
    TMainCalc1* m = nullptr;
    QDateTime now = QDateTime(QDate(2026, 12, 15), QTime(15, 45, 7));
    Clock()
    {
        MainOptions options;
        options.programFolder = dir.path() + "/";
        options.timer1Interval = 1;
        options.clock = [this] { return now; };
        windows = createProgramWindows(platform, options);
        m = windows.main.get();
        m->Timer1->stop();
        m->FigureIndex = 0;
        m->ClockShowing = 0;
        m->show();
        m->LeftArrowClick(m->ScreenPanel);  // the clock, running
        m->Timer2->stop();
        QApplication::processEvents();
    }
};
Clock* theClock = nullptr;  // made and destroyed inside main, while the application exists

void BM_ClockTick(benchmark::State& state)
{
    Clock& c = *theClock;
    for (auto _ : state) {
        c.now = c.now.addSecs(1);
        c.m->Timer2_Timer();
        QApplication::processEvents();
        benchmark::DoNotOptimize(c.m->Picture1->picture().constBits());
    }
    if (!c.m->Picture1->isVisible()) state.SkipWithError("the clock is not shown");
}
BENCHMARK(BM_ClockTick)->Unit(benchmark::kMicrosecond);

void BM_AllFigures(benchmark::State& state)
{
    Clock& c = *theClock;
    for (auto _ : state)
        for (int i = 1; i < 15; ++i) {
            c.m->FigureIndex = i;
            c.m->ShowFigure();
            QApplication::processEvents();
        }
}
BENCHMARK(BM_AllFigures)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    theClock = new Clock;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete theClock;
    return 0;
}
