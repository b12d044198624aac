#include "input/keyboard.h"

#include "core/console.h"
#include "core/input_state.h"
#include "core/state_words.h"
#include "core/switches.h"
#include "core/viewer_state.h"
#include "frame/frame.h"
#include "frame/pacing.h"
#include "objects/catalogue.h"
#include "picture/save_frame_program.h"
#include "picture/save_picture.h"

#include <GL/freeglut.h>
#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr unsigned char KEY_ESCAPE = 27;
// Control characters: the letter's code less 96.
constexpr unsigned char KEY_CTRL_S = 19;
constexpr unsigned char KEY_CTRL_E = 5;

void report(const Switch& s) {
    if (s.reportedAlways) {
        printLineAlways(stateWords(s));
    } else {
        printLine(stateWords(s));
    }
}

// The setting changes, then its GL state follows, before or after its report as its row says.
void runSwitch(const Switch& s) {
    bool& setting = settingOf(s);
    setting = !setting;
    if (s.applyGl != nullptr && !s.appliedAfterReport) {
        s.applyGl();
    }
    report(s);
    if (s.applyGl != nullptr && s.appliedAfterReport) {
        s.applyGl();
    }
}

// At either end the key changes nothing, but reports the level all the same.
void changeDetailLevel(int step) {
    viewer.detailLevel = std::clamp(viewer.detailLevel + step, 1, MAX_DETAIL_LEVEL);
    printLine(detailLevelText());
}

// Escape ends the program only when no modifier key is held.
void escape() {
    if (readModifiers() == 0) {
        std::exit(0);
    }
}

void runCommand(unsigned char key) {
    switch (key) {
    case KEY_ESCAPE:
        escape();
        return;
    case '+':
        changeDetailLevel(+1);
        return;
    case '-':
        changeDetailLevel(-1);
        return;
    case KEY_CTRL_S:
        savePicture();
        return;
    case KEY_CTRL_E:
        saveFrameProgram();
        return;
    case 'c':
        stepObject(+1);
        return;
    case 'C':
        stepObject(-1);
        return;
    default:
        if (const Switch* s = findSwitch(key)) {
            runSwitch(*s);
        }
    }
}

// Every key, with a command or without, ends by redrawing and re-deciding the idle callback: the
// frame draws the object the key may have selected, which says whether it moves.
void finishKey() {
    renderFrame();
    setIdleCallbackWhileSomethingMoves();
}

} // namespace

void onKey(unsigned char key, int, int) {
    if (viewer.menuInUse) {
        return; // see onMenuStatus
    }
    noteInput();
    runCommand(key);
    finishKey();
}
