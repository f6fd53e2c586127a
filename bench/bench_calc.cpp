// Speed of the calculator: keys through the engine, and one tape line appended to a long tape
// in the real window (the memo must change only at its end, whatever the tape's length).
#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/MainCalc.h"
#include "app/core/calc_engine.h"
#include "app/program.h"
#include "tests/support/fake_platform.h"

namespace {
// One calculation of seven keys: 1 2 + 3 4 = and a function.
// The readout goes round as a window would hand it back.
void calculation(CalcEngine& e, CalcInput& in, int i)
{
    for (const CalcPress& k : {CalcPress{CalcPress::Keypad, 1 + i % 9}, CalcPress{CalcPress::Keypad, 2},
                               CalcPress{CalcPress::Operator, calckey::Plus}, CalcPress{CalcPress::Keypad, 3},
                               CalcPress{CalcPress::Keypad, 4}, CalcPress{CalcPress::Keypad, calckey::Equals},
                               CalcPress{CalcPress::Keypad, calckey::Sqrt}}) {
        const CalcOutcome out = e.press(in, k);
        in.readout = out.readout;
        in.readoutColor = out.readoutColor;
    }
}

void BM_EngineKeys(benchmark::State& state)
{
    const int keys = 100000;
    for (auto _ : state) {
        CalcEngine e;
        CalcInput in;
        in.readout = "0";
        for (int i = 0; i < keys / 7; ++i) calculation(e, in, i);
        benchmark::DoNotOptimize(e.Tape().size());
    }
    state.SetItemsProcessed(state.iterations() * (keys / 7) * 7);
    state.SetLabel("limit 100 ms");
}
BENCHMARK(BM_EngineKeys)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Appends one tape line ("5 + 3 = 8") through the keypad of the shown window onto a tape that
// already holds range(0) lines, and waits after every key for what the user waits for: the
// events it posted, the memo's layout and its paint.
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
    m->show();
    QApplication::processEvents();
    if (!m->TotalStrg->isVisible()) state.SkipWithError("the tape is not shown");
    VclButton* five = m->KeypadKey("Butt5");
    VclButton* three = m->KeypadKey("Butt3");
    VclButton* equals = m->KeypadKey("Buttequals");
    const auto shown = [m] {
        QApplication::processEvents();
        m->TotalStrg->viewport()->repaint();
    };
    for (auto _ : state) {
        m->CalcButt(five);
        shown();
        m->PlusButt();
        shown();
        m->CalcButt(three);
        shown();
        m->CalcButt(equals);
        shown();
    }
    state.SetItemsProcessed(state.iterations() * 4);
    state.counters["ms_per_key"] =
        benchmark::Counter(4e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel("limit 1 ms a key");
}
BENCHMARK(BM_TapeLine)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Start-up to the shown window with the real timers (the splash waits its 60 ticks of 50 ms),
// with a tape of range(0) lines in the program folder: the script reports what the tape adds
// to the start-up without one.
void BM_StartupWithTape(benchmark::State& state)
{
    QTemporaryDir dir;
    QByteArray tape;
    for (int i = 0; i < state.range(0); ++i) tape += QByteArray::number(i) + " + 1 = " + QByteArray::number(i + 1) + "\r\n";
    {
        QFile f(dir.path() + "/TotalStr.dat");
        if (!f.open(QIODevice::WriteOnly) || f.write(tape) != tape.size()) state.SkipWithError("the tape was not written");
    }
    FakePlatform platform;
    MainOptions options;
    options.programFolder = dir.path() + "/";
    options.timer1Interval = 50;
    for (auto _ : state) {
        ProgramWindows w = createProgramWindows(platform, options);
        w.main->show();
        QApplication::processEvents();
        w.main->repaint();
        benchmark::DoNotOptimize(w.main->TotalStrg->document()->blockCount());
        state.PauseTiming();
        w = ProgramWindows();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(state.range(0) ? "limit 60 ms over the start-up without a tape" : "the start-up without a tape");
}
BENCHMARK(BM_StartupWithTape)->Arg(0)->Arg(50000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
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
