// The overlay of the colour-material edition: its twelve entries and the m switch in the text, and
// in "Color" mode, where the current colour feeds the material, an overlay that leaves both as it
// found them and, switched off, the picture as it was.
#include "support/gl_session.h"
#include "support/gl_state_snapshot.h"
#include "support/overlay_cases.h"

#include "core/console.h"
#include "core/viewer_state.h"
#include "editions/edition.h"
#include "input/keyboard.h"
#include "overlays/overlay.h"
#include "overlays/overlay_text.h"

namespace {

const OverlayLines START_STATE = {
    "1/12 Teapot",
    "[p] Perspectiva",
    "[f] Relleno",
    "[l] Sin Lineas",
    "[s] Suave",
    "[a] Sin Antialiasing",
    "[t] Sin Transparencia",
    "[k] Sin Scissor",
    "[j] Luz fija a la camara",
    "[r] No Gira",
    "[m] Material",
    "Nivel de detalle: 32",
    "50fps",
    "> Material",
};

const OverlayStateCase STATE_CASES[] = {
    {"the start", [] {}, {}},
    {"colour mode", [] { viewer.colorMaterial = true; }, {{10, "[m] Color"}}},
    {"every switch the other way",
     [] {
         flipSharedSwitches();
         viewer.colorMaterial = true;
     },
     withLine(SHARED_SWITCHES_FLIPPED, 10, "[m] Color")},
    {"the last object", [] { viewer.currentObject = 11; }, {{0, "12/12 Plano Movil"}}},
    {"the cylinder", [] { viewer.currentObject = 8; }, {{0, "9/12 Cilindro"}}},
    {"a lower detail", [] { viewer.detailLevel = 31; }, {{11, "Nivel de detalle: 31"}}},
};

void selectObject(const char* name) {
    for (int i = 0; i < EDITION.objectCount; ++i) {
        if (std::string(EDITION.catalogue[i].name) == name) {
            viewer.currentObject = i;
        }
    }
}

void quietKey(unsigned char key) {
    ConsoleCapture quiet;
    onKey(key, 0, 0);
}

} // namespace

using ColormatOverlay = ViewerTest;

TEST_F(ColormatOverlay, SaysWhatEachStateIsInTheConsolesWords) {
    for (const OverlayStateCase& c : STATE_CASES) {
        SCOPED_TRACE(c.what);
        viewer = ViewerState();
        {
            ConsoleCapture quiet;
            printLineAlways("Material");
        }
        c.change();
        EXPECT_EQ(overlayText().stateLines, expectedOverlayLines(START_STATE, c));
    }
}

// After a lit object set its own colour, the material keeps it while the current colour is back
// at white: the overlay must leave both so.
TEST_F(ColormatOverlay, InColourModeLeavesTheMaterialAndTheCurrentColourAsTheyWere) {
    quietKey('m');
    for (const char* name : {"Teapot", "Rectangulo", "Cubo", "Plano Movil", "NurbsSurface"}) {
        SCOPED_TRACE(name);
        selectObject(name);
        drawSelectedObject();
        const GlStateSnapshot before = glStateSnapshot();
        drawOverlay();
        EXPECT_EQ(describeDifferences(before, glStateSnapshot()), "");
    }
}

TEST_F(ColormatOverlay, OffAgainGivesBackThePictureInBothModes) {
    for (bool colorMode : {false, true}) {
        if (colorMode) {
            quietKey('m');
        }
        for (const char* name : {"Teapot", "Rectangulo", "Cubo", "Plano Movil"}) {
            SCOPED_TRACE(std::string(name) + (colorMode ? " in Color mode" : " in Material mode"));
            selectObject(name);
            drawSelectedObject();
            const std::vector<unsigned char> before = readImage();
            quietKey('h');
            quietKey('h');
            drawSelectedObject();
            EXPECT_TRUE(readImage() == before);
        }
    }
}
