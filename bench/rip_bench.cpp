// Load and save speed: the largest corpus scene and a generated 10 MB scene.
// Goal: at least 20 MB/s both ways (bytes of the .RIP file per second).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "rip/rip_reader.h"
#include "rip/rip_save.h"
#include "scene/command_record.h"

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

const std::string& workFolder() {
    static const BenchTable table;
    return table.folder();
}

std::string largestCorpusScene() {
    std::ifstream in(std::string(QUORVA_CORPUS_DIR) + "/rip/JE-SURVI.RIP", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// About 10 MB of a typical scene: packed command lines, text commands, buttons
// and plain text lines.
std::string generatedScene() {
    const std::string block =
        "!|c0F|W00|=00000001|L1E6F1C68|c00|LGP06GI0E|LGP09GF0L|R00001111|B0A0A2020\r\n"
        "!|Y01000100|@0A0KHello there, this is a line of text drawn at a place\r\n"
        "!|1B0A0A0100000102030405060708090A0B0C000000|1U0A0A2020001000<>Click here<>^M\r\n"
        "!|P0500001111222233334444|o0A0A0505|Z000011112222333344445555666677770A\r\n"
        "A plain text line as BBS screens carry them, with some words in it.\r\n";
    std::string scene;
    scene.reserve(10 * 1024 * 1024 + block.size());
    while (scene.size() < 10 * 1024 * 1024) scene += block;
    return scene;
}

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

void BM_LoadLargestCorpusScene(benchmark::State& state) { load(state, largestCorpusScene()); }
void BM_SaveLargestCorpusScene(benchmark::State& state) { save(state, largestCorpusScene()); }
void BM_LoadGenerated10MB(benchmark::State& state) { load(state, generatedScene()); }
void BM_SaveGenerated10MB(benchmark::State& state) { save(state, generatedScene()); }

BENCHMARK(BM_LoadLargestCorpusScene)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveLargestCorpusScene)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadGenerated10MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SaveGenerated10MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
