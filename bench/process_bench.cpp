#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs a program to its end; returns false when it failed. Peak memory in kB goes to
// `maxResidentKb`.
bool RunToEnd(const std::vector<std::string>& words, long& maxResidentKb) {
    std::vector<char*> argv;
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    maxResidentKb = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Process start to the first painted splash window, whole process included.
void StartToSplashPainted(benchmark::State& bench) {
    long peak = 0;
    for (auto _ : bench) {
        if (!RunToEnd({CYCLARIUM_START_PROBE}, peak)) {
            bench.SkipWithError("the probe did not paint its splash");
            return;
        }
    }
    bench.counters["peak_kB"] = static_cast<double>(peak);
}
BENCHMARK(StartToSplashPainted)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

// `cyclarium-cli chart -o x.png`, the whole process.
void CliChartToPng(benchmark::State& bench) {
    const std::string output = (std::filesystem::temp_directory_path() / "cyclarium-bench-chart.png").string();
    long peak = 0;
    for (auto _ : bench) {
        if (!RunToEnd({CYCLARIUM_CLI, "chart", "--month", "2026-12", "--birth", "1964-11-18T09", "-o", output}, peak)) {
            bench.SkipWithError("cyclarium-cli failed");
            return;
        }
    }
    bench.counters["peak_kB"] = static_cast<double>(peak);
    std::filesystem::remove(output);
}
BENCHMARK(CliChartToPng)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
