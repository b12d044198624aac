// Benchmark of the programs as processes on the current X server:
//  - start-up to the first frame of vistal against a bare freeglut program that does the same
//    start-up work, both built as probes that end at their first swap, run in alternation;
//  - processor time at rest (nothing moves, no idle callback) of both programs against a bare
//    window's;
//  - the ms/frame reports of both programs spinning at the default interval of 20 ms.
// A table of the figures and their bounds follows Google Benchmark's own report; the exit status
// is 1 when a bound is not met. Run it on an otherwise idle machine.
#include "console_reports.h"
#include "support/median.h"
#include "support/proc_status.h"
#include "support/x_session.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Each benchmark starts its programs as child processes, measures them once and stores the figures
// both in Google Benchmark's counters and in namespace-level results. main registers the
// benchmarks, runs them and only then calls printSummary, which reads those results, compares them
// with the bounds and decides the exit status. The start-up probes are spawned directly and timed
// until they exit, while the other programs run inside an X session and are watched through their
// processor time or console output.
extern char** environ;

namespace {

// An odd count, so the median is a true middle value: the 13th of 25 sorted times.
constexpr int STARTUP_RUNS = 25;
constexpr double MAX_STARTUP_RATIO = 1.1;
// Time for the start-up work to die down before the first processor-time reading, so that it is
// not counted as use at rest.
constexpr int REST_SETTLE_MS = 1500;
constexpr int REST_MEASURE_MS = 4000;
constexpr int PACING_REPORTS = 5;
// At 100 frames per report and 20 ms per frame, five reports take about 10 s, so this leaves a
// fourfold margin before giving up.
constexpr int PACING_TIMEOUT_MS = 40000;
// The frames wake at the due millisecond: the mean stays at the interval to a twentieth of a ms.
constexpr double PACING_LOW_MS = 20.0;
constexpr double PACING_HIGH_MS = 20.05;
const std::string REPORT_PREFIX = "<ms/frame>= ";

struct Program {
    const char* label;
    const char* path;
};

const Program VIEWERS[] = {{"vistal", VISTAL_PROGRAM},
                           {"vistal_colormat", VISTAL_COLORMAT_PROGRAM}};

using Clock = std::chrono::steady_clock;

struct StartupResult {
    double viewerMs = 0, bareMs = 0;
};
struct RestResult {
    std::string label;
    double cpuMs;
};
struct PacingResult {
    std::string label;
    double meanMs;
    int reports;
};

// Stays at 0 and 0 if the start-up benchmark fails or is filtered out. The ratio is then NaN,
// which compares false with the bound, so the summary counts it as not met.
StartupResult startupResult;
std::vector<RestResult> restResults;
double bareRestCpuMs = -1;
std::vector<PacingResult> pacingResults;

// Wall time from spawning the probe to its exit at the first swap; its console goes nowhere.
double runProbeMs(const char* path) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Opened in the child only, as its standard output; this process keeps its own console for the
    // report.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(path), nullptr};
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    // The probe inherits this process's environment, which is how it finds the same X display.
    // posix_spawn returns an error number instead of setting errno, so anything but 0 means that
    // no child exists to wait for.
    if (posix_spawn(&pid, path, &actions, nullptr, argv, environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return -1;
    }
    int status = 0;
    // Blocks until the probe has ended, so two probes never compete for the machine, and no zombie
    // is left behind. The time therefore includes the process's teardown, for both probes alike.
    waitpid(pid, &status, 0);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    // A probe killed by a signal or ending with a nonzero status gives -1, so that an early crash
    // does not pass for a fast start.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

void startupBenchmark(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<double> viewerMs, bareMs;
        for (int run = 0; run < STARTUP_RUNS; ++run) {
            // Even runs start the viewer first and odd runs the bare program, so that neither
            // always gains from caches warmed by the other.
            const bool viewerFirst = run % 2 == 0;
            const double first = runProbeMs(viewerFirst ? VISTAL_PROBE : BARE_PROBE);
            const double second = runProbeMs(viewerFirst ? BARE_PROBE : VISTAL_PROBE);
            if (first < 0 || second < 0) {
                state.SkipWithError("a start-up probe failed");
                return;
            }
            // Undoes the alternation: in run 1, `first` is the bare program's time and `second`
            // the viewer's.
            viewerMs.push_back(viewerFirst ? first : second);
            bareMs.push_back(viewerFirst ? second : first);
        }
        startupResult = {median(viewerMs), median(bareMs)};
        // Manual time is given in seconds, hence the division of the milliseconds.
        state.SetIterationTime(startupResult.viewerMs / 1000.0);
        state.counters["vistal_ms"] = startupResult.viewerMs;
        state.counters["bare_ms"] = startupResult.bareMs;
        state.counters["ratio"] = startupResult.viewerMs / startupResult.bareMs;
    }
}

void restBenchmark(benchmark::State& state, const char* label, const char* path) {
    for (auto _ : state) {
        // Declared before the process, so the process is destroyed first, while its session still
        // exists.
        XSession x;
        ViewerProcess process(path);
        if (x.waitForViewer() == 0) {
            state.SkipWithError("no window");
            return;
        }
        process.settle(REST_SETTLE_MS);
        const std::string pid = std::to_string(process.pid());
        const double before = processCpuMs(pid);
        process.settle(REST_MEASURE_MS);
        const double used = processCpuMs(pid) - before;
        state.SetIterationTime(REST_MEASURE_MS / 1000.0);
        state.counters["cpu_ms"] = used;
        // The label picks where the figure goes and must match the one given at registration. The
        // bare window's figure is the baseline, not a row to be judged.
        if (std::string(label) == "bare window") {
            bareRestCpuMs = used;
        } else {
            restResults.push_back({label, used});
        }
    }
}

void pacingBenchmark(benchmark::State& state, const char* label, const char* path) {
    for (auto _ : state) {
        XSession x;
        ViewerProcess process(path);
        if (x.waitForViewer() == 0 || !process.waitForOutput("reshape: 480x360\n")) {
            state.SkipWithError("no window");
            return;
        }
        x.key("r");
        const Clock::time_point start = Clock::now();
        // Polls every 100 ms, far less than the roughly 2 s between reports, so the loop ends
        // before a sixth one arrives. On a timeout the reports so far are kept, and their count
        // makes the summary reject the row.
        while (reportedValues(process, REPORT_PREFIX).size() < size_t(PACING_REPORTS) &&
               Clock::now() - start < std::chrono::milliseconds(PACING_TIMEOUT_MS)) {
            process.settle(100);
        }
        const std::vector<double> reports = reportedValues(process, REPORT_PREFIX);
        double sum = 0;
        for (double report : reports) {
            sum += report;
        }
        // Without reports the mean is set to 0 to avoid dividing by zero.
        const double mean = reports.empty() ? 0.0 : sum / double(reports.size());
        state.SetIterationTime(mean / 1000.0);
        state.counters["mean_ms_per_frame"] = mean;
        state.counters["reports"] = double(reports.size());
        pacingResults.push_back({label, mean, int(reports.size())});
    }
}

void registerBenchmarks() {
    benchmark::RegisterBenchmark("Startup/vistal_vs_bare", startupBenchmark)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("AtRest/bare_window", restBenchmark, "bare window", BARE_WINDOW)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    for (const Program& program : VIEWERS) {
        benchmark::RegisterBenchmark((std::string("AtRest/") + program.label).c_str(),
                                     restBenchmark, program.label, program.path)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    for (const Program& program : VIEWERS) {
        benchmark::RegisterBenchmark((std::string("Pacing/") + program.label).c_str(),
                                     pacingBenchmark, program.label, program.path)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

bool printSummary() {
    bool met = true;
    const double ratio = startupResult.viewerMs / startupResult.bareMs;
    const bool startupOk = ratio < MAX_STARTUP_RATIO;
    met = met && startupOk;
    std::printf("\nstart-up to the first frame, median of %d runs each\n", STARTUP_RUNS);
    std::printf("vistal %.1f ms, bare freeglut program %.1f ms, ratio %.3f%s (bound: under %.1f)\n",
                startupResult.viewerMs, startupResult.bareMs, ratio,
                startupOk ? "" : "  over the bound", MAX_STARTUP_RATIO);

    // /proc counts processor time in clock ticks: one tick is the resolution of the comparison.
    const double tickMs = 1000.0 / double(sysconf(_SC_CLK_TCK));
    std::printf("\nprocessor time at rest over %d ms (resolution %.0f ms)\n", REST_MEASURE_MS,
                tickMs);
    std::printf("%-16s %7.0f ms\n", "bare window", bareRestCpuMs);
    for (const RestResult& r : restResults) {
        // One tick of slack, since two equal loads can fall on either side of a tick: at 100 ticks
        // per second, a bare window at 10 ms allows up to 20 ms.
        const bool ok = r.cpuMs <= bareRestCpuMs + tickMs;
        met = met && ok;
        std::printf("%-16s %7.0f ms%s\n", r.label.c_str(), r.cpuMs,
                    ok ? "" : "  more than the bare window");
    }

    std::printf("\npacing at the default 20 ms with auto-spin, mean of %d ms/frame reports\n",
                PACING_REPORTS);
    for (const PacingResult& r : pacingResults) {
        // The count is checked too, because a mean over fewer reports could lie within the bounds
        // by chance.
        const bool ok =
            r.reports == PACING_REPORTS && r.meanMs >= PACING_LOW_MS && r.meanMs <= PACING_HIGH_MS;
        met = met && ok;
        std::printf("%-16s %7.3f ms%s\n", r.label.c_str(), r.meanMs,
                    ok ? "" : "  outside the bound");
    }
    std::printf("bound: %.2f to %.2f ms\n", PACING_LOW_MS, PACING_HIGH_MS);
    return met;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Must follow the run, which fills the results that the summary reads.
    return printSummary() ? 0 : 1;
}
