#include "input/keyboard.h"

#include "core/camera.h"
#include "core/console.h"
#include "core/frame_loop.h"
#include "core/materials.h"
#include "core/overlay.h"
#include "core/viewer_state.h"
#include "editions/edition.h"
#include "input/mouse.h"
#include "objects/catalogue.h"

#include <GL/freeglut.h>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace {

constexpr unsigned char KEY_ESCAPE = 27;

void enableIf(GLenum capability, bool enabled) {
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

void applyAntialiasing() {
    enableIf(GL_POINT_SMOOTH, viewer.antialiasing);
    enableIf(GL_LINE_SMOOTH, viewer.antialiasing);
    enableIf(GL_POLYGON_SMOOTH, viewer.antialiasing);
}

void applyScissorTest() {
    enableIf(GL_SCISSOR_TEST, viewer.scissorTest);
    if (viewer.scissorTest) {
        const int w = viewer.windowWidth;
        const int h = viewer.windowHeight;
        glScissor(w / 4, h / 4, w / 2, h / 2);
    }
}

void applyShadeModel() {
    glShadeModel(viewer.smoothShading ? GL_SMOOTH : GL_FLAT);
}

void applyBlending() {
    enableIf(GL_BLEND, viewer.transparency);
}

// While tracking was on, the current colour overwrote ambient and diffuse of both sides.
void applyColorMaterial() {
    enableIf(GL_COLOR_MATERIAL, viewer.colorMaterial);
    if (!viewer.colorMaterial) {
        setMaterialColors(GL_FRONT, EDITION.frontMaterial);
        setMaterialColors(GL_BACK, EDITION.backMaterial);
    }
}

struct Toggle {
    unsigned char key; // lower case; the upper-case key acts the same
    bool ViewerState::*field;
    const char* reportWhenOn;
    const char* reportWhenOff;
    void (*applyBeforeReport)();
    void (*applyAfterReport)();
};

// The light key only records the choice: the light moves at the next applyView.
const Toggle TOGGLES[] = {
    {'a', &ViewerState::antialiasing, "Antialiasing", "Sin Antialiasing", applyAntialiasing,
     nullptr},
    {'f', &ViewerState::filledFaces, "Relleno", "Sin Relleno", nullptr, nullptr},
    {'h', &ViewerState::showOverlay, "Ayuda", "Sin Ayuda", nullptr, applyOverlaySwitch},
    {'j', &ViewerState::lightFixedToCamera, "Luz fija a la camara", "Luz fija en el espacio",
     nullptr, nullptr},
    {'k', &ViewerState::scissorTest, "Scissor", "Sin Scissor", applyScissorTest, nullptr},
    {'l', &ViewerState::showLines, "Lineas", "Sin Lineas", nullptr, nullptr},
    {'p', &ViewerState::perspective, "Perspectiva", "Ortogonal", nullptr, applyView},
    {'s', &ViewerState::smoothShading, "Suave", "Facetado", applyShadeModel, nullptr},
    {'t', &ViewerState::transparency, "Transparencia", "Sin Transparencia", applyBlending, nullptr},
};

// Reported before its GL calls, unlike the others; only in editions with the switch.
const Toggle COLOR_MATERIAL_TOGGLE = {'m',     &ViewerState::colorMaterial, "Color", "Material",
                                      nullptr, applyColorMaterial};

const Toggle* findToggle(unsigned char key) {
    const unsigned char lower = static_cast<unsigned char>(std::tolower(key));
    for (const Toggle& toggle : TOGGLES) {
        if (toggle.key == lower) {
            return &toggle;
        }
    }
    if (EDITION.colorMaterialSwitch && lower == COLOR_MATERIAL_TOGGLE.key) {
        return &COLOR_MATERIAL_TOGGLE;
    }
    return nullptr;
}

void runToggle(const Toggle& toggle) {
    bool& field = viewer.*toggle.field;
    field = !field;
    if (toggle.applyBeforeReport != nullptr) {
        toggle.applyBeforeReport();
    }
    printLine(field ? toggle.reportWhenOn : toggle.reportWhenOff);
    if (toggle.applyAfterReport != nullptr) {
        toggle.applyAfterReport();
    }
}

// The info key acknowledges itself in both directions, even when it has just turned reporting off.
void toggleInfoOutput() {
    viewer.infoOutput = !viewer.infoOutput;
    printLineAlways(viewer.infoOutput ? "Info" : "Sin Info");
}

// During a drag autoSpin is held false; what r reports, and the overlay shows, is the spin that
// the release gives back, which is what the user sees next.
const char* spinStateText() {
    return settledAutoSpin() ? "Gira" : "No Gira";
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
    case 'c':
        showObject(+1);
        return;
    case 'C':
        showObject(-1);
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
        if (const Toggle* toggle = findToggle(key)) {
            runToggle(*toggle);
        }
    }
}

// Every key, with a command or without, ends by re-deciding the idle callback and redrawing.
void finishKey() {
    setIdleCallbackWhileSomethingMoves();
    renderFrame();
}

} // namespace

const char* switchStateText(unsigned char key) {
    if (std::tolower(key) == 'r') {
        return spinStateText();
    }
    const Toggle* toggle = findToggle(key);
    if (toggle == nullptr) {
        return nullptr;
    }
    return viewer.*toggle->field ? toggle->reportWhenOn : toggle->reportWhenOff;
}

std::string detailLevelText() {
    return "Nivel de detalle: " + std::to_string(viewer.detailLevel);
}

short readModifiers() {
    viewer.modifiers = static_cast<short>(glutGetModifiers());
    return viewer.modifiers;
}

void onKey(unsigned char key, int, int) {
    if (viewer.menuInUse) {
        return; // see onMenuStatus
    }
    runCommand(key);
    finishKey();
}
