// The program as users start it, one whole process per run: start-up, the render
// of every corpus scene and of 10,000 huge circles, --convert at 0.3, 10 and 60 MB
// and --render at 60 MB with their peak memory, and the editor's resident memory
// on the largest corpus scene. Times are also given as ratios (x_python) to a bare
// `python3 -S -c pass` start measured in the same run, which follows the machine's
// speed of the moment.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_scenes.h"

namespace {

namespace fs = std::filesystem;

struct ProcessRun {
    double seconds = 0;
    double peakMegabytes = 0;
    int exitCode = -1;
};

// Runs a program (found on PATH when the name has no slash) in `folder` with its
// output thrown away.
ProcessRun runCommand(const std::string& program, const std::vector<std::string>& args, const std::string& folder) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, 0);
        dup2(devNull, 1);
        dup2(devNull, 2);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    ProcessRun run;
    int status = 0;
    rusage usage{};
    if (pid > 0 && wait4(pid, &status, 0, &usage) == pid) {
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

// The built program, or the one QUORVA_BINARY in the environment names (to
// measure another build in the same conditions).
ProcessRun runProgram(const std::vector<std::string>& args, const std::string& folder) {
    const char* other = std::getenv("QUORVA_BINARY");
    return runCommand(other && *other ? other : QUORVA_BINARY, args, folder);
}

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "quorva-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The interpreter that `python3` on PATH runs: a version manager's wrapper
// script in front of it would take longer than the start itself.
std::string pythonInterpreter() {
    std::string path;
    if (FILE* pipe = popen("python3 -S -c 'import sys; sys.stdout.write(sys.executable)' 2>/dev/null", "r")) {
        char buffer[4096];
        for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) path.append(buffer, got);
        pclose(pipe);
    }
    return path.empty() ? "python3" : path;
}

// The median of 21 bare python3 starts, measured once, when first asked for.
double barePythonSeconds() {
    static const double seconds = [] {
        ScratchFolder folder;
        const std::string python = pythonInterpreter();
        std::vector<double> runs;
        for (int i = 0; i < 21; ++i) runs.push_back(runCommand(python, {"-S", "-c", "pass"}, folder.path()).seconds);
        return median(runs);
    }();
    return seconds;
}

void BM_BarePythonStart(benchmark::State& state) {
    const double seconds = barePythonSeconds();
    for (auto _ : state) state.SetIterationTime(seconds);
    state.counters["ms"] = 1000 * seconds;
    state.SetLabel(pythonInterpreter());
}
BENCHMARK(BM_BarePythonStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The mean time of the runs as a ratio to the bare python3 start.
void reportRatio(benchmark::State& state, double totalSeconds) {
    if (state.iterations() > 0) state.counters["x_python"] = totalSeconds / state.iterations() / barePythonSeconds();
}

void BM_VersionWholeProcess(benchmark::State& state) {
    ScratchFolder folder;
    double total = 0;
    for (auto _ : state) {
        const double seconds = runProgram({"--version"}, folder.path()).seconds;
        state.SetIterationTime(seconds);
        total += seconds;
    }
    reportRatio(state, total);
}
BENCHMARK(BM_VersionWholeProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each scene's best of three runs; the median, the worst and the largest scene.
// Three bare python3 starts go with each scene, so the ratios follow the
// machine's speed over the minutes of the run: their denominator is the median
// of the best of each three.
void BM_RenderCorpusWholeProcess(benchmark::State& state) {
    ScratchFolder folder;
    std::vector<fs::path> scenes;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(bench::corpusFolder(), ec))
        if (entry.is_regular_file()) scenes.push_back(entry.path());
    if (scenes.empty()) {
        state.SkipWithError("no corpus");
        return;
    }
    std::sort(scenes.begin(), scenes.end());
    const std::string python = pythonInterpreter();
    for (auto _ : state) {
        std::vector<double> best, pythonStarts;
        double worst = 0, largest = 0;
        uintmax_t largestSize = 0;
        std::string slowest;
        for (const fs::path& scene : scenes) {
            double ms = 1e9, pythonMs = 1e9;
            for (int attempt = 0; attempt < 3; ++attempt) {
                pythonMs = std::min(pythonMs, 1000 * runCommand(python, {"-S", "-c", "pass"}, folder.path()).seconds);
                ms = std::min(ms, 1000 * runProgram({"--render", scene.string(), "out.png"}, folder.path()).seconds);
            }
            pythonStarts.push_back(pythonMs);
            best.push_back(ms);
            if (ms > worst) {
                worst = ms;
                slowest = scene.filename().string();
            }
            if (fs::file_size(scene) > largestSize) {
                largestSize = fs::file_size(scene);
                largest = ms;
            }
        }
        const double pythonMs = median(pythonStarts);
        state.counters["python_ms"] = pythonMs;
        state.counters["median_ms"] = median(best);
        state.counters["worst_ms"] = worst;
        state.counters["largest_ms"] = largest;
        state.counters["median_x_python"] = median(best) / pythonMs;
        state.counters["worst_x_python"] = worst / pythonMs;
        state.counters["largest_x_python"] = largest / pythonMs;
        state.counters["over_60ms"] = static_cast<double>(std::count_if(best.begin(), best.end(), [](double ms) { return ms > 60; }));
        state.SetLabel("slowest " + slowest);
    }
}
BENCHMARK(BM_RenderCorpusWholeProcess)->Unit(benchmark::kSecond)->Iterations(1);

// A batch mode on a scene whose size is the argument: 0 for the largest corpus
// scene, else the MB of a generated scene. Its speed, time and peak memory.
void runBatchMode(benchmark::State& state, const std::string& mode, const std::string& output) {
    ScratchFolder folder;
    const std::string bytes = bench::sceneForArgument(state.range(0));
    if (bytes.empty()) {
        state.SkipWithError("no corpus scene");
        return;
    }
    std::ofstream(folder.path() + "/IN.RIP", std::ios::binary) << bytes;
    double peak = 0, total = 0;
    for (auto _ : state) {
        const ProcessRun run = runProgram({mode, "IN.RIP", output}, folder.path());
        if (run.exitCode != 0) state.SkipWithError((mode + " failed").c_str());
        state.SetIterationTime(run.seconds);
        total += run.seconds;
        peak = std::max(peak, run.peakMegabytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["peak_MB"] = peak;
    state.counters["peak_x_size"] = peak * 1024 * 1024 / static_cast<double>(bytes.size());
    reportRatio(state, total);
}

void BM_ConvertWholeProcess(benchmark::State& state) { runBatchMode(state, "--convert", "OUT.RIP"); }
BENCHMARK(BM_ConvertWholeProcess)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertWholeProcess)->Arg(10)->Arg(60)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_RenderWholeProcess(benchmark::State& state) { runBatchMode(state, "--render", "OUT.png"); }
BENCHMARK(BM_RenderWholeProcess)->Arg(60)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// 10,000 circles of radius 1295 whose centres are on the screen: the screen lies
// inside each of them, so none draws a pixel.
void BM_RenderHugeCirclesWholeProcess(benchmark::State& state) {
    ScratchFolder folder;
    const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const auto mega2 = [digits](int v) { return std::string{digits[v / 36], digits[v % 36]}; };
    std::string scene;
    for (int i = 0; i < 10000; ++i) scene += "!|C" + mega2(i * 37 % 640) + mega2(i * 53 % 350) + "ZZ\r\n";
    std::ofstream(folder.path() + "/CIRCLES.RIP", std::ios::binary) << scene;
    double peak = 0;
    for (auto _ : state) {
        const ProcessRun run = runProgram({"--render", "CIRCLES.RIP", "out.png"}, folder.path());
        if (run.exitCode != 0) state.SkipWithError("render failed");
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_RenderHugeCirclesWholeProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The editor (headless, scripted) with the largest corpus scene loaded and drawn.
void BM_EditorMemoryLargestScene(benchmark::State& state) {
    ScratchFolder folder;
    if (!fs::exists(bench::largestCorpusScenePath())) {
        state.SkipWithError("no corpus");
        return;
    }
    std::ofstream(folder.path() + "/events.txt") << "wait 10\n";
    double peak = 0;
    for (auto _ : state) {
        const ProcessRun run = runProgram({"--replay", "events.txt", bench::largestCorpusScenePath()}, folder.path());
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMegabytes);
    }
    state.counters["resident_MB"] = peak;
}
BENCHMARK(BM_EditorMemoryLargestScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
