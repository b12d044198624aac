// Each program under seeded random input from the real X server for a bounded time: command keys
// (not the exits; the overlays' among them), arrows, page keys, wheel notches, left drags, Shift
// drags and resizes down to 1 x 1 and back.
// Afterwards it still answers, has named no GL error, has not grown its heap while the same input
// was repeated once more (on softpipe) and exits cleanly.
// VISTAL_SOAK_SECONDS sets the time per program; VISTAL_SOAK_SEED replays the seed a run printed.
// Every seed that once found a fault is replayed too, as the run that found it.
#include "support/catalogue_names.h"
#include "support/gl_error_names.h"
#include "support/heap_probe.h"
#include "support/x_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int DEFAULT_SOAK_SECONDS = 45; // all passes together
constexpr int PASSES = 3;
// What a pass of the same input may add to the bytes the heap holds in use. A pass on softpipe adds
// 10 to 20 kB that freeglut keeps of the X input events it reads (libXi's data of a few of them,
// never freed); a leak of 256 bytes per key adds 64 kB.
constexpr long long HEAP_GROWTH_LIMIT_BYTES = 32 * 1024;
constexpr int ANSWER_TIMEOUT_MS = 30000;
// The pace of the random input: about a quick typist's, so that the run meets many states within
// its time without queueing input far ahead of the frames it asks for.
constexpr int STEP_PAUSE_MS = 35;
constexpr int SETTLE_MS = 500;
constexpr int MAX_WIDTH = 720;
constexpr int MAX_HEIGHT = 540;
constexpr int START_WIDTH = 480;
constexpr int START_HEIGHT = 360;
constexpr int DEFAULT_FRAME_RATE_INDEX = 4;
constexpr int FRAME_RATE_COUNT = 12;
constexpr int MAX_DETAIL_LEVEL = 40; // where the viewer's + stops
constexpr int WHEEL_UP = 4;          // X's buttons for a wheel notch
constexpr int WHEEL_DOWN = 5;

struct SoakedProgram {
    const char* path;
    std::vector<std::string> extraSwitchKeys;
    const std::vector<std::string>& objectNames;
    int defaultDetailLevel;
};

// The command keys by keysym, the exits left out; '+' and '-' come from the keypad, which needs
// no Shift.
const std::vector<std::string> SWITCH_KEYS = {"p", "r", "l", "f", "s", "a",
                                              "t", "j", "i", "k", "h", "g"};
const std::vector<std::string> STEP_KEYS = {"c", "KP_Add", "KP_Subtract"};
const std::vector<std::string> SPECIAL_KEYS = {"Up", "Down", "Left", "Right", "Prior", "Next"};

const SoakedProgram VISTAL = {VISTAL_PROGRAM, {}, VISTAL_OBJECT_NAMES, 16};
const SoakedProgram COLORMAT = {VISTAL_COLORMAT_PROGRAM, {"m"}, COLORMAT_OBJECT_NAMES, 32};

// A run of the soak: its seed, and its first pass bounded by the time or by a number of actions.
struct SoakRun {
    unsigned seed;
    int seconds;
    int actionsPerPass; // 0: as many as fit in the time
};

// The seeds that found a fault, each with the number of actions per pass of the run that found
// it: so bounded, the replay sends the same input as that run on a machine of any speed.
struct FaultFound {
    const SoakedProgram& program;
    unsigned seed;
    int actionsPerPass;
    const char* fault;
};
const FaultFound FAULTS_FOUND[] = {
    {VISTAL, 2074319155, 189,
     "the wheel and the Shift drag made the zoom infinite, and every frame named GL_INVALID_VALUE"},
};

bool isIn(const std::vector<std::string>& names, const std::string& line) {
    return std::find(names.begin(), names.end(), line) != names.end();
}

int soakSeconds() {
    const char* text = std::getenv("VISTAL_SOAK_SECONDS");
    return text != nullptr ? std::max(1, std::atoi(text)) : DEFAULT_SOAK_SECONDS;
}

// The random run: a new seed each time unless VISTAL_SOAK_SEED replays one.
SoakRun randomRun() {
    const char* text = std::getenv("VISTAL_SOAK_SEED");
    const unsigned seed =
        text != nullptr ? unsigned(std::strtoul(text, nullptr, 10)) : std::random_device{}();
    return {seed, soakSeconds(), 0};
}

std::vector<std::string> linesAfter(const std::string& output, size_t from) {
    std::vector<std::string> lines;
    size_t start = from;
    for (size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(output.substr(start, end - start));
    }
    return lines;
}

// Presses `key` and waits for a line that `accept` takes among the lines printed afterwards.
template <typename Accept>
std::string pressAndAwait(XSession& x, ViewerProcess& viewer, const std::string& key,
                          Accept accept) {
    const size_t mark = viewer.output().size();
    x.key(key);
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start <
           std::chrono::milliseconds(ANSWER_TIMEOUT_MS)) {
        for (const std::string& line : linesAfter(viewer.output(), mark)) {
            if (accept(line)) {
                return line;
            }
        }
        viewer.settle(20);
    }
    return "";
}

// What the keys have changed, tracked so that a second pass can start from where the first did.
struct KeyState {
    std::map<std::string, bool> flipped; // switch keys pressed an odd number of times
    int detailLevel = 0;
    int object = 0;
    int frameRateIndex = DEFAULT_FRAME_RATE_INDEX;
};

// One seeded random action at a time on the viewer's window.
class RandomInput {
  public:
    RandomInput(XSession& x, Window window, unsigned seed, const SoakedProgram& program)
        : x_(x), window_(window), seed_(seed), random_(seed), program_(program) {
        keys_ = SWITCH_KEYS;
        keys_.insert(keys_.end(), program.extraSwitchKeys.begin(), program.extraSwitchKeys.end());
        keys_.insert(keys_.end(), STEP_KEYS.begin(), STEP_KEYS.end());
        state_.detailLevel = program.defaultDetailLevel;
        start_ = state_;
    }

    void step() {
        const int action = pick(100);
        if (action < 55) {
            pressKey(keys_[size_t(pick(int(keys_.size())))]);
        } else if (action < 60) {
            pressKey("C");
        } else if (action < 74) {
            pressKey(SPECIAL_KEYS[size_t(pick(int(SPECIAL_KEYS.size())))]);
        } else if (action < 78) {
            x_.click(pick(2) == 0 ? WHEEL_UP : WHEEL_DOWN);
        } else if (action < 87) {
            drag();
        } else if (action < 94) {
            x_.pressKeys({"Shift_L"});
            drag();
            x_.releaseKeys({"Shift_L"});
        } else {
            resize();
        }
    }

    // Undoes what the keys changed (the camera excepted) and starts the same sequence again.
    void restart() {
        for (auto& [key, flipped] : state_.flipped) {
            if (flipped) {
                pressKey(key);
            }
        }
        while (state_.detailLevel != start_.detailLevel) {
            pressKey(state_.detailLevel > start_.detailLevel ? "KP_Subtract" : "KP_Add");
        }
        while (state_.object != start_.object) {
            pressKey("c");
        }
        while (state_.frameRateIndex != start_.frameRateIndex) {
            pressKey(state_.frameRateIndex > start_.frameRateIndex ? "Prior" : "Next");
        }
        resizeTo(START_WIDTH, START_HEIGHT);
        random_.seed(seed_);
    }

    void resizeTo(int width, int height) {
        width_ = width;
        height_ = height;
        // The server has resized the window when this returns, and the viewer gets its reshape
        // before any input sent after it.
        x_.resize(window_, width, height);
        // The keyboard focus follows the pointer: keep it inside the window.
        x_.moveTo(window_, width_ / 2, height_ / 2);
    }

  private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    void pressKey(const std::string& key) {
        track(key);
        if (key == "C") {
            x_.key("c", {"Shift_L"});
        } else {
            x_.key(key);
        }
    }

    void track(const std::string& key) {
        const int count = int(program_.objectNames.size());
        if (key == "KP_Add") {
            state_.detailLevel = std::min(MAX_DETAIL_LEVEL, state_.detailLevel + 1);
        } else if (key == "KP_Subtract") {
            state_.detailLevel = std::max(1, state_.detailLevel - 1);
        } else if (key == "c" || key == "C") {
            state_.object = (state_.object + (key == "c" ? 1 : -1) + count) % count;
        } else if (key == "Prior" || key == "Next") {
            state_.frameRateIndex = std::clamp(state_.frameRateIndex + (key == "Prior" ? -1 : 1), 0,
                                               FRAME_RATE_COUNT - 1);
        } else if (std::find(keys_.begin(), keys_.end(), key) != keys_.end()) {
            state_.flipped[key] = !state_.flipped[key];
        }
    }

    void drag() {
        const int x0 = pick(width_);
        const int y0 = pick(height_);
        const int x1 = pick(MAX_WIDTH) - MAX_WIDTH / 4;
        const int y1 = pick(MAX_HEIGHT) - MAX_HEIGHT / 4;
        x_.drag(window_, x0, y0, x1, y1, 2 + pick(10));
        x_.moveTo(window_, width_ / 2, height_ / 2);
    }

    void resize() {
        const int choice = pick(3);
        if (choice == 0) {
            resizeTo(1, 1);
        } else if (choice == 1) {
            resizeTo(START_WIDTH, START_HEIGHT);
        } else {
            resizeTo(1 + pick(MAX_WIDTH), 1 + pick(MAX_HEIGHT));
        }
    }

    XSession& x_;
    Window window_;
    unsigned seed_;
    std::mt19937 random_;
    const SoakedProgram& program_;
    std::vector<std::string> keys_;
    KeyState state_;
    KeyState start_;
    int width_ = START_WIDTH;
    int height_ = START_HEIGHT;
};

// What the heap says of a leak depends on the driver. Resident memory counts the pages that
// malloc keeps after their blocks are freed, and how many it keeps follows the order of the
// allocations, which the timing of the input decides: under load one pass can add megabytes
// that no later pass adds again. So the soak counts the bytes in use. llvmpipe holds blocks of
// 64 kB in use for binning the frames after, as many as the frames it binned needed, and which
// frames it draws and which it skips under a burst of input is timing too: megabytes again. On
// softpipe, which keeps nothing of a frame, the bytes in use follow the input alone.
bool heapFollowsTheInput() {
    const char* driver = std::getenv("GALLIUM_DRIVER");
    return driver != nullptr && std::string(driver) == "softpipe";
}

// The same input runs in passes from the same key state. The first passes warm up: the GL driver
// keeps compiled shader variants for the state combinations and tessellations it meets, and the
// viewer its textures and layouts for the sizes it meets. The last pass meets nothing new: what
// it adds to the heap is growth.
void soak(const SoakedProgram& program, const SoakRun& run) {
    const unsigned seed = run.seed;
    const int seconds = run.seconds;
    if (run.actionsPerPass > 0) {
        std::cout << "soak seed " << seed << ", " << run.actionsPerPass << " actions per pass"
                  << std::endl;
    } else {
        std::cout << "soak seed " << seed << " for " << seconds
                  << " s (replay with VISTAL_SOAK_SEED=" << seed << ")" << std::endl;
    }
    SCOPED_TRACE("soak seed " + std::to_string(seed));

    XSession x;
    HeapProbe heap(HEAP_PROBE_LIBRARY);
    ViewerProcess viewer(program.path);
    const Window window = x.waitForViewer();
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(viewer.waitForOutput("reshape: 480x360\n"));

    RandomInput input(x, window, seed, program);
    const auto passEnd = std::chrono::steady_clock::now() + std::chrono::seconds(seconds) / PASSES;
    const auto firstPassGoesOn = [&](int actions) {
        return run.actionsPerPass > 0 ? actions < run.actionsPerPass
                                      : std::chrono::steady_clock::now() < passEnd;
    };
    int actions = 0;
    while (firstPassGoesOn(actions) && viewer.running()) {
        input.step();
        viewer.settle(STEP_PAUSE_MS);
        ++actions;
    }
    // With the seed, what a replay of this run needs (see FAULTS_FOUND).
    std::cout << actions << " actions per pass" << std::endl;
    const auto runPass = [&] {
        input.restart();
        for (int i = 0; i < actions && viewer.running(); ++i) {
            input.step();
            viewer.settle(STEP_PAUSE_MS);
        }
    };
    // Reporting may have been switched off by the random keys: the i key always answers.
    const auto isInfoAck = [](const std::string& line) {
        return line == "Info" || line == "Sin Info";
    };
    // Measured with the keys undone and the teapot at rest, once the viewer has handled all it was
    // sent (X delivers it in order: the answers to two i keys come after it) and drawn its frame.
    const auto bytesInUseAtRest = [&] {
        input.restart();
        pressAndAwait(x, viewer, "i", isInfoAck);
        pressAndAwait(x, viewer, "i", isInfoAck);
        viewer.settle(SETTLE_MS);
        return heap.bytesInUse();
    };
    for (int pass = 2; pass < PASSES && viewer.running(); ++pass) {
        runPass();
    }
    // A leak grows the heap in every pass. Under a heavy load the input can still be handled in
    // batches the earlier passes did not meet, a last warm-up that does not come again: a growth
    // over the limit counts only when the pass after it grows as much.
    long long before = bytesInUseAtRest();
    runPass();
    long long after = bytesInUseAtRest();
    const bool measured = heapFollowsTheInput();
    if (measured && after - before > HEAP_GROWTH_LIMIT_BYTES && viewer.running()) {
        std::cout << "heap in use " << before << " bytes before the last pass, " << after
                  << " after it: one more pass" << std::endl;
        before = after;
        runPass();
        after = bytesInUseAtRest();
    }
    ASSERT_TRUE(viewer.running()) << "ended during the soak: " << viewer.errors();
    std::cout << "heap in use " << before << " bytes before the last pass, " << after << " after it"
              << (measured ? "" : " (not bounded on this driver)") << std::endl;
    ASSERT_GT(before, 0) << "the heap probe did not answer";
    if (measured) {
        EXPECT_LE(after - before, HEAP_GROWTH_LIMIT_BYTES);
    }

    input.resizeTo(START_WIDTH, START_HEIGHT);
    if (pressAndAwait(x, viewer, "i", isInfoAck) == "Sin Info") {
        ASSERT_EQ(pressAndAwait(x, viewer, "i", isInfoAck), "Info");
    }
    const std::string name = pressAndAwait(
        x, viewer, "c", [&](const std::string& line) { return isIn(program.objectNames, line); });
    EXPECT_FALSE(name.empty()) << "c printed no object name";

    for (const std::string& line : viewer.outputLines()) {
        EXPECT_FALSE(namesGlError(line)) << "named a GL error";
    }
    x.key("Escape");
    EXPECT_EQ(viewer.waitForExit(ANSWER_TIMEOUT_MS), std::optional<int>(0));
    EXPECT_EQ(viewer.errors(), "");
}

} // namespace

TEST(Soak, VistalSurvivesRandomInput) {
    soak(VISTAL, randomRun());
}

TEST(Soak, ColormatSurvivesRandomInput) {
    soak(COLORMAT, randomRun());
}

TEST(Soak, TheSeedsThatFoundFaultsFindNoneNow) {
    for (const FaultFound& found : FAULTS_FOUND) {
        SCOPED_TRACE(found.fault);
        soak(found.program, {found.seed, 0, found.actionsPerPass});
    }
}
