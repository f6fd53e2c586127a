// Speed of the calculator: keys through the engine, and one tape line appended to a long tape
// in the real window (the memo must change only at its end, whatever the tape's length).
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/MainCalc.h"
#include "app/core/calc_engine.h"
#include "app/program.h"

namespace {
// One calculation of seven keys: 1 2 + 3 4 = and a function.
void calculation(CalcEngine& e, int i)
{
    e.CalcButt(1 + i % 9);
    e.CalcButt(2);
    e.PlusButt();
    e.CalcButt(3);
    e.CalcButt(4);
    e.CalcButt(calckey::Equals);
    e.CalcButt(calckey::Sqrt);
}

void BM_EngineKeys(benchmark::State& state)
{
    const int keys = 100000;
    for (auto _ : state) {
        CalcEngine e;
        for (int i = 0; i < keys / 7; ++i) calculation(e, i);
        benchmark::DoNotOptimize(e.Tape().size());
    }
    state.SetItemsProcessed(state.iterations() * (keys / 7) * 7);
    state.SetLabel("keys through the engine");
}
BENCHMARK(BM_EngineKeys)->Unit(benchmark::kMillisecond);

// Appends one tape line ("5 + 3 = 8") through the keypad of the real window onto a tape that
// already holds range(0) lines.
void BM_TapeLine(benchmark::State& state)
{
    QTemporaryDir dir;
    FakePlatform platform;
    MainOptions options;
    options.programFolder = dir.path() + "/";
    options.timer1Interval = 1;
    ProgramWindows w = createProgramWindows(platform, options);
    TMainCalc1* m = w.main.get();
    QString tape;
    for (int i = 0; i < state.range(0); ++i) tape += QString("%1 + 1 = %2\r\n").arg(i).arg(i + 1);
    m->SetTapeText(tape);
    QApplication::processEvents();
    VclButton* five = m->KeypadKey("Butt5");
    VclButton* three = m->KeypadKey("Butt3");
    VclButton* equals = m->KeypadKey("Buttequals");
    for (auto _ : state) {
        m->CalcButt(five);
        m->PlusButt();
        m->CalcButt(three);
        m->CalcButt(equals);
    }
    QApplication::processEvents();
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("tape lines appended");
}
BENCHMARK(BM_TapeLine)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
