// Speed of the calculator: keys through the engine, and one tape line appended to a long tape
// in the real window (the memo must change only at its end, whatever the tape's length).
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/MainCalc.h"
#include "app/core/calc_engine.h"
#include "app/core/tape_model.h"
#include "app/program.h"
#include "bench/reference.h"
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
        TapeModel tape;
        CalcEngine e{tape};
        CalcInput in;
        in.readout = "0";
        for (int i = 0; i < keys / 7; ++i) calculation(e, in, i);
        benchmark::DoNotOptimize(tape.text().size());
    }
    state.SetItemsProcessed(state.iterations() * (keys / 7) * 7);
    benchref::limit(state, 45000);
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
    benchref::limit(state, 350, "a key");
}
BENCHMARK(BM_TapeLine)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Start-up to the shown window with the real timers (the splash waits its 60 ticks of 50 ms),
// with a tape of range(0) lines in the program folder: the script reports what the tape adds
// to the start-up without one. Every start is a fresh process (this program again, asked to
// start the windows once), so no start reuses what an earlier one left in memory.
void BM_StartupWithTape(benchmark::State& state)
{
    QTemporaryDir dir;
    QByteArray tape;
    for (int i = 0; i < state.range(0); ++i) tape += QByteArray::number(i) + " + 1 = " + QByteArray::number(i + 1) + "\r\n";
    {
        QFile f(dir.path() + "/TotalStr.dat");
        if (!f.open(QIODevice::WriteOnly) || f.write(tape) != tape.size()) state.SkipWithError("the tape was not written");
    }
    double peakMiB = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--start-once", dir.path() + "/", QString::number(state.range(0))});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            state.SkipWithError("the start-up process failed");
            break;
        }
        const QList<QByteArray> out = child.readAllStandardOutput().trimmed().split(' ');
        if (out.size() != 2) {
            state.SkipWithError("the start-up process said nothing");
            break;
        }
        state.SetIterationTime(out[0].toDouble() / 1000);
        peakMiB = std::max(peakMiB, out[1].toDouble() / 1024);
    }
    state.counters["peak_MiB"] = peakMiB;
    // What the tape may add, in references. A million lines, the most the start shows, cost
    // mostly the memo's filling and layout, which goes on during the splash's wait.
    if (state.range(0)) benchref::limit(state, state.range(0) <= 50000 ? 16000 : 100000, "over the start-up without a tape");
    else state.SetLabel("the start-up without a tape");
}
// Fifteen fresh starts each: one start varies by some 20 ms either way, as much as the figure.
BENCHMARK(BM_StartupWithTape)->Arg(0)->Arg(50000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true);

// One start-up in this process: the windows made, the main window shown and painted. Prints
// the milliseconds it took and the peak memory of the process in KiB.
int startOnce(const QString& folder, int lines)
{
    FakePlatform platform;
    MainOptions options;
    options.programFolder = folder;
    options.timer1Interval = 50;
    QElapsedTimer clock;
    clock.start();
    ProgramWindows w = createProgramWindows(platform, options);
    w.main->show();
    QApplication::processEvents();
    w.main->repaint();
    const double ms = clock.nsecsElapsed() / 1e6;
    // Every line of the tape is in the memo when the window shows.
    if (w.main->TotalStrg->toPlainText().count(u'\n') != lines) return 3;
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    std::printf("%.3f %ld\n", ms, long(use.ru_maxrss));
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--start-once") == 0) return startOnce(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
