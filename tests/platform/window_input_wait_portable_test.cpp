// The wait for systems without one of their own: short sleeps that hand control back to GLUT.
#include "platform/window_input_wait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using std::chrono::microseconds;
using std::chrono::steady_clock;

struct WaitCase {
    int timeoutUs;
    bool endsEarly;      // more time remains after the sleep, so GLUT looks at its input first
    int sleepsAtLeastUs; // what the wait must sleep: the whole time, or one step
};

// How much later than asked a sleep may end on a busy test machine.
constexpr int SCHEDULING_SLACK_US = 20'000;

class PortableWait : public ::testing::TestWithParam<WaitCase> {};

} // namespace

TEST_P(PortableWait, SleepsAtMostTwoMillisecondsAndSaysWhetherTimeRemains) {
    const WaitCase& wait = GetParam();
    const auto start = steady_clock::now();
    EXPECT_EQ(waitForWindowInput(wait.timeoutUs), wait.endsEarly);
    const auto slept = steady_clock::now() - start;
    EXPECT_GE(slept, microseconds(wait.sleepsAtLeastUs));
    EXPECT_LT(slept, microseconds(wait.sleepsAtLeastUs + SCHEDULING_SLACK_US));
}

INSTANTIATE_TEST_SUITE_P(Timeouts, PortableWait,
                         ::testing::Values(WaitCase{100, false, 100}, WaitCase{2000, false, 2000},
                                           WaitCase{2001, true, 2000},
                                           WaitCase{1'000'000, true, 2000}),
                         [](const ::testing::TestParamInfo<WaitCase>& info) {
                             return std::to_string(info.param.timeoutUs) + "us";
                         });
