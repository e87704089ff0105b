// Load, convert and save speed in the program's own process: the largest corpus
// scene and generated 10 MB and 60 MB scenes. Goal: at least 20 MB/s each way
// (bytes of the .RIP file per second).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/command_line.h"
#include "bench_scenes.h"
#include "rip/rip_reader.h"
#include "rip/rip_save.h"
#include "scene/scene_table.h"
#include "scene/journal.h"

namespace {

namespace fs = std::filesystem;

// A private table folder for the whole run, removed at the end.
class BenchTable {
public:
    BenchTable() {
        std::string pattern = (fs::temp_directory_path() / "quorva-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
        scene::setTableFolder(folder_);
        scene::setErrorLog(folder_ + "/QUORVA.ERR");
        scene::startTableLibrary(20);
    }
    ~BenchTable() {
        scene::closeTable();
        scene::stopTableLibrary();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

const BenchTable& benchTable() {
    static const BenchTable table;
    return table;
}

const std::string& workFolder() { return benchTable().folder(); }

void load(benchmark::State& state, const std::string& bytes) {
    workFolder();
    if (bytes.empty()) {
        state.SkipWithError("no corpus scene");
        return;
    }
    for (auto _ : state) rip::readRipBytes(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void save(benchmark::State& state, const std::string& bytes) {
    const std::string& folder = workFolder();
    if (bytes.empty()) {
        state.SkipWithError("no corpus scene");
        return;
    }
    rip::readRipBytes(bytes);
    scene::openTable();
    const std::string target = folder + "/OUT.RIP";
    for (auto _ : state) rip::writeRipFile(target);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(target)));
    scene::closeTable();
}

// What --convert does: each command written as it is read, no table between.
void convert(benchmark::State& state, const std::string& bytes) {
    const std::string& folder = workFolder();
    if (bytes.empty()) {
        state.SkipWithError("no corpus scene");
        return;
    }
    const std::string source = folder + "/IN.RIP", target = folder + "/OUT.RIP";
    std::ofstream(source, std::ios::binary) << bytes;
    for (auto _ : state)
        if (app::runConvert(source, target) != 0) state.SkipWithError("convert failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    fs::remove(source);
}

// Undo of New File over the largest corpus scene (32,849 records): the whole
// table comes back. Goal: under 100 ms.
void BM_UndoNewFile(benchmark::State& state) {
    workFolder();
    const std::string bytes = bench::largestCorpusScene();
    if (bytes.empty()) {
        state.SkipWithError("no corpus scene");
        return;
    }
    rip::readRipBytes(bytes);
    scene::openTable();
    scene::journal::clear();
    for (auto _ : state) {
        state.PauseTiming();
        scene::journal::beginStep();  // New File, as the editor makes it
        scene::journal::recordWholeScene();
        scene::closeTable();
        scene::deleteTable();
        scene::createTable();
        scene::openTable();
        scene::journal::endStep();
        state.ResumeTiming();
        if (!scene::journal::undo()) state.SkipWithError("undo failed");
    }
    scene::journal::clear();
    scene::closeTable();
}
BENCHMARK(BM_UndoNewFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument: 0 for the largest corpus scene, else the MB of a generated scene.
void BM_Load(benchmark::State& state) { load(state, bench::sceneForArgument(state.range(0))); }
void BM_Convert(benchmark::State& state) { convert(state, bench::sceneForArgument(state.range(0))); }
void BM_Save(benchmark::State& state) { save(state, bench::sceneForArgument(state.range(0))); }

BENCHMARK(BM_Load)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Load)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_Convert)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Convert)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_Save)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Save)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
