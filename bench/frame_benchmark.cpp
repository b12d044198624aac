// Frame benchmark of one edition, in a real window on the current X server:
//  - for every catalogue entry at two levels of detail, the cost of one viewer frame (clear,
//    drawCurrentObject, glFinish) against the same object's GL work issued bare, measured in
//    alternation so that both meet the same machine;
//  - the processor time of a whole frame of the spinning teapot (renderFrame, swap included, and
//    glFinish) with both overlays off and on, in alternation;
//  - the least that panels of the overlays' area can cost: the bare teapot's frame with and
//    without the panels' boxes drawn flat and opaque over it, in alternation;
//  - the resident memory after 1,000 and after 20,000 unpaced frames (renderFrame, swap
//    included) of the finger and of the NURBS surface;
//  - for every catalogue entry, one frame as a key draws it (renderFrame, swap included) at the
//    highest level of detail with the costliest switches on, against the time between two
//    repeats of a held key;
//  - for the web benchmark (bench/web_benchmark.mjs), which sets them beside the page's, one
//    frame as a key draws it in the start state, of a few entries at a level of detail.
// A table of the figures and their bounds follows Google Benchmark's own report; the exit status
// is 1 when a bound is not met.
#include "bare_objects.h"
#include "support/median.h"

#include "app/startup.h"
#include "calls/call_record.h"
#include "core/camera.h"
#include "core/edition.h"
#include "core/gl_settings.h"
#include "core/viewer_state.h"
#include "frame/frame.h"
#include "objects/catalogue.h"
#include "overlays/overlays.h"
#include "overlays/panels.h"
#include "support/proc_status.h"

#include <GL/freeglut.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

const int DETAIL_LEVELS[] = {16, 64};
constexpr double MAX_OVERHEAD_RATIO = 1.05;
constexpr int EARLY_FRAMES = 1000;
constexpr int LATE_FRAMES = 20000;
// Growth of the resident memory between the two readings that still counts as noise.
constexpr long MAX_GROWTH_KB = 256;
const char* const MEMORY_OBJECTS[] = {"Dedo", "NurbsSurface"};
// A held key repeats about 30 times a second, and every + draws a frame at once: a slower frame
// at the limit of the level of detail would let a held + fall behind.
constexpr double KEY_REPEAT_MS = 1000.0 / 30;

using Clock = std::chrono::steady_clock;

struct FrameResult {
    std::string name;
    int detailLevel;
    double viewerMs;
    double bareMs;
    double ratio;
};

struct MemoryResult {
    std::string name;
    long earlyKb;
    long lateKb;
};

// Google Benchmark runs a benchmark several times while it settles the iteration count; the
// last run, the longest, is the one kept.
std::map<std::string, FrameResult> frameResults;
std::vector<std::string> frameOrder;
std::vector<MemoryResult> memoryResults;

struct OverlayFrameResult {
    double offMs, onMs, ratio;
};
std::vector<OverlayFrameResult> overlayFrameResults;
struct OverlayOwnWorkResult {
    double offMs, onMs, ratio;
};
std::vector<OverlayOwnWorkResult> overlayOwnWorkResults;
// The bound on what the program itself does for both overlays, their pixels left out: laying
// them out, recording the frame's calls, writing them, making the overlays' GL calls.
constexpr double MAX_OVERLAY_OWN_WORK_RATIO = 1.05;
struct PanelAreaResult {
    long pixels, windowPixels;
    double withoutMs, withMs, ratio;
};
std::vector<PanelAreaResult> panelAreaResults;
std::map<std::string, double> detailLimitMs;
std::vector<std::string> detailLimitOrder;
constexpr int WARM_UP_FRAMES = 3; // the driver compiles its code for a new state at first use

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int catalogueIndex(const std::string& name) {
    for (int i = 0; i < EDITION.objectCount; ++i) {
        if (name == EDITION.catalogue[i].name) {
            return i;
        }
    }
    return -1;
}

double timeViewerFrame() {
    const Clock::time_point start = Clock::now();
    beginFrameCalls(false);
    clearFrame();
    drawCurrentObject();
    endFrameCalls();
    glFinish();
    return msSince(start);
}

double timeBareFrame(BareDraw draw, int detailLevel) {
    const Clock::time_point start = Clock::now();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw(detailLevel);
    glFinish();
    return msSince(start);
}

// The medians of the two frames' times and of the pairs' measured / reference.
struct Alternation {
    double referenceMs, measuredMs, ratio;
};

// Each iteration times the reference frame and the measured one, in alternating order, after a
// few of each in which the driver compiles its code for them; the reported time is the measured
// frame's. The ratio is the median of the ratios within each pair: the two frames of a pair meet
// the same machine, so what the rasteriser's threads add to one frame or the next cancels out.
template <typename Reference, typename Measured>
Alternation timeInAlternation(benchmark::State& state, Reference reference, Measured measured) {
    for (int i = 0; i < WARM_UP_FRAMES; ++i) {
        reference();
        measured();
    }
    std::vector<double> referenceMs, measuredMs, ratios;
    bool referenceFirst = true;
    for (auto _ : state) {
        double r = 0, m = 0;
        if (referenceFirst) {
            r = reference();
            m = measured();
        } else {
            m = measured();
            r = reference();
        }
        referenceFirst = !referenceFirst;
        referenceMs.push_back(r);
        measuredMs.push_back(m);
        ratios.push_back(m / r);
        state.SetIterationTime(m / 1000.0);
    }
    return {median(referenceMs), median(measuredMs), median(ratios)};
}

// The viewer's frame against the same object's GL work issued bare.
void frameBenchmark(benchmark::State& state, int object, int detailLevel) {
    const std::string name = EDITION.catalogue[object].name;
    const BareDraw bare = bareDrawFor(name);
    if (bare == nullptr) {
        state.SkipWithError(("no bare version of " + name).c_str());
        return;
    }
    viewer.currentObject = object;
    viewer.detailLevel = detailLevel;
    const Alternation times = timeInAlternation(
        state, [&] { return timeBareFrame(bare, detailLevel); }, timeViewerFrame);
    const FrameResult result = {name, detailLevel, times.measuredMs, times.referenceMs,
                                times.ratio};
    state.counters["viewer_ms"] = result.viewerMs;
    state.counters["bare_ms"] = result.bareMs;
    state.counters["ratio"] = result.ratio;
    const std::string key = name + "/" + std::to_string(detailLevel);
    if (frameResults.count(key) == 0) {
        frameOrder.push_back(key);
    }
    frameResults[key] = result;
}

// Processor time of the whole process, llvmpipe's threads included, in ms.
double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

double cpuOfSpinningFrame() {
    viewer.spinAngle += 1.0f;
    applyView(); // the turn, which the overlays show too
    const double start = processCpuMs();
    renderFrame();
    glFinish();
    return processCpuMs() - start;
}

// The overlays keep their panels from one frame to the next once they have settled: a panel goes
// into their texture after a frame has shown it again unchanged, and in the second frame of a
// spin the calls panel brings in the glRotatef line it picks out, which moves the lines below it.
// Each measured frame comes after the four frames that settle them.
constexpr int SETTLING_FRAMES = 4;

double cpuOfSettledSpinningFrame(bool overlays) {
    viewer.showOverlay = overlays;
    viewer.showCalls = overlays;
    for (int i = 0; i < SETTLING_FRAMES; ++i) {
        cpuOfSpinningFrame();
    }
    return cpuOfSpinningFrame();
}

// The teapot turning a degree a frame, as the paced benchmark draws it, its frames with both
// overlays (the state and the calls) and without in alternating order, each after the frames that
// settle the switch; the ratio is the median of the pairs' on / off.
void overlayFrameBenchmark(benchmark::State& state) {
    viewer.currentObject = 0;
    viewer.detailLevel = EDITION.defaultDetailLevel;
    const Alternation times = timeInAlternation(
        state, [] { return cpuOfSettledSpinningFrame(false); },
        [] { return cpuOfSettledSpinningFrame(true); });
    viewer.showOverlay = false;
    viewer.showCalls = false;
    const OverlayFrameResult result{times.referenceMs, times.measuredMs, times.ratio};
    state.counters["off_cpu_ms"] = result.offMs;
    state.counters["on_cpu_ms"] = result.onMs;
    state.counters["ratio"] = result.ratio;
    overlayFrameResults.push_back(result);
}

// The overlays' GL calls made, but none of their primitives rasterised: between the panels' own
// bracket of GL state, which the benchmark wraps at link time, the rasteriser discards them.
bool leaveOutPanelPixels = false;

} // namespace

extern "C" {
void __real__Z11beginPanelsv();
void __real__Z9endPanelsv();

void __wrap__Z11beginPanelsv() {
    __real__Z11beginPanelsv();
    if (leaveOutPanelPixels) {
        glEnable(GL_RASTERIZER_DISCARD);
    }
}

void __wrap__Z9endPanelsv() {
    glDisable(GL_RASTERIZER_DISCARD);
    __real__Z9endPanelsv();
}
}

namespace {

double cpuOfSettledSpinningFrameWithoutPanelPixels() {
    leaveOutPanelPixels = true;
    const double ms = cpuOfSettledSpinningFrame(true);
    leaveOutPanelPixels = false;
    return ms;
}

// What the program does for both overlays, with llvmpipe's shading of their pixels left out: on a
// graphics card, which shades pixels on its own, that is their whole cost to the processor.
void overlayOwnWorkBenchmark(benchmark::State& state) {
    viewer.currentObject = 0;
    viewer.detailLevel = EDITION.defaultDetailLevel;
    const Alternation times = timeInAlternation(
        state, [] { return cpuOfSettledSpinningFrame(false); },
        cpuOfSettledSpinningFrameWithoutPanelPixels);
    viewer.showOverlay = false;
    viewer.showCalls = false;
    const OverlayOwnWorkResult result{times.referenceMs, times.measuredMs, times.ratio};
    state.counters["ratio"] = result.ratio;
    overlayOwnWorkResults.push_back(result);
}

// The boxes of every panel that both overlays lay out in the window as it is now.
std::vector<OverlayBox> overlayPanelBoxes() {
    viewer.showOverlay = viewer.showCalls = true;
    const OverlayPanels panels = overlayPanels();
    viewer.showOverlay = viewer.showCalls = false;
    std::vector<OverlayBox> boxes;
    for (const std::vector<Panel>* overlay : {&panels.state, &panels.calls}) {
        for (const Panel& panel : *overlay) {
            boxes.push_back(panel.box);
        }
    }
    return boxes;
}

// In the overlays' own bracket of GL state, with their blending turned off.
void drawFlatOpaqueBoxes(const std::vector<OverlayBox>& boxes) {
    beginPanels();
    glDisable(GL_BLEND);
    glColor3f(1.0f, 1.0f, 1.0f);
    for (const OverlayBox& box : boxes) {
        glRecti(box.left, box.bottom, box.right, box.top);
    }
    endPanels();
}

double cpuOfBareTeapotFrame(const std::vector<OverlayBox>& boxes) {
    const double start = processCpuMs();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    bareDrawFor("Teapot")(EDITION.defaultDetailLevel);
    if (!boxes.empty()) {
        drawFlatOpaqueBoxes(boxes);
    }
    glutSwapBuffers();
    glFinish();
    return processCpuMs() - start;
}

// The panels' pixels alone, whatever they show: the cheapest way to put that many pixels over
// the frame, flat boxes with no blending and no texture. On a software rasteriser every pixel is
// processor time, so this is the least that panels of this area can add to the frame.
void panelAreaBenchmark(benchmark::State& state) {
    const std::vector<OverlayBox> boxes = overlayPanelBoxes();
    const Alternation times = timeInAlternation(
        state, [] { return cpuOfBareTeapotFrame({}); },
        [&] { return cpuOfBareTeapotFrame(boxes); });
    long pixels = 0;
    for (const OverlayBox& box : boxes) {
        pixels += long(box.right - box.left) * long(box.top - box.bottom);
    }
    const PanelAreaResult result{pixels, long(viewer.windowWidth) * long(viewer.windowHeight),
                                 times.referenceMs, times.measuredMs, times.ratio};
    state.counters["panel_pixels"] = double(result.pixels);
    state.counters["ratio"] = result.ratio;
    panelAreaResults.push_back(result);
}

void memoryBenchmark(benchmark::State& state, int object) {
    viewer.currentObject = object;
    viewer.detailLevel = EDITION.defaultDetailLevel;
    for (auto _ : state) {
        long earlyKb = 0;
        for (int frame = 1; frame <= LATE_FRAMES; ++frame) {
            renderFrame();
            if (frame == EARLY_FRAMES) {
                glFinish();
                earlyKb = residentKb("self");
            }
        }
        glFinish();
        const long lateKb = residentKb("self");
        state.counters["rss_1000_kB"] = double(earlyKb);
        state.counters["rss_20000_kB"] = double(lateKb);
        memoryResults.push_back({EDITION.catalogue[object].name, earlyKb, lateKb});
    }
}

// Lines over the faces, antialiasing (smooth lines and polygons) and blending: each adds work to
// every frame. setOpenGlDefaults applies them as their keys do.
void setCostliestSwitches(bool on) {
    viewer.showLines = on;
    viewer.antialiasing = on;
    viewer.transparency = on;
    setOpenGlDefaults();
}

// Frames as a key draws them (renderFrame, swap included, then glFinish), once the driver has
// met the state; their times in milliseconds.
std::vector<double> timeKeyFrames(benchmark::State& state) {
    for (int i = 0; i < WARM_UP_FRAMES; ++i) {
        renderFrame();
        glFinish();
    }
    std::vector<double> frameMs;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        renderFrame();
        glFinish();
        frameMs.push_back(msSince(start));
        state.SetIterationTime(frameMs.back() / 1000.0);
    }
    return frameMs;
}

void detailLimitBenchmark(benchmark::State& state, int object) {
    viewer.currentObject = object;
    viewer.detailLevel = MAX_DETAIL_LEVEL;
    setCostliestSwitches(true);
    const std::vector<double> frameMs = timeKeyFrames(state);
    setCostliestSwitches(false);
    const std::string name = EDITION.catalogue[object].name;
    if (detailLimitMs.count(name) == 0) {
        detailLimitOrder.push_back(name);
    }
    detailLimitMs[name] = median(frameMs);
    state.counters["median_ms"] = detailLimitMs[name];
}

struct KeyFrame {
    const char* name;
    int detailLevel;
};

// The frames the web benchmark times in the page too.
const KeyFrame KEY_FRAMES[] = {
    {"Teapot", 16}, {"NurbsSurface", 16}, {"NurbsSurface", 40}, {"Dedo", 16}};

// Its median is the counter median_ms of Google Benchmark's report; no bound here.
void keyFrameBenchmark(benchmark::State& state, int object, int detailLevel) {
    viewer.currentObject = object;
    viewer.detailLevel = detailLevel;
    state.counters["median_ms"] = median(timeKeyFrames(state));
}

void registerBenchmarks() {
    for (int object = 0; object < EDITION.objectCount; ++object) {
        for (int detailLevel : DETAIL_LEVELS) {
            const std::string name = std::string("Frame/") + EDITION.catalogue[object].name +
                                     "/detail:" + std::to_string(detailLevel);
            benchmark::RegisterBenchmark(name.c_str(), frameBenchmark, object, detailLevel)
                ->UseManualTime()
                ->MinTime(1.0)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RegisterBenchmark("OverlayFrame/Teapot", overlayFrameBenchmark)
        ->UseManualTime()
        ->MinTime(2.0)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OverlayOwnWork/Teapot", overlayOwnWorkBenchmark)
        ->UseManualTime()
        ->MinTime(2.0)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OverlayPanelArea/Teapot", panelAreaBenchmark)
        ->UseManualTime()
        ->MinTime(2.0)
        ->Unit(benchmark::kMillisecond);
    for (const char* object : MEMORY_OBJECTS) {
        const std::string name = std::string("ResidentMemory/") + object;
        benchmark::RegisterBenchmark(name.c_str(), memoryBenchmark, catalogueIndex(object))
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    for (int object = 0; object < EDITION.objectCount; ++object) {
        const std::string name = std::string("DetailLimit/") + EDITION.catalogue[object].name;
        benchmark::RegisterBenchmark(name.c_str(), detailLimitBenchmark, object)
            ->UseManualTime()
            ->MinTime(0.5)
            ->Unit(benchmark::kMillisecond);
    }
    for (const KeyFrame& frame : KEY_FRAMES) {
        const int object = catalogueIndex(frame.name);
        if (object < 0) {
            continue; // not in this edition
        }
        const std::string name =
            std::string("KeyFrame/") + frame.name + "/detail:" + std::to_string(frame.detailLevel);
        benchmark::RegisterBenchmark(name.c_str(), keyFrameBenchmark, object, frame.detailLevel)
            ->UseManualTime()
            ->MinTime(0.5)
            ->Unit(benchmark::kMillisecond);
    }
}

// The window is mapped and has had its first reshape before anything is measured.
void openViewerWindow(int* argc, char** argv) {
    glutInit(argc, argv);
    viewer.infoOutput = false;
    initViewer();
    for (int i = 0; i < 100; ++i) {
        glutMainLoopEvent();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool printSummary(const char* edition) {
    bool met = true;
    std::printf("\n%s: one frame (clear, drawCurrentObject, glFinish) against the bare GL work; "
                "medians, the ratio that of the alternating pairs\n",
                edition);
    std::printf("%-14s %6s %11s %11s %7s\n", "object", "detail", "viewer ms", "bare ms", "ratio");
    for (const std::string& key : frameOrder) {
        const FrameResult& r = frameResults[key];
        const bool ok = r.ratio < MAX_OVERHEAD_RATIO;
        met = met && ok;
        std::printf("%-14s %6d %11.3f %11.3f %7.3f%s\n", r.name.c_str(), r.detailLevel, r.viewerMs,
                    r.bareMs, r.ratio, ok ? "" : "  over the bound");
    }
    std::printf("bound: ratio under %.2f\n\n", MAX_OVERHEAD_RATIO);
    std::printf("%s: resident memory after %d and after %d unpaced frames\n", edition, EARLY_FRAMES,
                LATE_FRAMES);
    for (const MemoryResult& r : memoryResults) {
        const long growth = r.lateKb - r.earlyKb;
        const bool ok = growth <= MAX_GROWTH_KB;
        met = met && ok;
        std::printf("%-14s %8ld kB %8ld kB  growth %5ld kB%s\n", r.name.c_str(), r.earlyKb,
                    r.lateKb, growth, ok ? "" : "  over the bound");
    }
    std::printf("bound: growth at most %ld kB\n\n", MAX_GROWTH_KB);
    std::printf("%s: processor time of a frame of the spinning teapot (renderFrame, glFinish), "
                "both overlays off and on in alternation; medians\n",
                edition);
    if (!overlayFrameResults.empty()) {
        const OverlayFrameResult& r = overlayFrameResults.back();
        std::printf("off %.3f ms  on %.3f ms  ratio %.3f\n", r.offMs, r.onMs, r.ratio);
    }
    if (!panelAreaResults.empty()) {
        const PanelAreaResult& r = panelAreaResults.back();
        std::printf("the panels' %ld pixels (%.0f %% of the window) as flat opaque boxes over the "
                    "bare teapot: without %.3f ms  with %.3f ms  ratio %.3f\n",
                    r.pixels, 100.0 * double(r.pixels) / double(r.windowPixels), r.withoutMs,
                    r.withMs, r.ratio);
    }
    std::printf("no bound: llvmpipe's shading of the panels' pixels, recorded beside the bound "
                "below\n");
    if (!overlayOwnWorkResults.empty()) {
        const OverlayOwnWorkResult& r = overlayOwnWorkResults.back();
        const bool ok = r.ratio <= MAX_OVERLAY_OWN_WORK_RATIO;
        met = met && ok;
        std::printf("the program's own work for both overlays, their pixels left out: off %.3f ms  "
                    "on %.3f ms  ratio %.3f%s\n",
                    r.offMs, r.onMs, r.ratio, ok ? "" : "  over the bound");
    }
    std::printf("bound: ratio at most %.2f\n\n", MAX_OVERLAY_OWN_WORK_RATIO);
    std::printf("%s: one frame (renderFrame, glFinish) at detail level %d with lines, "
                "antialiasing and transparency on; medians\n",
                edition, MAX_DETAIL_LEVEL);
    for (const std::string& name : detailLimitOrder) {
        const bool ok = detailLimitMs[name] < KEY_REPEAT_MS;
        met = met && ok;
        std::printf("%-14s %8.3f ms%s\n", name.c_str(), detailLimitMs[name],
                    ok ? "" : "  over the bound");
    }
    std::printf("bound: under %.1f ms, the time between two repeats of a held key\n",
                KEY_REPEAT_MS);
    return met;
}

} // namespace

int main(int argc, char** argv) {
    openViewerWindow(&argc, argv);
    benchmark::Initialize(&argc, argv);
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return printSummary(VISTAL_BENCH_EDITION) ? 0 : 1;
}
