#pragma once
// The reference every benchmark limit is a multiple of: a plain fill of a canvas-sized
// picture, timed in the same process right after each benchmark, so that a limit says "so
// many fills" and holds on a slower machine as well as on a fast one.
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <benchmark/benchmark.h>
#include <string>
#include <time.h>
#include <vector>

namespace benchref {
// CPU milliseconds of one fill of a 320 by 320 picture: the median of seven runs of 100 fills.
inline double fillMs()
{
    const auto cpuMs = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    };
    QImage img(320, 320, QImage::Format_RGB32);
    std::vector<double> runs;
    for (int r = 0; r < 7; ++r) {
        const double from = cpuMs();
        for (int i = 0; i < 100; ++i) {
            img.fill(QRgb(0xFF000000u | unsigned(i)));
            benchmark::DoNotOptimize(img.constBits());
        }
        runs.push_back((cpuMs() - from) / 100);
    }
    std::nth_element(runs.begin(), runs.begin() + 3, runs.end());
    return runs[3];
}

// Measures the reference and names the limit bench/run_benchmarks.sh holds the median to:
// `times` references of CPU time (which neither a slower nor a busier machine moves apart),
// or with `per` the figure it divides ("a key": ms_per_key; "over the start-up without a
// tape": the time the tape adds to a start).
inline void limit(benchmark::State& state, double times, const std::string& per = "")
{
    state.counters["reference_ms"] = fillMs();
    char figure[32];
    std::snprintf(figure, sizeof figure, "%g", times);
    state.SetLabel("limit " + std::string(figure) + " x reference" + (per.empty() ? "" : " " + per));
}
}  // namespace benchref
