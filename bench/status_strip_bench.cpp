// The status strip on the largest corpus scene: what a change to the scene costs
// between two commands (the scene's size taken anew), and a redraw of the strip
// when the pointer moves.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/status_strip.h"
#include "bench_scenes.h"
#include "platform/bgi/graphics.h"
#include "platform/host/mouse_driver.h"
#include "platform/host/status_strip.h"
#include "rip/rip_reader.h"
#include "scene/scene_table.h"
#include "scene/store_command.h"

namespace {

class CorpusSceneTable {
public:
    CorpusSceneTable() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorva-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? pattern : "";
        scene::setTableFolder(folder_);
        scene::startTableLibrary(20);
        loaded_ = rip::readRipBytes(bench::largestCorpusScene()) && scene::openTable();
        int driver = bgi::EGA, mode = bgi::EGAHI;
        bgi::initgraph(&driver, &mode, "");
        app::startStatusStrip();
    }
    ~CorpusSceneTable() {
        scene::closeTable();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        scene::setTableFolder(".");
    }
    bool loaded() const { return loaded_; }

private:
    std::string folder_;
    bool loaded_ = false;
};

// A tool stores one command, then the main loop samples the strip's values.
void BM_StripSampleAfterAStoredCommand(benchmark::State& state) {
    CorpusSceneTable table;
    if (!table.loaded()) {
        state.SkipWithError("no corpus scene");
        return;
    }
    for (auto _ : state) {
        scene::clearRecord();
        scene::current().fcode = "L";
        for (int i = 1; i <= 4; ++i) scene::current().parm[i] = "0A";
        scene::storeCommand(scene::CommandKind::Line, scene::kAppend);
        app::sampleStatus();
    }
    state.counters["records"] = static_cast<double>(scene::recordCount());
}
BENCHMARK(BM_StripSampleAfterAStoredCommand)->Unit(benchmark::kMillisecond);

// The pointer moved: the strip's content asked for and drawn again.
void BM_StripRefreshWhenThePointerMoves(benchmark::State& state) {
    CorpusSceneTable table;
    if (!table.loaded()) {
        state.SkipWithError("no corpus scene");
        return;
    }
    app::sampleStatus();
    int x = 0;
    for (auto _ : state) {
        mousedrv::injectMotion(x, 100);
        x = (x + 1) % 640;
        benchmark::DoNotOptimize(display::strip::refresh());
    }
}
BENCHMARK(BM_StripRefreshWhenThePointerMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
