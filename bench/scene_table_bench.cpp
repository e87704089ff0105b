// Cost of the scene table operations the reader, the renderer and the writer
// repeat once per command: storeCommand (append) and loadRecord.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "scene/scene_table.h"
#include "scene/store_command.h"

namespace {

// Each benchmark makes its own, so its records go into a new table in a new folder and none are
// left from another benchmark. The table must be created before it can be opened. At the end it is
// closed before its folder is deleted, and the table folder is set back to the current one.
class ScratchTable {
public:
    ScratchTable() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorva-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? pattern : "";
        scene::setTableFolder(folder_);
        scene::createTable();
        scene::openTable();
    }
    ~ScratchTable() {
        scene::closeTable();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        scene::setTableFolder(".");
    }

private:
    std::string folder_;
};

// Clearing first keeps fields of the previous record, such as a long text, out of this one. The
// parameters count from 1 and are two-digit base 36 numbers: 0A is 10, HR is 17 * 36 + 27 = 639
// and 9P is 9 * 36 + 25 = 349.
void fillLine() {
    scene::clearRecord();
    scene::current().fcode = "L";
    scene::current().parm[1] = "00";
    scene::current().parm[2] = "0A";
    scene::current().parm[3] = "HR";
    scene::current().parm[4] = "9P";
}

void BM_StoreLine(benchmark::State& state) {
    ScratchTable table;
    for (auto _ : state) {
        // Filling the record is part of the measured time, here and in the bulk variant, so the
        // two differ only in how they store.
        fillLine();
        benchmark::DoNotOptimize(scene::storeCommand(scene::CommandKind::Line, scene::kAppend));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreLine);

void BM_StoreLineBulk(benchmark::State& state) {
    ScratchTable table;
    scene::beginBulkStore();
    for (auto _ : state) {
        fillLine();
        benchmark::DoNotOptimize(scene::storeCommand(scene::CommandKind::Line, scene::kAppend));
    }
    // Runs after the timed loop, so whatever work it does is not in the time per line.
    scene::endBulkStore();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreLineBulk);

void BM_StoreText(benchmark::State& state) {
    ScratchTable table;
    const std::string text(static_cast<size_t>(state.range(0)), 't');
    for (auto _ : state) {
        scene::clearRecord();
        scene::current().fcode = "T";
        scene::current().longText = text;
        benchmark::DoNotOptimize(scene::storeCommand(scene::CommandKind::Text, scene::kAppend));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StoreText)->Arg(60)->Arg(4999);

void BM_LoadRecord(benchmark::State& state) {
    ScratchTable table;
    const int count = 10000;
    // Every fourth record is a text, so the table holds 2,500 texts and 7,500 lines.
    for (int i = 0; i < count; ++i) {
        fillLine();
        if (i % 4 == 0) scene::current().longText = "some text of a text record";
        scene::storeCommand(i % 4 == 0 ? scene::CommandKind::Text : scene::CommandKind::Line, scene::kAppend);
    }
    int n = 0;
    for (auto _ : state) {
        scene::clearRecord();
        // Record numbers start at 1: n = 9999 loads record 10000 and n = 10000 wraps to record 1,
        // so the number stays within the table however many passes are run.
        benchmark::DoNotOptimize(scene::loadRecord(n % count + 1));
        ++n;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoadRecord);

}  // namespace
