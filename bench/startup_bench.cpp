/*
 * Spawns the start probe directly and times each run in wall-clock time, from the spawn until the
 * probe exits once its splash has been painted: ten runs per repetition, three repetitions. A run
 * counts only when the probe exits normally with status 0; otherwise the benchmark stops with an
 * error.
 */
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <string>

extern char** environ;

namespace {

// Process start to the first painted splash window, whole process included.
void StartToSplashPainted(benchmark::State& bench) {
    const std::string probe = CYCLARIUM_START_PROBE;
    char* argv[] = {const_cast<char*>(probe.c_str()), nullptr};
    for (auto _ : bench) {
        pid_t pid = 0;
        if (posix_spawn(&pid, probe.c_str(), nullptr, nullptr, argv, environ) != 0) {
            bench.SkipWithError("cannot start the probe");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            bench.SkipWithError("the probe did not paint its splash");
            return;
        }
    }
}

BENCHMARK(StartToSplashPainted)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
