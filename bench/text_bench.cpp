// Text output speed: 1,000 outtextxy calls per font, on a full screen of text.
#include <benchmark/benchmark.h>

#include "platform/bgi/graphics.h"

namespace {

void BM_OuttextxyThousandTimes(benchmark::State& state) {
    const int font = int(state.range(0));
    int driver = bgi::EGA, mode = bgi::EGAHI;
    bgi::initgraph(&driver, &mode, "");
    bgi::settextstyle(font, bgi::HORIZ_DIR, font == bgi::DEFAULT_FONT ? 1 : 4);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            bgi::outtextxy((i * 37) % 560, (i * 13) % 320, "Quorva 1.05");
    }
    state.SetLabel(font == 0 ? "default" : "stroked");
}
BENCHMARK(BM_OuttextxyThousandTimes)->DenseRange(0, 10)->Unit(benchmark::kMillisecond);

}  // namespace
