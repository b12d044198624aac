// What the overlay says in vistal, as a table of states: every switch both ways, the ends of the
// catalogue, levels of detail and frame intervals, and the console's last line as it changes.
#include "support/gl_session.h"
#include "support/overlay_cases.h"

#include "core/console.h"
#include "core/viewer_state.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "input/special_keys.h"
#include "overlays/overlay_text.h"

#include <GL/freeglut.h>

namespace {

// The start-up state, once the console's last line was the first reshape.
const OverlayLines START_STATE = {
    "1/13 Teapot",
    "[p] Perspectiva",
    "[f] Relleno",
    "[l] Sin Lineas",
    "[s] Suave",
    "[a] Sin Antialiasing",
    "[t] Sin Transparencia",
    "[k] Sin Scissor",
    "[j] Luz fija a la camara",
    "[r] No Gira",
    "Nivel de detalle: 16",
    "50fps",
    "> reshape: 480x360",
};

const OverlayLines KEYS = {
    "[c] [C] Objeto Siguiente/Anterior", "[+] [-] Nivel de Detalle",
    "[Up] [Down] Sube/Baja Camara",      "[Left] [Right] Gira objeto",
    "[PgUp] [Pgdn] Framerate",           "[i] Info  [h] Ayuda  [Esc] Exit",
};

void setFrameRateIndex(int index) {
    viewer.frameRateIndex = index;
    viewer.frameIntervalMs = FRAME_INTERVALS_MS[index];
}

const OverlayStateCase STATE_CASES[] = {
    {"the start", [] {}, {}},
    {"every switch the other way", flipSharedSwitches, SHARED_SWITCHES_FLIPPED},
    {"the fourth object", [] { viewer.currentObject = 3; }, {{0, "4/13 BezierCurve"}}},
    {"the last object", [] { viewer.currentObject = 12; }, {{0, "13/13 Plano Movil"}}},
    {"the lowest detail", [] { viewer.detailLevel = 1; }, {{10, "Nivel de detalle: 1"}}},
    {"a high detail", [] { viewer.detailLevel = 100000; }, {{10, "Nivel de detalle: 100000"}}},
    {"unpaced frames", [] { setFrameRateIndex(0); }, {{11, "1000fps"}}},
    {"two frames a second", [] { setFrameRateIndex(8); }, {{11, "2fps"}}},
    {"a second per frame", [] { setFrameRateIndex(9); }, {{11, "1s/frame)"}}},
    {"the slowest", [] { setFrameRateIndex(11); }, {{11, "5s/frame)"}}},
    {"reporting off", [] { viewer.infoOutput = false; }, {}},
    // A drag holds autoSpin false; the line shows the spin the release gives back, as r reports.
    {"spinning under a held button",
     [] {
         viewer.autoSpin = true;
         onMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 10, 10);
     },
     {{9, "[r] Gira"}}},
};

} // namespace

using OverlayWords = ViewerTest;

TEST_F(OverlayWords, SaysWhatEachStateIsInTheConsolesWords) {
    for (const OverlayStateCase& c : STATE_CASES) {
        SCOPED_TRACE(c.what);
        viewer = ViewerState();
        {
            ConsoleCapture quiet;
            printLineAlways("reshape: ", 480, "x", 360);
        }
        c.change();
        const OverlayText text = overlayText();
        EXPECT_EQ(text.stateLines, expectedOverlayLines(START_STATE, c));
        EXPECT_EQ(text.keyLines, KEYS);
    }
}

// The console's last line as the keys and the menu's page entries leave it, reporting or not.
TEST_F(OverlayWords, RepeatsTheLineTheConsolePrintedLast) {
    ConsoleCapture console;
    const auto lastLine = [] { return overlayText().stateLines.back(); };
    onKey('l', 0, 0);
    EXPECT_EQ(lastLine(), "> Lineas");
    onSpecialKey(GLUT_KEY_PAGE_DOWN, 0, 0);
    EXPECT_EQ(lastLine(), "> 20fps");
    onKey('c', 0, 0);
    EXPECT_EQ(lastLine(), "> BezierSurface");
    onKey('i', 0, 0);
    EXPECT_EQ(lastLine(), "> Sin Info");
    onKey('l', 0, 0);
    onKey('+', 0, 0);
    EXPECT_EQ(lastLine(), "> Sin Info") << "nothing more was printed";
    EXPECT_EQ(overlayText().stateLines[3], "[l] Sin Lineas") << "the switch line still follows";
    EXPECT_EQ(overlayText().stateLines[10], "Nivel de detalle: 17");
    onKey('i', 0, 0);
    EXPECT_EQ(lastLine(), "> Info");
    EXPECT_EQ(console.lines().back(), "Info");
}
