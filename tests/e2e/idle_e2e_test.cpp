// The idle loop of the real program under real X input: a slow paced animation rests between its
// frames and still answers a key at once, and the spin comes back after a drag exactly as the
// console last reported it.
#include "support/poll_until.h"
#include "support/proc_status.h"
#include "support/x_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int PAGE_DOWNS_TO_FIVE_SECONDS = 7; // from 20 ms to 5000 ms per frame
constexpr int CPU_WINDOW_MS = 2000;
constexpr double MAX_CPU_SHARE = 0.10;
constexpr int STILL_MS = 300; // a spinning teapot turns several degrees in this time
constexpr int MOVE_WITHIN_MS = 3000;

using Clock = std::chrono::steady_clock;

// The picture stays the same over a while, once the redraw after the last input is done.
bool standsStill(XSession& x, Window window) {
    return x.standsStill(window, STILL_MS);
}

bool moves(XSession& x, Window window) {
    const std::vector<unsigned char> before = x.snapshot(window);
    return pollUntil([&] { return pixelsChanged(before, x.snapshot(window)) > 100; },
                     MOVE_WITHIN_MS, 50);
}

} // namespace

TEST(IdleEndToEnd, AtFiveSecondsPerFrameTheSpinningProgramRestsAndAnswersAKeyAtOnce) {
    XSession x;
    ViewerProcess viewer(VISTAL_PROGRAM);
    ASSERT_NE(startViewer(x, viewer), 0u);
    for (int i = 0; i < PAGE_DOWNS_TO_FIVE_SECONDS; ++i) {
        x.key("Next");
    }
    ASSERT_TRUE(viewer.waitForOutput("\n5s/frame)\n"));
    ASSERT_TRUE(keyEchoes(x, viewer, "r", "\nGira\n"));
    viewer.settle(300);

    const std::string pid = std::to_string(viewer.pid());
    const double before = processCpuMs(pid);
    viewer.settle(CPU_WINDOW_MS);
    const double used = processCpuMs(pid) - before;
    EXPECT_LT(used, MAX_CPU_SHARE * CPU_WINDOW_MS)
        << "processor time in ms over " << CPU_WINDOW_MS << " ms while waiting for the next frame";

    const auto sent = Clock::now();
    ASSERT_TRUE(keyEchoes(x, viewer, "i", "\nSin Info\n"));
    EXPECT_LT(Clock::now() - sent, std::chrono::milliseconds(1000)) << "a key waits for no frame";
    EXPECT_EQ(viewer.errors(), "");
}

// The pointer rests at the centre of the window, over the teapot, for every press.
TEST(IdleEndToEnd, TheSpinAfterADragIsTheOneTheConsoleLastReported) {
    XSession x;
    ViewerProcess viewer(VISTAL_PROGRAM);
    const Window window = startViewer(x, viewer);
    ASSERT_NE(window, 0u);

    // A key during the drag: the release gives the spin back.
    ASSERT_TRUE(keyEchoes(x, viewer, "r", "\nGira\n"));
    x.button(1, true);
    ASSERT_TRUE(keyEchoes(x, viewer, "l", "\nLineas\n"));
    EXPECT_TRUE(standsStill(x, window)) << "under the held button";
    x.button(1, false);
    EXPECT_TRUE(moves(x, window)) << "after the release, as the last report said Gira";

    // r during the drag, from spinning: the release leaves it still.
    x.button(1, true);
    ASSERT_TRUE(keyEchoes(x, viewer, "r", "\nNo Gira\n"));
    EXPECT_TRUE(standsStill(x, window)) << "under the held button";
    x.button(1, false);
    EXPECT_TRUE(standsStill(x, window)) << "after the release, as the last report said No Gira";

    // r during the drag, from still: the release starts the spin.
    x.button(1, true);
    ASSERT_TRUE(keyEchoes(x, viewer, "r", "\nGira\n"));
    EXPECT_TRUE(standsStill(x, window)) << "under the held button";
    x.button(1, false);
    EXPECT_TRUE(moves(x, window)) << "after the release, as the last report said Gira";
    EXPECT_EQ(viewer.errors(), "");
}
