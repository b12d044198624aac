/*
 * Builds the table of viewer states, each a name and the inputs that bring it about, and pairs it
 * with catalogue entries to give the cases for the parameterised tests. Building the lists presses
 * nothing: the inputs run only when a test calls a state's setUp. Cases point into the one table,
 * which therefore stays unchanged once made.
 */
#include "calls/frame_cases.h"

#include "support/catalogue_names.h"
#include "support/gl_session.h"

#include "core/edition.h"
#include "core/viewer_state.h"
#include "frame/frame.h"
#include "input/mouse.h"
#include "input/special_keys.h"

#include <GL/freeglut.h>
#include <cctype>

namespace {

// The level is read back after each key, so the starting level need not be known. The keys must be
// able to reach the level asked for, or the loops do not end.
void pressUntilLevel(int level) {
    while (viewer.detailLevel < level) {
        pressKey('+');
    }
    while (viewer.detailLevel > level) {
        pressKey('-');
    }
}

void specialKeys(int key, int times) {
    ConsoleCapture quiet;
    for (int i = 0; i < times; ++i) {
        onSpecialKey(key, 0, 0);
    }
}

// Two moves, (30, -30) and then (30, -20), 60 pixels right and 50 up in all. The button is
// released where the last move ended, so the release adds no distance.
void orbitDrag() {
    onMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 240, 180);
    onMotion(270, 150);
    onMotion(300, 130);
    onMouse(GLUT_LEFT_BUTTON, GLUT_UP, 300, 130);
}

// Frames drawn as the idle callback draws them, which the finger's animation moves on.
void drawFrames(int count) {
    for (int i = 0; i < count; ++i) {
        renderFrame();
    }
}

// "start" must stay first, since startState() takes the front. entriesShowing() chooses by these
// names, so a renamed state may be paired with another entry.
std::vector<FrameState> statesOfThisEdition() {
    std::vector<FrameState> states = {
        {"start", [] {}},
        {"orthographic", [] { pressKeys("p"); }},
        {"no_faces", [] { pressKeys("f"); }},
        {"lines", [] { pressKeys("l"); }},
        {"lines_without_faces", [] { pressKeys("lf"); }},
        {"flat", [] { pressKeys("s"); }},
        {"antialiased", [] { pressKeys("a"); }},
        {"transparent", [] { pressKeys("t"); }},
        {"scissored", [] { pressKeys("k"); }, true},
        {"light_in_space_camera_up",
         [] {
             pressKeys("j");
             specialKeys(GLUT_KEY_UP, 5);
         }},
        {"detail_1", [] { pressUntilLevel(1); }},
        {"detail_16", [] { pressUntilLevel(16); }},
        {"detail_40_lines",
         [] {
             pressUntilLevel(40);
             pressKeys("l");
         }},
        {"wheel_zoom", [] { wheelNotch(WHEEL_UP); }},
        {"turned", [] { specialKeys(GLUT_KEY_RIGHT, 24); }},
        {"orbit_drag", orbitDrag},
        {"resized", [] { resizeWindowAndBuffers(640, 400); }},
        {"animated", [] { drawFrames(7); }},
    };
    if (EDITION.colorMaterialSwitch) {
        states.push_back({"color_material", [] { pressKeys("m"); }});
        states.push_back({"color_material_lines", [] { pressKeys("ml"); }});
    }
    return states;
}

// Where a state shows: the teapot for every one, and the entry its switch changes most.
std::vector<std::string> entriesShowing(const FrameState& state) {
    const std::string name = state.name;
    std::string other = "Esfera";
    if (name == "animated") {
        return {"Dedo"};
    }
    if (name == "lines_without_faces") {
        other = "Plano Movil";
    } else if (name.rfind("detail", 0) == 0) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix: detail_1, detail_16 and detail_40_lines all qualify.
        other = "NurbsSurface";
    } else if (name == "flat" || name == "lines") {
        other = "BezierSurface";
    } else if (name == "antialiased" || name == "no_faces") {
        other = "ColorCube";
    }
    return {"Teapot", other};
}

std::vector<std::string> catalogueNames() {
    std::vector<std::string> names;
    for (int i = 0; i < EDITION.objectCount; ++i) {
        names.emplace_back(EDITION.catalogue[i].name);
    }
    return names;
}

} // namespace

const std::vector<FrameState>& frameStates() {
    static const std::vector<FrameState> states = statesOfThisEdition();
    return states;
}

const FrameState& startState() {
    return frameStates().front();
}

std::vector<FrameCase> everyEntryInEveryState() {
    std::vector<FrameCase> cases;
    for (const FrameState& state : frameStates()) {
        for (const std::string& object : catalogueNames()) {
            cases.push_back({object, &state});
        }
    }
    return cases;
}

std::vector<FrameCase> everyEntryAndEveryState() {
    std::vector<FrameCase> cases;
    for (const std::string& object : catalogueNames()) {
        cases.push_back({object, &startState()});
    }
    for (const FrameState& state : frameStates()) {
        // The first loop already holds the start state in every entry. Repeating it would give two
        // cases one name, which gtest refuses. Comparing addresses works because both references
        // lead into the same table.
        if (&state == &startState()) {
            continue;
        }
        for (const std::string& object : entriesShowing(state)) {
            // An entry without an index in this edition's catalogue is left out.
            if (catalogueIndex(object.c_str()) >= 0) {
                cases.push_back({object, &state});
            }
        }
    }
    return cases;
}

std::string caseName(const FrameCase& frameCase) {
    return testNamePart(frameCase.object + "_" + frameCase.state->name);
}

void PrintTo(const FrameCase& frameCase, std::ostream* out) {
    *out << caseName(frameCase);
}
