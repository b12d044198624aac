// The overlay of the colour-material edition in "Color" mode, where the current colour feeds the
// material: it leaves both as it found them and, switched off, gives the picture back.
#include "support/gl_session.h"
#include "support/gl_state_snapshot.h"
#include "support/panel_probes.h"

#include "core/console.h"
#include "core/viewer_state.h"

using ColormatOverlay = ViewerTest;

// After a lit object set its own colour, the material keeps it while the current colour is back
// at white: the overlay must leave both so.
TEST_F(ColormatOverlay, InColourModeLeavesTheMaterialAndTheCurrentColourAsTheyWere) {
    pressKey('m');
    for (const char* name : {"Teapot", "Rectangulo", "Cubo", "Plano Movil", "NurbsSurface"}) {
        SCOPED_TRACE(name);
        selectObject(name);
        drawSelectedObject();
        const GlStateSnapshot before = glStateSnapshot();
        drawStateOverlay();
        EXPECT_EQ(describeDifferences(before, glStateSnapshot()), "");
    }
}

TEST_F(ColormatOverlay, OffAgainGivesBackThePictureInBothModes) {
    for (bool colorMode : {false, true}) {
        if (colorMode) {
            pressKey('m');
        }
        for (const char* name : {"Teapot", "Rectangulo", "Cubo", "Plano Movil"}) {
            SCOPED_TRACE(std::string(name) + (colorMode ? " in Color mode" : " in Material mode"));
            selectObject(name);
            drawSelectedObject();
            const std::vector<unsigned char> before = readImage();
            pressKey('h');
            pressKey('h');
            drawSelectedObject();
            EXPECT_TRUE(readImage() == before);
        }
    }
}
