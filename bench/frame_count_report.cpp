// Linked with -Wl,--wrap=glutSwapBuffers into the frame-counting probes: every hundredth swap
// prints "<swaps>= " and the number of swaps so far, so that a benchmark can count the frames of
// an unpaced run, which prints no frame-time report.
#include <GL/freeglut.h>
#include <iostream>

namespace {
constexpr long SWAPS_PER_LINE = 100;
long swaps = 0;
} // namespace

extern "C" {

void __real_glutSwapBuffers();

void __wrap_glutSwapBuffers() {
    __real_glutSwapBuffers();
    if (++swaps % SWAPS_PER_LINE == 0) {
        std::cout << "<swaps>= " << swaps << std::endl;
    }
}
}
