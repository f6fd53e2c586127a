// Costs of the canvas primitives the drawing board and the sheets redraw with.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "bench/reference.h"
#include "platform/canvas.h"

namespace {
// A white 320 by 320 picture, the same size as the reference fill in bench/reference.h, so each
// limit compares equal areas.
QImage picture() { QImage img(320, 320, QImage::Format_RGB32); img.fill(Qt::white); return img; }

void FullFill(benchmark::State& state)
{
    QImage img = picture();
    Canvas c(&img);
    c.brush.color = 0xF0FBFF;
    for (auto _ : state) {
        // Repaints the whole picture on every iteration. DoNotOptimize on its bits keeps the
        // writes from being dropped.
        c.fillRect(QRect(0, 0, 320, 320));
        benchmark::DoNotOptimize(img.constBits());
    }
    // A whole-canvas fillRect may cost at most six plain reference fills.
    benchref::limit(state, 6);
}
BENCHMARK(FullFill)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void TenThousandLines(benchmark::State& state)
{
    QImage img = picture();
    Canvas c(&img);
    // range(0) is the pen width and range(1) picks Xor over Copy. The three Args give width 1
    // copy, width 1 xor and width 2 copy.
    c.pen.width = int(state.range(0));
    c.pen.mode = state.range(1) ? PenMode::Xor : PenMode::Copy;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            // The multipliers scatter the endpoints over the picture: i = 50 draws from (30, 10)
            // to (270, 210).
            c.moveTo((i * 7) % 320, (i * 13) % 320);
            c.lineTo((i * 31) % 320, (i * 17) % 320);
        }
        benchmark::DoNotOptimize(img.constBits());
    }
    // The width test comes first, so width 2 is held to 50000 fills whatever the mode; width 1
    // gets 4000 with xor and 2500 with copy.
    benchref::limit(state, state.range(0) > 1 ? 50000 : state.range(1) ? 4000 : 2500);
}
BENCHMARK(TenThousandLines)->Args({1, 0})->Args({1, 1})->Args({2, 0})->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void ThousandEllipses(benchmark::State& state)
{
    QImage img = picture();
    Canvas c(&img);
    c.pen.width = int(state.range(0));
    c.brush.style = state.range(1) ? BrushStyle::Solid : BrushStyle::Clear;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            // s runs from 8 to 47 and repeats every 40 ellipses, so the sizes vary along with the
            // positions.
            const int x = (i * 37) % 280, y = (i * 53) % 280, s = 8 + i % 40;
            c.ellipse(x, y, x + s, y + s);
        }
        benchmark::DoNotOptimize(img.constBits());
    }
    // A wide pen gets 17000 fills; a width-1 pen gets 400 filled and 250 clear.
    benchref::limit(state, state.range(0) > 1 ? 17000 : state.range(1) ? 400 : 250);
}
BENCHMARK(ThousandEllipses)->Args({1, 1})->Args({1, 0})->Args({4, 0})->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The handle dots every shape carries: a thousand 4 by 4 ellipses.
void HandleDots(benchmark::State& state)
{
    QImage img = picture();
    Canvas c(&img);
    c.brush.style = BrushStyle::Solid;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const int x = (i * 37) % 316, y = (i * 53) % 316;
            // Pen and brush share one colour, which alternates between two values on odd and even
            // i.
            c.pen.color = c.brush.color = i % 2 ? 1114366 : 1114353;
            c.ellipse(x - 2, y - 2, x + 2, y + 2);
        }
        benchmark::DoNotOptimize(img.constBits());
    }
    benchref::limit(state, 70);
}
BENCHMARK(HandleDots)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void PixelReadBack(benchmark::State& state)
{
    QImage img = picture();
    Canvas c(&img);
    for (auto _ : state) {
        long long sum = 0;
        // Reads all 102,400 pixels. Summing them into a value passed to DoNotOptimize keeps every
        // read.
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 320; ++x) sum += c.pixel(x, y);
        benchmark::DoNotOptimize(sum);
    }
    benchref::limit(state, 1000);
}
BENCHMARK(PixelReadBack)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void TextOut(benchmark::State& state)
{
    QImage img = picture();
    Canvas c(&img);
    c.font.name = "Arial";
    c.font.size = 10;
    c.font.bold = true;
    for (auto _ : state) c.textOut(30, 90, "G = 6.67x10-11 Nm²/kg²   (in MKS system)");
    benchref::limit(state, 2);
}
BENCHMARK(TextOut)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}  // namespace

int main(int argc, char** argv)
{
    // Set before the application is constructed, since Qt picks its platform plugin then. This
    // lets the benchmarks run with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts need the application
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
