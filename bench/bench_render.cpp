// Costs of a whole redraw of the drawing board (a drag redraws on every mouse move) and of
// loading and saving a large drawing file.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/MainCalc.h"
#include "app/program.h"
#include "drawing/core/drawing_file.h"

namespace {
struct Board {
    QTemporaryDir dir;
    FakePlatform platform;
    ProgramWindows windows;
    TMainCalc1* m = nullptr;
    Board()
    {
        MainOptions options;
        options.programFolder = dir.path() + "/";
        options.timer1Interval = 1;
        windows = createProgramWindows(platform, options);
        m = windows.main.get();
    }
};
Board* theBoard = nullptr;  // made and destroyed inside main, while the application exists
Board& board() { return *theBoard; }

// A drawing of n shapes of every kind and form, spread over the canvas.
QByteArray mixedDrawing(int n)
{
    static const QString kinds[] = {shapekind::Line,    shapekind::Square,   shapekind::Ellipse, shapekind::Circle,
                                    shapekind::Triangle, shapekind::Hexagon, shapekind::Parabola, shapekind::Hyper,
                                    shapekind::Hyper1,  shapekind::Text};
    QByteArray list;
    for (int i = 0; i < n; ++i) {
        ShapeSlots s;
        const QString& kind = kinds[i % 10];
        const int x = 20 + (i * 37) % 260, y = 20 + (i * 53) % 260;
        s.ShapeX1 = x, s.ShapeY1 = y, s.ShapeP1 = x + 40, s.ShapeP2 = y + 30;
        s.FillMode = i % 3 == 0 ? "S" : "W";
        if (kind == shapekind::Triangle) {
            s.ShapeP3 = x, s.ShapeP4 = y - 20, s.ShapeP5 = x + 17, s.ShapeP6 = y + 10, s.ShapeQ1 = x - 17, s.ShapeQ2 = y + 10;
        } else if (kind == shapekind::Hexagon) {
            s.ShapeP1 = 30, s.ShapeP2 = 6, s.ShapeQ1 = 15, s.ShapeQ2 = (i / 10) % 4, s.ShapeQ3 = 30, s.ShapeQ4 = 6;
        } else if (kind == shapekind::Circle) {
            s.ShapeQ1 = 30, s.ShapeQ2 = (i / 10) % 5;
        } else if (kind == shapekind::Parabola) {
            s.ShapeP1 = s.ShapeP2 = 0, s.ShapeP3 = 5, s.ShapeP6 = (i / 10) % 2;
        } else if (kind == shapekind::Hyper) {
            s.ShapeP1 = 300, s.ShapeP2 = 200, s.ShapeP6 = (i / 10) % 2;
        } else if (kind == shapekind::Hyper1) {
            s.ShapeP1 = 50, s.ShapeP2 = 0;
        } else if (kind == shapekind::Text) {
            s.ShapeText3 = "Label", s.ShapeText4 = "Arial", s.ShapeText5 = "10", s.ShapeText6 = "Bold", s.ShapeText7 = "0",
            s.ShapeText8 = "0";
        }
        list += records::recordText(i + 1, kind, s, 0x0000FF + i, 0xFF0000) + "\r\n";
    }
    return list + QByteArray("[\xFF]", 3);
}

void RedrawAllShapes(benchmark::State& state)
{
    TMainCalc1* m = board().m;
    const int n = int(state.range(0));
    m->DrawingList = mixedDrawing(n);
    m->ShapeCount = n;
    for (auto _ : state) {
        m->RedrawAllShapes();
        benchmark::DoNotOptimize(m->Picture11->picture().constBits());
    }
    state.SetComplexityN(n);
}
BENCHMARK(RedrawAllShapes)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The first redraw of a drawing, before its conic curves have been worked out.
void FirstRedraw(benchmark::State& state)
{
    TMainCalc1* m = board().m;
    const int n = int(state.range(0));
    m->DrawingList = mixedDrawing(n);
    m->ShapeCount = n;
    for (auto _ : state) {
        m->Curves.clear();
        m->RedrawAllShapes();
        benchmark::DoNotOptimize(m->Picture11->picture().constBits());
    }
}
BENCHMARK(FirstRedraw)->Arg(1000)->Unit(benchmark::kMillisecond);

void SaveDrawingFile10000(benchmark::State& state)
{
    TMainCalc1* m = board().m;
    m->DrawingList = mixedDrawing(10000);
    m->ShapeCount = 10000;
    const QString name = board().dir.path() + "/big.kzr";
    for (auto _ : state) benchmark::DoNotOptimize(m->SaveDrawingFile(name));
}
BENCHMARK(SaveDrawingFile10000)->Unit(benchmark::kMillisecond);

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
}
BENCHMARK(LoadDrawingFile10000)->Unit(benchmark::kMillisecond);

void DecodeDrawingFile10000(benchmark::State& state)
{
    const QByteArray file = drawingfile::encode(mixedDrawing(10000), 10000);
    for (auto _ : state) benchmark::DoNotOptimize(drawingfile::decode(file).shapeCount);
}
BENCHMARK(DecodeDrawingFile10000)->Unit(benchmark::kMillisecond);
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
