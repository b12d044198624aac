#include "input/keyboard.h"

#include "core/camera.h"
#include "core/console.h"
#include "core/frame_loop.h"
#include "core/gl_settings.h"
#include "core/input_state.h"
#include "core/state_words.h"
#include "core/viewer_state.h"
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

// What a switch does besides flipping its field, before its report and after it.
struct SwitchEffect {
    unsigned char key; // lower case, as in the switch's words
    void (*applyBeforeReport)();
    void (*applyAfterReport)();
};

// The switches not listed (f, g, h, j, l) only change what the next frame draws (the frame that
// switches an overlay covers the whole window by itself); the light key's choice takes effect at
// the next applyView.
const SwitchEffect SWITCH_EFFECTS[] = {
    {'a', applyAntialiasing, nullptr},  {'k', applyScissorTest, nullptr},
    {'m', nullptr, applyColorMaterial}, {'p', nullptr, applyView},
    {'s', applyShadeModel, nullptr},    {'t', applyBlending, nullptr},
};

const SwitchEffect NO_EFFECT = {'\0', nullptr, nullptr};

const SwitchEffect& effectOf(const SwitchWords& words) {
    for (const SwitchEffect& effect : SWITCH_EFFECTS) {
        if (effect.key == words.key) {
            return effect;
        }
    }
    return NO_EFFECT;
}

void runSwitch(const SwitchWords& words) {
    bool& field = viewer.*words.field;
    field = !field;
    const SwitchEffect& effect = effectOf(words);
    if (effect.applyBeforeReport != nullptr) {
        effect.applyBeforeReport();
    }
    printLine(field ? words.whenOn : words.whenOff);
    if (effect.applyAfterReport != nullptr) {
        effect.applyAfterReport();
    }
}

// The info key acknowledges itself in both directions, even when it has just turned reporting off.
void toggleInfoOutput() {
    viewer.infoOutput = !viewer.infoOutput;
    printLineAlways(viewer.infoOutput ? "Info" : "Sin Info");
}

void toggleAutoSpin() {
    bool& spin = settledAutoSpin();
    spin = !spin;
    printLine(spinStateText());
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
    case 'i':
    case 'I':
        toggleInfoOutput();
        return;
    case 'r':
    case 'R':
        toggleAutoSpin();
        return;
    default:
        if (const SwitchWords* words = findSwitchWords(key)) {
            runSwitch(*words);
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
