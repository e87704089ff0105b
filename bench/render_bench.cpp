// Loading and drawing scenes, and one rubber-band frame of a drawing tool.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/loading.h"
#include "bench_scenes.h"
#include "platform/bgi/ega_adapter.h"
#include "platform/host/frame_composer.h"
#include "platform/bgi/graphics.h"
#include "platform/host/mouse_driver.h"
#include "render/redraw.h"
#include "render/region_search.h"
#include "scene/scene_table.h"
#include "toolkit/key_wait.h"
#include "toolkit/screen_objects.h"

namespace {

namespace fs = std::filesystem;

// Graphics, the screen save area and a scene table in a folder of its own.
class Setup {
public:
    Setup() {
        int driver = bgi::EGA, mode = bgi::EGAHI;
        bgi::initgraph(&driver, &mode, "");
        toolkit::screen().setMode(toolkit::kEga640x350, 0, 0, 639, 349);
        toolkit::screen().allocateSaveArea();
        // mkdtemp writes the folder's real name over the six X's, so it needs a string it may
        // change; folder_ keeps a copy after this one is gone.
        std::string pattern = (fs::temp_directory_path() / "quorva-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        scene::setTableFolder(folder_);
        scene::setErrorLog(folder_ + "/QUORVA.ERR");
        scene::startTableLibrary(20);
        toolkit::setAnswerWaitsAtOnce(true);
    }
    // Goes backwards through the set-up: the table is closed before its library stops, and the
    // folder is deleted last, when the table in it is no longer open. The error_code form of
    // remove_all reports a failed delete through its argument instead of throwing from a
    // destructor.
    ~Setup() {
        scene::closeTable();
        scene::stopTableLibrary();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

private:
    std::string folder_;
};

// Built at the first call and kept until the program exits, so all benchmarks of this file share
// one screen and one scene table. What one leaves there is still present when the next starts,
// which is why each loads or draws what it needs before it measures.
Setup& setup() {
    static Setup instance;
    return instance;
}

using bench::corpusFolder;

std::string corpus(const std::string& name) { return corpusFolder() + "/" + name; }

void BM_LoadAndDrawLargestScene(benchmark::State& state) {
    setup();
    const std::string path = corpus("JE-SURVI.RIP");
    if (!fs::exists(path)) {
        state.SkipWithError("no corpus");
        return;
    }
    for (auto _ : state) {
        // A fresh copy for each pass, so that a change the call might make to the name cannot
        // reach the next pass.
        std::string name = path;
        benchmark::DoNotOptimize(app::loadRipByName(name));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(path)));
}
BENCHMARK(BM_LoadAndDrawLargestScene)->Unit(benchmark::kMillisecond);

// The redraw alone (F10), the scene already in its table.
void BM_RedrawLargestScene(benchmark::State& state) {
    setup();
    std::string name = corpus("JE-SURVI.RIP");
    // The load happens once and outside the timed loop; a result of 0 is taken as no scene and
    // skips the benchmark.
    if (app::loadRipByName(name) == 0) {
        state.SkipWithError("no corpus");
        return;
    }
    for (auto _ : state) render::redrawScene(0);
    state.counters["records"] = static_cast<double>(scene::recordCount());
}
BENCHMARK(BM_RedrawLargestScene)->Unit(benchmark::kMillisecond);

// Edit Region's search (Ctrl-E): the redraw comparing the region after every
// record. Arguments: the region's width and height from (0, 0); 640 x 350 is
// the whole screen.
void BM_EditRegionSearchLargestScene(benchmark::State& state) {
    setup();
    std::string name = corpus("JE-SURVI.RIP");
    if (app::loadRipByName(name) == 0) {
        state.SkipWithError("no corpus");
        return;
    }
    // The arguments are sizes but the search takes corner points that belong to the region, hence
    // the minus one: 640 and 350 become the corner (639, 349).
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    // Lives outside the loop so that the count of the last pass can be reported; each pass
    // searches the same region.
    size_t found = 0;
    for (auto _ : state) found = render::recordsDrawingIn(0, 0, width - 1, height - 1).size();
    state.counters["records"] = static_cast<double>(scene::recordCount());
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_EditRegionSearchLargestScene)->Args({100, 100})->Args({640, 350})->Unit(benchmark::kMillisecond);

void BM_LoadAndDrawWholeCorpus(benchmark::State& state) {
    setup();
    std::vector<std::string> scenes;
    std::error_code ec;
    // With an error_code a folder that cannot be opened gives an empty range instead of an
    // exception, so a missing corpus ends in the skip below.
    for (const auto& entry : fs::directory_iterator(corpusFolder(), ec))
        if (entry.is_regular_file()) scenes.push_back(entry.path().string());
    if (scenes.empty()) {
        state.SkipWithError("no corpus");
        return;
    }
    for (auto _ : state) {
        // One pass loads every scene in turn, so the time reported is for the whole corpus and not
        // for a single scene.
        for (const std::string& path : scenes) {
            std::string name = path;
            benchmark::DoNotOptimize(app::loadRipByName(name));
        }
    }
    state.counters["scenes"] = static_cast<double>(scenes.size());
}
BENCHMARK(BM_LoadAndDrawWholeCorpus)->Unit(benchmark::kMillisecond)->Iterations(1);

// What a drawing tool does at every pointer move: put the saved screen back, draw
// the shape anew, and build the frame the window shows.
void BM_RubberBandFrame(benchmark::State& state) {
    setup();
    bgi::setfillstyle(bgi::HATCH_FILL, bgi::LIGHTBLUE);
    bgi::bar(0, 0, 639, 349);
    // Must follow the bar and come before the loop: this is the picture each frame puts back,
    // which wipes out the rectangle of the frame before.
    toolkit::screen().saveScreen();
    // Allocated once before the loop, so that frames are timed without the cost of getting memory.
    std::vector<uint32_t> frame(ega::kPageBytes);
    int step = 0;
    for (auto _ : state) {
        toolkit::screen().restoreScreen();
        // The left side runs from 100 to 149 and the bottom from 300 down to 261, so successive
        // frames draw different shapes. Step 45 gives left 145 and bottom 295; the pair repeats
        // after 200 steps.
        bgi::rectangle(100 + step % 50, 80, 400, 300 - step % 40);
        display::composeFrame(ega::constPagePixels(ega::visualPage()), display::currentColours(),
                              mousedrv::pointerState(), frame.data());
        benchmark::DoNotOptimize(frame.data());
        ++step;
    }
}
BENCHMARK(BM_RubberBandFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
