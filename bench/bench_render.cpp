// Costs of a whole redraw of the drawing board (a drag redraws on every mouse move) and of
// loading and saving a large drawing file. The board is shown (offscreen is fine) and every
// redraw is timed up to its repaint, as the user waits for it.
#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include "app/MainCalc.h"
#include "app/program.h"
#include "bench/reference.h"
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

// Every benchmark names the figure its median must stay under, as so many reference fills;
// bench/run_benchmarks.sh reads it from the label and prints the verdict. A mouse event on a
// drawing of 10,000 shapes is held to about 16 ms here (a press to 100 ms), a fill costing some
// 3.7 us of CPU on this machine.
void limit(benchmark::State& state, double times) { benchref::limit(state, times); }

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
    limit(state, n <= 100 ? 200 : n <= 1000 ? 1500 : 11000);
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
    limit(state, 800);
}
BENCHMARK(DragStep)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);

// Whole redraws of a drawing of n shapes, timed once the first has worked out what its shapes
// keep (FirstRedraw measures that): a single timed redraw of a large drawing would otherwise
// carry it all, where a small one spreads it over thousands of redraws.
void timeWarmRedraws(benchmark::State& state, const QByteArray& list, int n)
{
    TMainCalc1* m = board().m;
    m->DrawingList = list;
    m->ShapeCount = n;
    m->SelectedShape = 0;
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
}

// Drawings of only hyperbolas, each of its own size: the cost per shape must not grow with
// the number of distinct curves (the script compares the per-shape figures).
void DistinctHyperbolas(benchmark::State& state)
{
    TMainCalc1* m = board().m;
    const int n = int(state.range(0));
    m->Curves.clear();
    timeWarmRedraws(state, distinctHyperbolas(n), n);
    state.counters["us_per_shape"] =
        benchmark::Counter(double(n) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["curve_cache_MiB"] = double(m->Curves.bytes()) / (1 << 20);
    state.SetLabel("limit per shape: at most 1.15 x the figure with 100");
}
BENCHMARK(DistinctHyperbolas)->Arg(100)->Arg(512)->Arg(513)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);

// Drawings of only labels, each of its own text: a whole redraw of twice the labels costs
// about twice as much (the script compares the two medians).
void DistinctLabels(benchmark::State& state)
{
    const int n = int(state.range(0));
    timeWarmRedraws(state, distinctLabels(n), n);
    if (n > 3000) state.SetLabel("limit: at most 2.6 x the figure with 3000");
}
BENCHMARK(DistinctLabels)->Arg(3000)->Arg(6000)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);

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
    limit(state, 16000);
}
BENCHMARK(FirstRedraw)->Arg(1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// n - 1 mixed shapes, then a short line whose midpoint (4, 4) lies apart from every other
// handle: a press there finds it after all the others.
QByteArray drawingWithLastLine(int n)
{
    QByteArray list = mixedDrawing(n - 1);
    list.chop(3);  // the end marker
    ShapeSlots line;
    line.ShapeX1 = 2, line.ShapeY1 = 2, line.ShapeP1 = 6, line.ShapeP2 = 6;
    return list + records::recordText(n, shapekind::Line, line, 0x0000FF, 0xFF0000) + "\r\n" + QByteArray("[\xFF]", 3);
}

// The mouse on the canvas as the user moves it: each event through the canvas's own
// handlers, then what the user waits for, the events it posted and the repaint.
struct Mouse {
    TMainCalc1* m;
    void move(QPoint at, bool held)
    {
        mouseOver(m->Picture11, at, held ? Qt::LeftButton : Qt::NoButton);
        QApplication::processEvents();
    }
    void press(QPoint at)
    {
        QTest::mousePress(m->Picture11, Qt::LeftButton, {}, at);
        QApplication::processEvents();
    }
    void release(QPoint at)
    {
        QTest::mouseRelease(m->Picture11, Qt::LeftButton, {}, at);
        QApplication::processEvents();
    }
};

// Where the mouse goes in the drag benchmarks: the last line's midpoint, then 5 right and 3
// down, and back on the next drag.
struct DragPath {
    QPoint at{4, 4};
    int sign = 1;
    QPoint next() const { return at + sign * QPoint(5, 3); }
    void done()
    {
        at = next();
        sign = -sign;
    }
};

// The pointer tool over a drawing of n shapes, the last a line at (4, 4).
Mouse pointerOver(benchmark::State& state, int n)
{
    TMainCalc1* m = board().m;
    m->SelectTool(0);
    m->DrawingList = drawingWithLastLine(n);
    m->ShapeCount = n;
    m->SelectedShape = 0;
    clearCanvas(m);
    m->RedrawAllShapes();
    board().shown();
    if (m->PointerToolUsed != 1) state.SkipWithError("the pointer tool is not on");
    return Mouse{m};
}

// A press on the dot of the last shape: the search of the list and all that follows it.
void PressOnShape(benchmark::State& state)
{
    const int n = int(state.range(0));
    Mouse mouse = pointerOver(state, n);
    DragPath path;
    for (auto _ : state) {
        state.PauseTiming();
        mouse.move(path.at, false);
        state.ResumeTiming();
        mouse.press(path.at);
        state.PauseTiming();
        if (mouse.m->SelectedShape != n) {
            state.SkipWithError("the last shape was not selected");
            break;
        }
        mouse.release(path.at);
        state.ResumeTiming();
    }
    limit(state, n <= 1000 ? 2700 : 27000);
}
BENCHMARK(PressOnShape)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);

// The first move of a drag after the press, and the release after the moves.
void DragByHand(benchmark::State& state, bool release)
{
    const int n = int(state.range(0));
    Mouse mouse = pointerOver(state, n);
    DragPath path;
    for (auto _ : state) {
        state.PauseTiming();
        mouse.move(path.at, false);
        mouse.press(path.at);
        if (mouse.m->SelectedShape != n || mouse.m->MoveMode != 1) {
            state.SkipWithError("the last shape was not taken");
            break;
        }
        if (release) {
            mouse.move(path.at + QPoint(1, 0), true);
            mouse.move(path.next(), true);
            state.ResumeTiming();
            mouse.release(path.next());
        } else {
            state.ResumeTiming();
            mouse.move(path.next(), true);
            state.PauseTiming();
            mouse.release(path.next());
        }
        if (!release) state.ResumeTiming();
        if (!mouse.m->DrawingList.contains(path.sign > 0 ? "[LINE][7][5][11][9]" : "[LINE][2][2][6][6]")) {
            state.SkipWithError("the line did not move");
            break;
        }
        path.done();
    }
    limit(state, 4300);
}
void FirstDragStep(benchmark::State& state) { DragByHand(state, false); }
void DragRelease(benchmark::State& state) { DragByHand(state, true); }
BENCHMARK(FirstDragStep)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(DragRelease)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->ReportAggregatesOnly(true);

// A drag of the pointer from an empty spot of the canvas: every step redraws the drawing,
// which has not changed.
void RubberBandStep(benchmark::State& state)
{
    const int n = int(state.range(0));
    Mouse mouse = pointerOver(state, n);
    const QPoint empty(160, 316);
    mouse.move(empty, false);
    mouse.press(empty);
    if (mouse.m->SelectedShape != 0 || mouse.m->MoveMode != 0) state.SkipWithError("a shape was taken");
    int step = 0;
    for (auto _ : state) {
        ++step;
        mouse.move(empty - QPoint(step % 40, step % 30), true);
    }
    mouse.release(empty);
    limit(state, 4300);
}
BENCHMARK(RubberBandStep)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)->ReportAggregatesOnly(true);

void SaveDrawingFile10000(benchmark::State& state)
{
    TMainCalc1* m = board().m;
    m->DrawingList = mixedDrawing(10000);
    m->ShapeCount = 10000;
    const QString name = board().dir.path() + "/big.kzr";
    for (auto _ : state) benchmark::DoNotOptimize(m->SaveDrawingFile(name));
    limit(state, 13500);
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
    limit(state, 27000);
}
BENCHMARK(LoadDrawingFile10000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void DecodeDrawingFile10000(benchmark::State& state)
{
    const QByteArray file = drawingfile::encode(mixedDrawing(10000), 10000);
    for (auto _ : state) benchmark::DoNotOptimize(drawingfile::decode(file).shapeCount);
    limit(state, 5400);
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
