// The switches: the keys that turn one setting on and off. Each is one row of one table, which
// holds everything that belongs to it: its key and field, the words of its two states (which the
// console reports and the overlay shows), the GL state that follows from it (set at start-up and
// on its key alike), its line in the usage and its menu label. Adding a switch is adding a row.
#pragma once

#include "core/edition.h"
#include "core/viewer_state.h"

#include <GL/gl.h>
#include <vector>

struct Switch {
    unsigned char key; // lower case; the upper-case key acts the same
    bool ViewerState::*field;
    const char* whenOn; // the words of the state, as the console reports it
    const char* whenOff;
    const char* help;      // what the key does, in the usage that --help prints
    const char* menuLabel; // its entry in the right-button menu; nullptr where it has none
    // The GL state that follows from the field, set by the start-up and after the key's change:
    // before the key's report, or after it.
    void (*applyGl)() = nullptr;
    bool appliedAfterReport = false;
    // The overlay lists the state, as does the comment on a written program: the switches that
    // change the picture, which the overlays themselves and the reporting do not.
    bool changesPicture = true;
    bool reportedAlways = false;              // even while reporting is off: the reporting itself
    const bool Edition::*offeredBy = nullptr; // the edition setting that offers it; nullptr: all
};

// The switches this edition offers, in the order the overlay and the usage list them.
std::vector<const Switch*> offeredSwitches();

// The switch on this key, in either case, or nullptr when the key toggles nothing in this edition.
const Switch* findSwitch(unsigned char key);

// The setting the switch turns: its field, but for the spin, which a drag holds off and gives
// back at its release: the key turns, and the words name, the spin that the release gives back.
bool& settingOf(const Switch& s);

// The words of the state the switch is in now: "Lineas" or "Sin Lineas".
const char* stateWords(const Switch& s);

// The scissor rectangle: the middle of the window, a quarter of it in from each side.
struct ScissorBox {
    GLint x, y;
    GLsizei width, height;
};
inline ScissorBox scissorBox(int windowWidth, int windowHeight) {
    return {windowWidth / 4, windowHeight / 4, windowWidth / 2, windowHeight / 2};
}

namespace recorded {

// Every offered switch's GL state as the viewer state has it, the view's among them: what the
// start-up sets, as the keys do.
void applySwitchStates();

// The scissor test and its rectangle for the window's size, which a resize sets again.
void applyScissorTest();

} // namespace recorded
using namespace recorded;
