// Costs of a whole redraw of the drawing board (a drag redraws on every mouse move) and of
// loading and saving a large drawing file. The board is shown (offscreen is fine) and every
// redraw is timed up to its repaint, as the user waits for it.
#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/MainCalc.h"
#include "app/program.h"
#include "drawing/core/drawing_file.h"
#include "tests/support/drawings.h"
#include "tests/support/fake_platform.h"
#include "tests/support/harness.h"

namespace {
// Counts the paints of the canvas.
struct Paints : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
};

struct Board : ProgramOn<FakePlatform> {
    Paints paints;
    Board()
    {
        m->show();
        m->SelectTool(0);  // the drawing board on screen
        // No idle countdown: the orbit animation would take the screen after a while.
        m->Timer1->stop();
        m->Timer2->stop();
        m->Picture11->installEventFilter(&paints);
        QApplication::processEvents();
    }
    // What follows a redraw before the user sees it: the events it posted and the repaint.
    // False when the canvas did not repaint.
    bool shown()
    {
        const int before = paints.count;
        QApplication::processEvents();
        return paints.count > before && m->Picture11->isVisible();
    }
};
Board* theBoard = nullptr;  // made and destroyed inside main, while the application exists
Board& board() { return *theBoard; }

// Every benchmark names the figure its median must stay under; bench/run_benchmarks.sh reads
// it from the label and prints the verdict.
void limit(benchmark::State& state, const char* figure) { state.SetLabel(std::string("limit ") + figure); }

// n hyperbolas, no two of the same size.
QByteArray distinctHyperbolas(int n)
{
    QByteArray list;
    for (int i = 0; i < n; ++i) {
        ShapeSlots s;
        s.ShapeX1 = 40 + (i * 37) % 240, s.ShapeY1 = 40 + (i * 53) % 240;
        s.ShapeP1 = 100 + i % 400, s.ShapeP2 = 50 + i / 400, s.ShapeP6 = i % 2;
        list += records::recordText(i + 1, shapekind::Hyper, s, 0x0000FF, 0xFF0000) + "\r\n";
    }
    return list + QByteArray("[\xFF]", 3);
}

void clearCanvas(TMainCalc1* m)
{
    m->FillImage(m->Picture11, m->BackgroundColor);
    m->DrawAxisLabels();
}

// A whole redraw as every change of the drawing does it: cleared canvas, axes, all shapes.
void RedrawAllShapes(benchmark::State& state)
{
    TMainCalc1* m = board().m;
    const int n = int(state.range(0));
    m->DrawingList = mixedDrawing(n);
    m->ShapeCount = n;
    m->SelectedShape = 0;
    board().shown();
    for (auto _ : state) {
        clearCanvas(m);
        m->RedrawAllShapes();
        if (!board().shown()) {
            state.SkipWithError("the canvas was not repainted");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.SetComplexityN(n);
    state.counters["curve_cache_MiB"] = double(m->Curves.bytes()) / (1 << 20);
    limit(state, n <= 100 ? "0.5 ms" : n <= 1000 ? "2 ms" : "20 ms");
}
BENCHMARK(RedrawAllShapes)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);

// One mouse step of a drag on a large drawing: the record rewritten, the canvas cleared and
// every shape drawn again.
void DragStep(benchmark::State& state)
{
    TMainCalc1* m = board().m;
    const int n = int(state.range(0));
    m->DrawingList = mixedDrawing(n);
    m->ShapeCount = n;
    clearCanvas(m);
    m->RedrawAllShapes();
    // Record 1 is a line from (20, 20) to (60, 50): its midpoint moves the whole shape.
    m->SelectShapeUnderMouse(40, 35);
    if (m->SelectedShape != 1) state.SkipWithError("the line was not selected");
    m->MoveMode = 1;
    board().shown();
    int step = 0;
    for (auto _ : state) {
        ++step;
        m->DragSelectedShape(40 + step % 50, 35 + step % 30);
        m->LastMouseX = 40 + step % 50;
        if (!board().shown()) {
            state.SkipWithError("the canvas was not repainted");
            break;
        }
    }
    m->MoveMode = 0;
    m->SelectedShape = 0;
    limit(state, "12 ms");
}
BENCHMARK(DragStep)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);

// Drawings of only hyperbolas, each of its own size: the cost per shape must not grow with
// the number of distinct curves (the script compares the per-shape figures).
void DistinctHyperbolas(benchmark::State& state)
{
    TMainCalc1* m = board().m;
    const int n = int(state.range(0));
    m->DrawingList = distinctHyperbolas(n);
    m->ShapeCount = n;
    m->SelectedShape = 0;
    m->Curves.clear();
    // The curves are worked out once, before the clock runs (FirstRedraw measures that): a
    // single timed redraw of a large drawing would otherwise carry them all, where a small
    // one spreads them over thousands of redraws.
    clearCanvas(m);
    m->RedrawAllShapes();
    board().shown();
    for (auto _ : state) {
        clearCanvas(m);
        m->RedrawAllShapes();
        if (!board().shown()) {
            state.SkipWithError("the canvas was not repainted");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["us_per_shape"] =
        benchmark::Counter(double(n) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["curve_cache_MiB"] = double(m->Curves.bytes()) / (1 << 20);
    limit(state, "per shape: at most 1.15 x the figure with 100");
}
BENCHMARK(DistinctHyperbolas)->Arg(100)->Arg(512)->Arg(513)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);

// The first redraw of a drawing, before its conic curves have been worked out.
void FirstRedraw(benchmark::State& state)
{
    TMainCalc1* m = board().m;
    const int n = int(state.range(0));
    m->DrawingList = mixedDrawing(n);
    m->ShapeCount = n;
    board().shown();
    for (auto _ : state) {
        m->Curves.clear();
        clearCanvas(m);
        m->RedrawAllShapes();
        if (!board().shown()) {
            state.SkipWithError("the canvas was not repainted");
            break;
        }
    }
    limit(state, "60 ms");
}
BENCHMARK(FirstRedraw)->Arg(1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void SaveDrawingFile10000(benchmark::State& state)
{
    TMainCalc1* m = board().m;
    m->DrawingList = mixedDrawing(10000);
    m->ShapeCount = 10000;
    const QString name = board().dir.path() + "/big.kzr";
    for (auto _ : state) benchmark::DoNotOptimize(m->SaveDrawingFile(name));
    limit(state, "50 ms");
}
BENCHMARK(SaveDrawingFile10000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void LoadDrawingFile10000(benchmark::State& state)
{
    TMainCalc1* m = board().m;
    const QString name = board().dir.path() + "/big.kzr";
    m->DrawingList = mixedDrawing(10000);
    m->ShapeCount = 10000;
    m->SaveDrawingFile(name);
    // The load reads, checks and redraws; the redraw's own cost is measured above.
    for (auto _ : state) {
        m->LoadDrawingFile(name);
        benchmark::DoNotOptimize(m->ShapeCount);
    }
    limit(state, "100 ms");
}
BENCHMARK(LoadDrawingFile10000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void DecodeDrawingFile10000(benchmark::State& state)
{
    const QByteArray file = drawingfile::encode(mixedDrawing(10000), 10000);
    for (auto _ : state) benchmark::DoNotOptimize(drawingfile::decode(file).shapeCount);
    limit(state, "20 ms");
}
BENCHMARK(DecodeDrawingFile10000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Board b;
    theBoard = &b;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
