// Benchmark of the idle loop of both programs as processes on the current X server:
//  - processor time while paced at the default 20 ms, with the teapot spinning and with the
//    finger animating, against the processor time that its frames need: the processor time per
//    frame of an unpaced run (1 ms per frame) of a probe of the same program that counts its
//    swaps, times the frames per second that the paced run drew;
//  - processor time at 5 s per frame with the teapot spinning, as a share of one core;
//  - the time from an `i` key to its report, with nothing moving and at 5 s per frame spinning;
//  - what the overlays cost: processor time paced at 20 ms with the teapot spinning, the state
//    overlay and the calls panel off and on in turn in the same process, in the start window
//    and in a projector's.
// Processor time is user plus system time of the whole process, llvmpipe's threads included
// (/proc/PID/stat). A table of the figures and their bounds follows Google Benchmark's own report;
// the exit status is 1 when a bound is not met. Run it on an otherwise idle machine.
#include "console_reports.h"
#include "support/median.h"
#include "support/proc_status.h"
#include "support/x_session.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double MAX_PACED_CPU_RATIO = 1.5;
constexpr int PACED_REPORTS_MEASURED = 3; // 300 paced frames between the first and the fourth
constexpr int UNPACED_LINES_MEASURED = 5; // 500 unpaced frames
constexpr int PAGE_UPS_TO_UNPACED = 4;    // from 20 ms to 1 ms per frame
constexpr int PAGE_DOWNS_TO_SLOWEST = 7;  // from 20 ms to 5000 ms per frame
constexpr int SLOW_SETTLE_MS = 1000;
constexpr int SLOW_MEASURE_MS = 10000;
constexpr double MAX_SLOW_CPU_SHARE = 0.01;
constexpr int KEY_PRESSES = 21;
constexpr int KEY_PAUSE_MS = 50;
constexpr double MAX_KEY_DELAY_OVER_REST_MS = 5.0;
constexpr int REPORT_TIMEOUT_MS = 30000;
constexpr int OVERLAY_ROUNDS = 4;          // the overlay off, then on, this many times
constexpr int OVERLAY_REPORTS_PER_RUN = 2; // 200 paced frames each time
// On llvmpipe most of what the overlays cost is the shading of their panels' pixels, which the
// frame benchmark measures apart (OverlayPanelArea, and OverlayOwnWork for the rest): this bound
// keeps the whole from growing past what it was when that was measured.
constexpr double MAX_OVERLAY_CPU_RATIO = 1.34;
const std::string FRAME_REPORT = "<ms/frame>= ";
const std::string SWAP_REPORT = "<swaps>= ";

struct Program {
    const char* label;
    const char* path;
    const char* frameProbe;
};

const Program PROGRAMS[] = {{"vistal", VISTAL_PROGRAM, VISTAL_FRAME_PROBE},
                            {"vistal_colormat", VISTAL_COLORMAT_PROGRAM, COLORMAT_FRAME_PROBE}};

// What moves, and the keys that start it from the start-up state, the last one's report last.
struct Motion {
    const char* label;
    std::vector<std::string> keys;
    const char* report;
};

const Motion MOTIONS[] = {{"teapot spinning", {"r"}, "Gira"},
                          {"finger animating", {"c", "c", "c", "c", "c"}, "Dedo"}};

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct PacedResult {
    std::string program, motion;
    double cpuPerSecondMs; // processor time per second of the paced run
    double framesPerSecond;
    double unpacedCpuPerFrameMs;
};
struct SlowResult {
    std::string program;
    double cpuShare;
};
struct OverlayResult {
    std::string program, window;
    bool bounded;
    double offMsPerS, onMsPerS, medianRatio; // the median of the rounds' on / off
};
struct KeyResult {
    double atRestMs = -1, slowSpinningMs = -1;
};

std::vector<PacedResult> pacedResults;
std::vector<SlowResult> slowResults;
std::vector<OverlayResult> overlayResults;
KeyResult keyResult;

// Sends keys one after the other and waits for the report of the last one.
bool sendKeys(XSession& x, ViewerProcess& process, const std::vector<std::string>& keys,
              const std::string& lastReport) {
    const size_t seen = process.output().size();
    for (const std::string& key : keys) {
        x.key(key);
    }
    const auto start = Clock::now();
    while (process.output().find("\n" + lastReport + "\n", seen - 1) == std::string::npos) {
        if (msBetween(start, Clock::now()) > REPORT_TIMEOUT_MS) {
            return false;
        }
        process.settle(10);
    }
    return true;
}

// Starts the program and waits for its window and first reshape.
bool started(XSession& x, ViewerProcess& process) {
    return x.waitForViewer() != 0 && process.waitForOutput("reshape: 480x360\n");
}

struct Mark {
    Clock::time_point when;
    double cpuMs;
};

// Waits until the console has shown `count` lines with the prefix in all, and notes the moment and
// the processor time used so far.
bool markAtReport(ViewerProcess& process, const std::string& prefix, size_t count, Mark& mark) {
    const auto start = Clock::now();
    while (reportedValues(process, prefix).size() < count) {
        const int left = REPORT_TIMEOUT_MS - int(msBetween(start, Clock::now()));
        if (left <= 0 || !process.waitForLineCount(process.outputLines().size() + 1, left)) {
            return false;
        }
    }
    mark = {Clock::now(), processCpuMs(std::to_string(process.pid()))};
    return true;
}

// Processor time per frame of the probe drawing as fast as it can, in ms.
double unpacedCpuPerFrameMs(const Program& program, const Motion& motion) {
    XSession x;
    ViewerProcess process(program.frameProbe);
    if (!started(x, process) ||
        !sendKeys(x, process, std::vector<std::string>(PAGE_UPS_TO_UNPACED, "Prior"), "1000fps") ||
        !sendKeys(x, process, motion.keys, motion.report)) {
        return -1;
    }
    const size_t before = reportedValues(process, SWAP_REPORT).size();
    Mark first, last;
    if (!markAtReport(process, SWAP_REPORT, before + 1, first) ||
        !markAtReport(process, SWAP_REPORT, before + 1 + UNPACED_LINES_MEASURED, last)) {
        return -1;
    }
    return (last.cpuMs - first.cpuMs) / (UNPACED_LINES_MEASURED * 100.0);
}

void pacedCpuBenchmark(benchmark::State& state, const Program& program, const Motion& motion) {
    for (auto _ : state) {
        PacedResult result{program.label, motion.label, 0, 0, 0};
        {
            XSession x;
            ViewerProcess process(program.path);
            if (!started(x, process) || !sendKeys(x, process, motion.keys, motion.report)) {
                state.SkipWithError("the program did not start or answer");
                return;
            }
            const size_t before = reportedValues(process, FRAME_REPORT).size();
            Mark first, last;
            if (!markAtReport(process, FRAME_REPORT, before + 1, first) ||
                !markAtReport(process, FRAME_REPORT, before + 1 + PACED_REPORTS_MEASURED, last)) {
                state.SkipWithError("no frame-time reports");
                return;
            }
            const double seconds = msBetween(first.when, last.when) / 1000.0;
            result.cpuPerSecondMs = (last.cpuMs - first.cpuMs) / seconds;
            result.framesPerSecond = PACED_REPORTS_MEASURED * 100.0 / seconds;
        }
        result.unpacedCpuPerFrameMs = unpacedCpuPerFrameMs(program, motion);
        if (result.unpacedCpuPerFrameMs <= 0) {
            state.SkipWithError("the unpaced probe did not count its frames");
            return;
        }
        const double needed = result.unpacedCpuPerFrameMs * result.framesPerSecond;
        state.SetIterationTime(1.0);
        state.counters["cpu_ms_per_s"] = result.cpuPerSecondMs;
        state.counters["needed_ms_per_s"] = needed;
        state.counters["ratio"] = result.cpuPerSecondMs / needed;
        pacedResults.push_back(result);
    }
}

struct WindowSize {
    const char* geometry;
    const char* reshape;
    bool bounded; // the bound holds for the start window; a projector's is measured for the record
};

const WindowSize OVERLAY_WINDOWS[] = {{"480x360", "reshape: 480x360\n", true},
                                      {"1920x1080", "reshape: 1920x1080\n", false}};

// Processor time per second over the next paced reports, in ms.
double pacedCpuPerSecondMs(ViewerProcess& process, int reports) {
    const size_t before = reportedValues(process, FRAME_REPORT).size();
    Mark first, last;
    if (!markAtReport(process, FRAME_REPORT, before + 1, first) ||
        !markAtReport(process, FRAME_REPORT, before + 1 + size_t(reports), last)) {
        return -1;
    }
    return (last.cpuMs - first.cpuMs) / (msBetween(first.when, last.when) / 1000.0);
}

// The teapot spinning at 20 ms per frame, both overlays (h and g) off and on in turn: each round
// measures both, so that both halves of a round meet the same machine.
void overlayCostBenchmark(benchmark::State& state, const Program& program,
                          const WindowSize& window) {
    for (auto _ : state) {
        XSession x;
        ViewerProcess process(program.path, {"-geometry", window.geometry});
        if (x.waitForViewer() == 0 || !process.waitForOutput(window.reshape) ||
            !sendKeys(x, process, {"r"}, "Gira")) {
            state.SkipWithError("the program did not start or answer");
            return;
        }
        std::vector<double> off, on, ratios;
        for (int round = 0; round < OVERLAY_ROUNDS; ++round) {
            off.push_back(pacedCpuPerSecondMs(process, OVERLAY_REPORTS_PER_RUN));
            const bool shown = sendKeys(x, process, {"h", "g"}, "Llamadas");
            on.push_back(pacedCpuPerSecondMs(process, OVERLAY_REPORTS_PER_RUN));
            if (!shown || !sendKeys(x, process, {"h", "g"}, "Sin Llamadas") || off.back() <= 0 ||
                on.back() <= 0) {
                state.SkipWithError("no frame-time reports, or h or g unanswered");
                return;
            }
            ratios.push_back(on.back() / off.back());
        }
        const OverlayResult result{program.label, window.geometry, window.bounded,
                                   median(off),   median(on),      median(ratios)};
        state.SetIterationTime(1.0);
        state.counters["off_ms_per_s"] = result.offMsPerS;
        state.counters["on_ms_per_s"] = result.onMsPerS;
        state.counters["ratio"] = result.medianRatio;
        overlayResults.push_back(result);
    }
}

// Starts the program at 5 s per frame with the teapot spinning.
bool startSlowSpinning(XSession& x, ViewerProcess& process) {
    return started(x, process) &&
           sendKeys(x, process, std::vector<std::string>(PAGE_DOWNS_TO_SLOWEST, "Next"),
                    "5s/frame)") &&
           sendKeys(x, process, {"r"}, "Gira");
}

void slowCpuBenchmark(benchmark::State& state, const Program& program) {
    for (auto _ : state) {
        XSession x;
        ViewerProcess process(program.path);
        if (!startSlowSpinning(x, process)) {
            state.SkipWithError("the program did not start or answer");
            return;
        }
        process.settle(SLOW_SETTLE_MS);
        const std::string pid = std::to_string(process.pid());
        const double before = processCpuMs(pid);
        process.settle(SLOW_MEASURE_MS);
        const double share = (processCpuMs(pid) - before) / SLOW_MEASURE_MS;
        state.SetIterationTime(SLOW_MEASURE_MS / 1000.0);
        state.counters["cpu_share"] = share;
        slowResults.push_back({program.label, share});
    }
}

// Median time from pressing `i` to its report on the console, in ms.
double medianKeyDelayMs(XSession& x, ViewerProcess& process) {
    std::vector<double> delays;
    for (int press = 0; press < KEY_PRESSES; ++press) {
        const size_t lines = process.outputLines().size();
        const Clock::time_point sent = Clock::now();
        x.pressKeys({"i"});
        x.releaseKeys({"i"});
        if (!process.waitForLineCount(lines + 1, REPORT_TIMEOUT_MS)) {
            return -1;
        }
        delays.push_back(msBetween(sent, Clock::now()));
        process.settle(KEY_PAUSE_MS);
    }
    return median(delays);
}

void keyDelayBenchmark(benchmark::State& state, bool slowSpinning) {
    for (auto _ : state) {
        XSession x;
        ViewerProcess process(VISTAL_PROGRAM);
        if (!(slowSpinning ? startSlowSpinning(x, process) : started(x, process))) {
            state.SkipWithError("the program did not start or answer");
            return;
        }
        process.settle(SLOW_SETTLE_MS);
        const double delay = medianKeyDelayMs(x, process);
        state.SetIterationTime(delay / 1000.0);
        state.counters["median_ms"] = delay;
        (slowSpinning ? keyResult.slowSpinningMs : keyResult.atRestMs) = delay;
    }
}

template <typename... Args>
void registerOnce(const std::string& name, void (*function)(benchmark::State&, Args...),
                  Args... args) {
    benchmark::RegisterBenchmark(name.c_str(), function, args...)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

void registerBenchmarks() {
    for (const Program& program : PROGRAMS) {
        for (const Motion& motion : MOTIONS) {
            registerOnce<const Program&, const Motion&>(std::string("PacedCpu/") + program.label +
                                                            "/" + motion.label,
                                                        pacedCpuBenchmark, program, motion);
        }
    }
    for (const Program& program : PROGRAMS) {
        registerOnce<const Program&>(std::string("SlowCpu/") + program.label, slowCpuBenchmark,
                                     program);
    }
    for (const Program& program : PROGRAMS) {
        for (const WindowSize& window : OVERLAY_WINDOWS) {
            registerOnce<const Program&, const WindowSize&>(
                std::string("OverlayCpu/") + program.label + "/" + window.geometry,
                overlayCostBenchmark, program, window);
        }
    }
    registerOnce<bool>("KeyDelay/at_rest", keyDelayBenchmark, false);
    registerOnce<bool>("KeyDelay/5s_per_frame_spinning", keyDelayBenchmark, true);
}

bool printSummary() {
    bool met = true;
    std::printf("\nprocessor time paced at 20 ms, over %d reports (%d frames), against what its "
                "frames need\n",
                PACED_REPORTS_MEASURED, PACED_REPORTS_MEASURED * 100);
    std::printf("%-16s %-17s %9s %7s %12s %9s %6s\n", "program", "motion", "ms/s", "fps",
                "unpaced ms/f", "need ms/s", "ratio");
    for (const PacedResult& r : pacedResults) {
        const double needed = r.unpacedCpuPerFrameMs * r.framesPerSecond;
        const double ratio = r.cpuPerSecondMs / needed;
        const bool ok = ratio <= MAX_PACED_CPU_RATIO;
        met = met && ok;
        std::printf("%-16s %-17s %9.1f %7.2f %12.3f %9.1f %6.2f%s\n", r.program.c_str(),
                    r.motion.c_str(), r.cpuPerSecondMs, r.framesPerSecond, r.unpacedCpuPerFrameMs,
                    needed, ratio, ok ? "" : "  over the bound");
    }
    std::printf("bound: ratio at most %.1f\n", MAX_PACED_CPU_RATIO);

    const double tickMs = 1000.0 / double(sysconf(_SC_CLK_TCK));
    std::printf("\nprocessor time at 5 s per frame, spinning, over %d ms (resolution %.0f ms)\n",
                SLOW_MEASURE_MS, tickMs);
    for (const SlowResult& r : slowResults) {
        const bool ok = r.cpuShare <= MAX_SLOW_CPU_SHARE;
        met = met && ok;
        std::printf("%-16s %7.2f %% of a core%s\n", r.program.c_str(), r.cpuShare * 100.0,
                    ok ? "" : "  over the bound");
    }
    std::printf("bound: at most %.0f %% of a core\n", MAX_SLOW_CPU_SHARE * 100.0);

    std::printf(
        "\nprocessor time paced at 20 ms, teapot spinning, both overlays off and on in turn "
        "(%d rounds of %d frames each), median ms per s\n",
        OVERLAY_ROUNDS, OVERLAY_REPORTS_PER_RUN * 100);
    std::printf("%-16s %-10s %9s %9s %6s\n", "program", "window", "off", "on", "ratio");
    for (const OverlayResult& r : overlayResults) {
        const bool ok = !r.bounded || r.medianRatio <= MAX_OVERLAY_CPU_RATIO;
        met = met && ok;
        std::printf("%-16s %-10s %9.1f %9.1f %6.2f%s\n", r.program.c_str(), r.window.c_str(),
                    r.offMsPerS, r.onMsPerS, r.medianRatio,
                    !r.bounded ? "  (no bound)"
                    : ok       ? ""
                               : "  over the bound");
    }
    std::printf("bound, in the start window: the median of the rounds' on / off at most %.2f\n",
                MAX_OVERLAY_CPU_RATIO);

    const bool keyOk = keyResult.atRestMs >= 0 && keyResult.slowSpinningMs >= 0 &&
                       keyResult.slowSpinningMs <= keyResult.atRestMs + MAX_KEY_DELAY_OVER_REST_MS;
    met = met && keyOk;
    std::printf("\nfrom an i key to its report, median of %d, vistal\n", KEY_PRESSES);
    std::printf("nothing moving        %7.2f ms\n", keyResult.atRestMs);
    std::printf("5 s per frame, spin   %7.2f ms%s\n", keyResult.slowSpinningMs,
                keyOk ? "" : "  over the bound");
    std::printf("bound: at most %.0f ms more than with nothing moving\n",
                MAX_KEY_DELAY_OVER_REST_MS);
    return met;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return printSummary() ? 0 : 1;
}
