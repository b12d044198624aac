// Each program under seeded random input from the real X server for a bounded time: command keys
// (not the exits), arrows, page keys, left drags, Shift drags and resizes down to 1 x 1 and back.
// Afterwards it still answers, has named no GL error, holds about the memory it held after the
// warm-up and exits cleanly.
// VISTAL_SOAK_SECONDS sets the time per program; VISTAL_SOAK_SEED replays the seed a run printed.
#include "support/x_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int DEFAULT_SOAK_SECONDS = 40;
constexpr double WARM_UP_SHARE = 0.5; // of the soak time, before the memory baseline is read
constexpr long RESIDENT_GROWTH_LIMIT_KB = 16 * 1024;
constexpr int ANSWER_TIMEOUT_MS = 30000;
constexpr int MAX_WIDTH = 720;
constexpr int MAX_HEIGHT = 540;
constexpr int START_WIDTH = 480;
constexpr int START_HEIGHT = 360;
constexpr int DETAIL_HEADROOM = 8; // above the edition's default level of detail

// The keys by keysym; '+' and '-' come from the keypad, which needs no Shift.
const std::vector<std::string> COMMAND_KEYS = {"p", "c", "r", "KP_Add", "KP_Subtract",
                                               "l", "f", "s", "a",      "t",
                                               "j", "i", "k"};
const std::vector<std::string> SPECIAL_KEYS = {"Up", "Down", "Left", "Right", "Prior", "Next"};

const std::vector<std::string> OBJECT_NAMES = {
    "Teapot", "BezierSurface", "NurbsSurface", "BezierCurve", "ColorCube",
    "Dedo",   "Esfera",        "Disco",        "Cono",        "Cilindro",
    "Rectangulo", "Cubo",      "Plano Movil"};

const std::vector<std::string> GL_ERROR_NAMES = {"GL_INVALID_ENUM",      "GL_INVALID_VALUE",
                                                 "GL_INVALID_OPERATION", "GL_STACK_OVERFLOW",
                                                 "GL_STACK_UNDERFLOW",   "GL_OUT_OF_MEMORY"};

bool isIn(const std::vector<std::string>& names, const std::string& line) {
    return std::find(names.begin(), names.end(), line) != names.end();
}

int soakSeconds() {
    const char* text = std::getenv("VISTAL_SOAK_SECONDS");
    return text != nullptr ? std::max(1, std::atoi(text)) : DEFAULT_SOAK_SECONDS;
}

unsigned soakSeed() {
    const char* text = std::getenv("VISTAL_SOAK_SEED");
    return text != nullptr ? unsigned(std::strtoul(text, nullptr, 10)) : std::random_device{}();
}

long residentKb(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::atol(line.c_str() + 6);
        }
    }
    return -1;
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

// One random action at a time on the viewer's window, from one seeded generator.
class RandomInput {
  public:
    RandomInput(XSession& x, Window window, unsigned seed, std::vector<std::string> keys,
                int detailLevel)
        : x_(x), window_(window), random_(seed), keys_(std::move(keys)),
          detailLevel_(detailLevel), detailCap_(detailLevel + DETAIL_HEADROOM) {}

    void step() {
        const int action = pick(100);
        if (action < 55) {
            pressCommandKey(keys_[size_t(pick(int(keys_.size())))]);
        } else if (action < 60) {
            x_.key("c", {"Shift_L"});
        } else if (action < 78) {
            x_.key(SPECIAL_KEYS[size_t(pick(int(SPECIAL_KEYS.size())))]);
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

    // The largest window first, so that the warm-up has met every buffer size.
    void resizeTo(int width, int height) {
        width_ = width;
        height_ = height;
        x_.resize(window_, width, height);
        sleepMs(60);
        // The keyboard focus follows the pointer: keep it inside the window.
        x_.moveTo(window_, width_ / 2, height_ / 2);
        sleepMs(20);
    }

  private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    // The rasteriser keeps the scene memory of the finest tessellation it has met, so the level
    // of detail stays within a cap that the warm-up reaches.
    void pressCommandKey(const std::string& key) {
        if (key == "KP_Add") {
            if (detailLevel_ >= detailCap_) {
                return;
            }
            ++detailLevel_;
        } else if (key == "KP_Subtract") {
            detailLevel_ = std::max(1, detailLevel_ - 1);
        }
        x_.key(key);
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
    std::mt19937 random_;
    std::vector<std::string> keys_;
    int width_ = START_WIDTH;
    int height_ = START_HEIGHT;
    int detailLevel_;
    int detailCap_;
};

void soak(const std::string& program, const std::vector<std::string>& editionKeys,
          int defaultDetailLevel) {
    const unsigned seed = soakSeed();
    const int seconds = soakSeconds();
    std::cout << "soak seed " << seed << " for " << seconds << " s (replay with VISTAL_SOAK_SEED="
              << seed << ")" << std::endl;
    SCOPED_TRACE("soak seed " + std::to_string(seed));

    XSession x;
    ViewerProcess viewer(program);
    const Window window = x.waitForViewer();
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(viewer.waitForOutput("reshape: 480x360\n"));

    std::vector<std::string> keys = COMMAND_KEYS;
    keys.insert(keys.end(), editionKeys.begin(), editionKeys.end());
    RandomInput input(x, window, seed, keys, defaultDetailLevel);
    input.resizeTo(MAX_WIDTH, MAX_HEIGHT);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto warmedUp = start + std::chrono::milliseconds(int(seconds * 1000 * WARM_UP_SHARE));
    const auto end = start + std::chrono::seconds(seconds);
    long baselineKb = -1;
    int actions = 0;
    while (Clock::now() < end && viewer.running()) {
        input.step();
        ++actions;
        viewer.settle(5);
        if (baselineKb < 0 && Clock::now() >= warmedUp) {
            baselineKb = residentKb(viewer.pid());
        }
    }
    ASSERT_TRUE(viewer.running()) << "ended after " << actions << " actions: " << viewer.errors();
    input.resizeTo(START_WIDTH, START_HEIGHT);

    // Reporting may have been switched off by the random keys: the i key always answers.
    const auto isInfoAck = [](const std::string& line) {
        return line == "Info" || line == "Sin Info";
    };
    if (pressAndAwait(x, viewer, "i", isInfoAck) == "Sin Info") {
        ASSERT_EQ(pressAndAwait(x, viewer, "i", isInfoAck), "Info");
    }
    const std::string name = pressAndAwait(
        x, viewer, "c", [](const std::string& line) { return isIn(OBJECT_NAMES, line); });
    EXPECT_FALSE(name.empty()) << "c printed no object name after " << actions << " actions";

    const long finalKb = residentKb(viewer.pid());
    std::cout << actions << " actions; resident " << baselineKb << " kB after warm-up, "
              << finalKb << " kB at the end" << std::endl;
    ASSERT_GT(baselineKb, 0);
    EXPECT_LE(finalKb - baselineKb, RESIDENT_GROWTH_LIMIT_KB);

    for (const std::string& line : viewer.outputLines()) {
        EXPECT_FALSE(isIn(GL_ERROR_NAMES, line)) << "named a GL error";
    }
    x.key("Escape");
    EXPECT_EQ(viewer.waitForExit(ANSWER_TIMEOUT_MS), std::optional<int>(0));
    EXPECT_EQ(viewer.errors(), "");
}

} // namespace

TEST(Soak, VistalSurvivesRandomInput) { soak(VISTAL_PROGRAM, {}, 16); }

TEST(Soak, ColormatSurvivesRandomInput) { soak(VISTAL_COLORMAT_PROGRAM, {"m"}, 32); }
