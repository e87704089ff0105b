// Speed of the drawing primitives the redraw leans on most.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"

namespace {

// Every benchmark here calls this before its timed loop, so the cost of setting the mode stays out
// of the results. The mode gives the 640 by 350 screen whose corners the calls below use.
void startGraphics() {
    int driver = bgi::EGA, mode = bgi::EGAHI;
    bgi::initgraph(&driver, &mode, "");
}

void BM_Cleardevice(benchmark::State& state) {
    startGraphics();
    for (auto _ : state) {
        bgi::cleardevice();
        // Makes the compiler assume all memory is read here, so it cannot drop pixel writes that
        // nothing else looks at.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Cleardevice);

void BM_FullScreenBar(benchmark::State& state) {
    startGraphics();
    bgi::setfillstyle(static_cast<int>(state.range(0)), bgi::LIGHTBLUE);
    for (auto _ : state) {
        bgi::bar(0, 0, 639, 349);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullScreenBar)->Arg(bgi::SOLID_FILL)->Arg(bgi::XHATCH_FILL);

void BM_FullScreenPatternedFloodFill(benchmark::State& state) {
    startGraphics();
    bgi::setfillstyle(bgi::XHATCH_FILL, bgi::LIGHTGREEN);
    for (auto _ : state) {
        state.PauseTiming();
        // Each flood must start on an empty page, since the last pass left its pattern there; the
        // clearing is kept out of the time.
        bgi::cleardevice();
        state.ResumeTiming();
        bgi::floodfill(320, 175, bgi::WHITE);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullScreenPatternedFloodFill)->Unit(benchmark::kMicrosecond);

void BM_TenThousandRandomLines(benchmark::State& state) {
    startGraphics();
    // The fixed seed gives the same lines in every run, so results can be compared.
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> x(0, 639), y(0, 349);
    // Four numbers make one line, x and y of each end, so 40000 numbers are 10,000 lines.
    std::vector<int> points(40000);
    for (size_t i = 0; i < points.size(); i += 2) {
        points[i] = x(random);
        points[i + 1] = y(random);
    }
    for (auto _ : state) {
        for (size_t i = 0; i < points.size(); i += 4) {
            bgi::setcolor(static_cast<int>(i / 4) & 15);
            bgi::line(points[i], points[i + 1], points[i + 2], points[i + 3]);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TenThousandRandomLines)->Unit(benchmark::kMillisecond);

void BM_PageCopy(benchmark::State& state) {
    startGraphics();
    for (auto _ : state) {
        ega::copyPage(0, 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PageCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
