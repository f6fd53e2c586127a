// Costs of the canvas primitives the drawing board and the sheets redraw with.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "platform/canvas.h"

namespace {
QImage picture() { QImage img(320, 320, QImage::Format_RGB32); img.fill(Qt::white); return img; }

void FullFill(benchmark::State& state)
{
    QImage img = picture();
    Canvas c(&img);
    c.brush.color = 0xF0FBFF;
    for (auto _ : state) {
        c.fillRect(QRect(0, 0, 320, 320));
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(FullFill);

void TenThousandLines(benchmark::State& state)
{
    QImage img = picture();
    Canvas c(&img);
    c.pen.width = int(state.range(0));
    c.pen.mode = state.range(1) ? PenMode::Xor : PenMode::Copy;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            c.moveTo((i * 7) % 320, (i * 13) % 320);
            c.lineTo((i * 31) % 320, (i * 17) % 320);
        }
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(TenThousandLines)->Args({1, 0})->Args({1, 1})->Args({2, 0})->Unit(benchmark::kMillisecond);

void ThousandEllipses(benchmark::State& state)
{
    QImage img = picture();
    Canvas c(&img);
    c.pen.width = int(state.range(0));
    c.brush.style = state.range(1) ? BrushStyle::Solid : BrushStyle::Clear;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const int x = (i * 37) % 280, y = (i * 53) % 280, s = 8 + i % 40;
            c.ellipse(x, y, x + s, y + s);
        }
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(ThousandEllipses)->Args({1, 1})->Args({1, 0})->Args({4, 0})->Unit(benchmark::kMillisecond);

void PixelReadBack(benchmark::State& state)
{
    QImage img = picture();
    Canvas c(&img);
    for (auto _ : state) {
        long long sum = 0;
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 320; ++x) sum += c.pixel(x, y);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(PixelReadBack);

void TextOut(benchmark::State& state)
{
    QImage img = picture();
    Canvas c(&img);
    c.font.name = "Arial";
    c.font.size = 10;
    c.font.bold = true;
    for (auto _ : state) c.textOut(30, 90, "G = 6.67x10-11 Nm²/kg²   (in MKS system)");
}
BENCHMARK(TextOut);
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts need the application
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
