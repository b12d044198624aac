#include "core/switches.h"

#include "calls/recorded_gl.h"
#include "core/camera.h"
#include "core/input_state.h"
#include "core/materials.h"

#include <cctype>

namespace recorded {

namespace {

void enableIf(GLenum capability, bool enabled) {
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

// Antialiasing smooths points, lines and polygons alike.
constexpr GLenum SMOOTHED[] = {GL_POINT_SMOOTH, GL_LINE_SMOOTH, GL_POLYGON_SMOOTH};

void applyAntialiasing() {
    for (const GLenum capability : SMOOTHED) {
        enableIf(capability, viewer.antialiasing);
    }
}

// The blend function is set once at start-up; the switch turns blending on and off.
void applyBlending() {
    enableIf(GL_BLEND, viewer.transparency);
}

void applyShadeModel() {
    glShadeModel(viewer.smoothShading ? GL_SMOOTH : GL_FLAT);
}

// While tracking was on, the current colour overwrote ambient and diffuse of both sides.
void applyColorMaterial() {
    enableIf(GL_COLOR_MATERIAL, viewer.colorMaterial);
    if (!viewer.colorMaterial) {
        setMaterialColors(GL_FRONT, EDITION.frontMaterial);
        setMaterialColors(GL_BACK, EDITION.backMaterial);
    }
}

} // namespace

void applyScissorTest() {
    enableIf(GL_SCISSOR_TEST, viewer.scissorTest);
    if (viewer.scissorTest) {
        const ScissorBox box = scissorBox(viewer.windowWidth, viewer.windowHeight);
        glScissor(box.x, box.y, box.width, box.height);
    }
}

} // namespace recorded

namespace {

// In the order the overlay and the usage list them; the menu has an order of its own.
const Switch SWITCHES[] = {
    {.key = 'p',
     .field = &ViewerState::perspective,
     .whenOn = "Perspectiva",
     .whenOff = "Ortogonal",
     .help = "perspective or orthographic projection",
     .menuLabel = "     [p]_Perspectiva/Ortogonal ",
     .applyGl = applyView, // the projection
     .appliedAfterReport = true},
    {.key = 'f',
     .field = &ViewerState::filledFaces,
     .whenOn = "Relleno",
     .whenOff = "Sin Relleno",
     .help = "filled faces",
     .menuLabel = "     [f]_Caras Rellenas        "},
    {.key = 'l',
     .field = &ViewerState::showLines,
     .whenOn = "Lineas",
     .whenOff = "Sin Lineas",
     .help = "line overlay",
     .menuLabel = "     [l]_Lineas                "},
    {.key = 's',
     .field = &ViewerState::smoothShading,
     .whenOn = "Suave",
     .whenOff = "Facetado",
     .help = "smooth or flat shading",
     .menuLabel = "     [s]_Suave/Facetado        ",
     .applyGl = applyShadeModel},
    {.key = 'a',
     .field = &ViewerState::antialiasing,
     .whenOn = "Antialiasing",
     .whenOff = "Sin Antialiasing",
     .help = "antialiasing",
     .menuLabel = "     [a]_Antialiasing          ",
     .applyGl = applyAntialiasing},
    {.key = 't',
     .field = &ViewerState::transparency,
     .whenOn = "Transparencia",
     .whenOff = "Sin Transparencia",
     .help = "transparency",
     .menuLabel = "     [t]_Transparencia         ",
     .applyGl = applyBlending},
    {.key = 'k',
     .field = &ViewerState::scissorTest,
     .whenOn = "Scissor",
     .whenOff = "Sin Scissor",
     .help = "drawing only in the central half of the window (scissor test)",
     .menuLabel = "     [k]_Scissor ON/OFF        ",
     .applyGl = applyScissorTest},
    // The light is placed by the view, which the key does not rebuild: the choice shows at the
    // next change of the camera, the spin or the window.
    {.key = 'j',
     .field = &ViewerState::lightFixedToCamera,
     .whenOn = "Luz fija a la camara",
     .whenOff = "Luz fija en el espacio",
     .help = "light fixed to the camera or in space",
     .menuLabel = "     [j]_Luz fija ON/OFF       "},
    {.key = 'r',
     .field = &ViewerState::autoSpin,
     .whenOn = "Gira",
     .whenOff = "No Gira",
     .help = "automatic spin",
     .menuLabel = "     [r]_Rota                  "},
    // The frame that switches an overlay covers the whole window by itself.
    {.key = 'h',
     .field = &ViewerState::showOverlay,
     .whenOn = "Ayuda",
     .whenOff = "Sin Ayuda",
     .help = "the state drawn over the object",
     .menuLabel = nullptr,
     .changesPicture = false},
    {.key = 'g',
     .field = &ViewerState::showCalls,
     .whenOn = "Llamadas",
     .whenOff = "Sin Llamadas",
     .help = "the OpenGL calls of the frame, as C",
     .menuLabel = nullptr,
     .changesPicture = false},
    // The info key acknowledges itself in both directions, even when it has just turned
    // reporting off.
    {.key = 'i',
     .field = &ViewerState::infoOutput,
     .whenOn = "Info",
     .whenOff = "Sin Info",
     .help = "console reports on and off",
     .menuLabel = "     [i]_Info ON/OFF           ",
     .changesPicture = false,
     .reportedAlways = true},
    // Its report comes before its GL calls, unlike the others'.
    {.key = 'm',
     .field = &ViewerState::colorMaterial,
     .whenOn = "Color",
     .whenOff = "Material",
     .help = "lit by the objects' colours or by the materials",
     .menuLabel = "     [m]_Material/Color        ",
     .applyGl = applyColorMaterial,
     .appliedAfterReport = true,
     .offeredBy = &Edition::colorMaterialSwitch},
};

bool offered(const Switch& s) {
    return s.offeredBy == nullptr || EDITION.*s.offeredBy;
}

} // namespace

std::vector<const Switch*> offeredSwitches() {
    std::vector<const Switch*> switches;
    for (const Switch& s : SWITCHES) {
        if (offered(s)) {
            switches.push_back(&s);
        }
    }
    return switches;
}

const Switch* findSwitch(unsigned char key) {
    const auto lower = static_cast<unsigned char>(std::tolower(key));
    for (const Switch* s : offeredSwitches()) {
        if (s->key == lower) {
            return s;
        }
    }
    return nullptr;
}

bool& settingOf(const Switch& s) {
    return s.field == &ViewerState::autoSpin ? settledAutoSpin() : viewer.*s.field;
}

const char* stateWords(const Switch& s) {
    return settingOf(s) ? s.whenOn : s.whenOff;
}

void recorded::applySwitchStates() {
    for (const Switch* s : offeredSwitches()) {
        if (s->applyGl != nullptr) {
            s->applyGl();
        }
    }
}
