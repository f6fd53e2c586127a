// Cost of solving one pair of shapes, reduction and result text included: each should take
// a few microseconds, so a Solv click costs no more than the redraw that follows it.
#include <benchmark/benchmark.h>

#include "drawing/core/intersect.h"

namespace {
using namespace intersect;

Params reduced(const char* kind, double x1, double y1, double x2, double y2, double p3 = 0)
{
    int cls = 0;
    Params p{};
    reduce(kind, HandOver{x1, y1, x2, y2, std::abs(x2 - x1) / 20, p3}, CanvasOrigin{}, cls, p);
    return p;
}

void BM_SolveEveryPair(benchmark::State& state)
{
    const Params c1 = reduced("CIRCLE", 130, 130, 190, 190), c2 = reduced("CIRCLE", 150, 130, 210, 190);
    const Params l1 = reduced("LINE", 110, 170, 210, 150), l2 = reduced("LINE", 170, 100, 170, 220);
    const Params e = reduced("ELLIPSE", 100, 130, 220, 190), p = reduced("PARABOLA", 160, 160, 0, 0, 5);
    QuadState q;
    for (auto _ : state) {
        benchmark::DoNotOptimize(circleCircle(c1, c2, q).text.size());
        benchmark::DoNotOptimize(circleLine(c1, l1, q).text.size());
        benchmark::DoNotOptimize(lineCircle(l2, c1, q, 1, 1).text.size());
        benchmark::DoNotOptimize(lineLine(l1, l2).text.size());
        benchmark::DoNotOptimize(lineEllipse(l1, e, q).text.size());
        benchmark::DoNotOptimize(ellipseLine(e, l2, q).text.size());
        benchmark::DoNotOptimize(lineParabola(l1, p, q).text.size());
        benchmark::DoNotOptimize(parabolaLine(p, l2, q).text.size());
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_SolveEveryPair);

// The line's number in a drawing of 2000 records: one pass over the list.
void BM_OrdinalInALargeDrawing(benchmark::State& state)
{
    QByteArray list;
    for (int i = 1; i <= 2000; ++i)
        list += ":(" + QByteArray::number(i) + ")[" + (i % 2 ? "LINE" : "CIRCLE") +
                "][1][1][5][5][0][0][0][0][0][0][0][0][0][0][W]\r\n";
    list += QByteArray("[\xFF]", 3);
    for (auto _ : state) benchmark::DoNotOptimize(ordinalAmong(list, 1999, "LINE"));
}
BENCHMARK(BM_OrdinalInALargeDrawing);
}  // namespace

BENCHMARK_MAIN();
