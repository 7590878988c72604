// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// Handed to each child, so it runs with this process's environment.
extern char** environ;

namespace {

// Runs a program to its end through the measuring launcher; returns false when it failed.
// Its peak memory in kB goes to `maxResidentKb`.
bool RunToEnd(const std::vector<std::string>& words, long& maxResidentKb) {
    // The launcher goes first and takes the program and its words as its own arguments; it prints
    // the program's peak memory and passes on its exit status.
    std::vector<std::string> command = {CYCLARIUM_MEASURE};
    command.insert(command.end(), words.begin(), words.end());
    std::vector<char*> argv;
    // These pointers into `command` stay valid while `command` lives, which covers the spawn.
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    int output[2];
    if (pipe(output) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output becomes the pipe's write end and the read end is closed, so
    // the launcher's printed number comes back here.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must be closed, or the read below would never see end of
    // file if nothing were printed.
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        return false;
    }
    // One read of up to 63 bytes into a zeroed buffer keeps the text terminated; strtol stops at
    // the newline, and no output gives 0 kB.
    char text[64] = {};
    const ssize_t length = read(output[0], text, sizeof text - 1);
    close(output[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    maxResidentKb = length > 0 ? std::strtol(text, nullptr, 10) : 0;
    // Success means a normal exit with status 0, which the launcher returns only when the program
    // itself exited with 0.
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
    // The peak reported is that of the last run.
    bench.counters["peak_kB"] = static_cast<double>(peak);
}
// Wall-clock time is used because the work happens in other processes: ten runs per repetition,
// three repetitions, aggregates only.
BENCHMARK(StartToSplashPainted)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// `cyclarium-cli chart -o x.png`, the whole process.
void CliChartToPng(benchmark::State& bench) {
    // A single file in the temporary folder, overwritten by every run and removed after the runs.
    const std::string output =
        (std::filesystem::temp_directory_path() / "cyclarium-bench-chart.png").string();
    long peak = 0;
    for (auto _ : bench) {
        if (!RunToEnd({CYCLARIUM_CLI, "chart", "--month", "2026-12", "--birth", "1964-11-18T09",
                       "-o", output},
                      peak)) {
            bench.SkipWithError("cyclarium-cli failed");
            return;
        }
    }
    bench.counters["peak_kB"] = static_cast<double>(peak);
    std::filesystem::remove(output);
}
BENCHMARK(CliChartToPng)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// `cyclarium-cli chart` to a 1920x1080 PNG against a matplotlib script drawing the same
// chart (bench/chart_matplotlib.py), whole processes taken turn about. `ratio` is the tool's
// time over the script's.
void CliPngAgainstMatplotlib(benchmark::State& bench) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string ours = (folder / "cyclarium-bench-cli.png").string();
    const std::string theirs = (folder / "cyclarium-bench-matplotlib.png").string();
    long peak = 0;
    double oursSeconds = 0;
    double theirsSeconds = 0;
    for (auto _ : bench) {
        // Each process is timed on its own steady clock so that the two totals stay apart; the
        // benchmark's own time covers both.
        auto start = std::chrono::steady_clock::now();
        if (!RunToEnd({CYCLARIUM_CLI, "chart", "--month", "2026-12", "--birth", "1964-11-18T09",
                       "--size", "1920x1080", "-o", ours},
                      peak)) {
            bench.SkipWithError("cyclarium-cli failed");
            return;
        }
        oursSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        start = std::chrono::steady_clock::now();
        if (!RunToEnd({"/usr/bin/python3", CYCLARIUM_MATPLOTLIB_SCRIPT, theirs}, peak)) {
            bench.SkipWithError("the matplotlib script failed (is python3-matplotlib installed?)");
            return;
        }
        theirsSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Averages per iteration in milliseconds; the ratio needs no division by the run count, so 0.2
    // s against 0.8 s in total gives 0.25.
    const double runs = static_cast<double>(bench.iterations());
    bench.counters["cli_ms"] = 1000 * oursSeconds / runs;
    bench.counters["matplotlib_ms"] = 1000 * theirsSeconds / runs;
    bench.counters["ratio"] = oursSeconds / theirsSeconds;
    std::filesystem::remove(ours);
    std::filesystem::remove(theirs);
}
BENCHMARK(CliPngAgainstMatplotlib)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
