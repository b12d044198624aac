// The colour-material edition: its start-up light and materials, its menu, its m key and its
// frames that never query the GL error state.
#include "support/gl_session.h"

#include "core/viewer_state.h"
#include "frame/frame.h"
#include "input/keyboard.h"
#include "input/menu.h"

#include <GL/freeglut.h>

namespace {

// Compares only as many components as `expected` holds, so `actual` must point to at least that
// many floats. The tolerance of 1e-5 absorbs float rounding.
void expectVector(const GLfloat* actual, std::vector<GLfloat> expected, const char* what) {
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-5) << what << " component " << i;
    }
}

// Ambient and diffuse of both sides: what colour tracking overwrites.
void expectStartupMaterialColors() {
    // Checked at start-up and again after tracking is switched off, so both moments must show the
    // same four colours.
    EXPECT_TRUE(materialIs(GL_FRONT, GL_AMBIENT, {0.2f, 0.09f, 0.03f, 0.5f}));
    EXPECT_TRUE(materialIs(GL_FRONT, GL_DIFFUSE, {0.5f, 0.2f, 0.07f, 0.5f}));
    EXPECT_TRUE(materialIs(GL_BACK, GL_AMBIENT, {0.1f, 0.2f, 0.2f, 0.5f}));
    EXPECT_TRUE(materialIs(GL_BACK, GL_DIFFUSE, {0.5f, 0.9f, 0.6f, 0.5f}));
}

// In a 480x360 window this is the middle column, ten rows away from the middle row 180. The pixel
// has to fall on the teapot, since the tests below judge its material by this one reading.
constexpr int CENTRE_X = 240;
constexpr int CENTRE_Y = 170;

} // namespace

// A plain TEST rather than a ViewerTest fixture: no fixture SetUp runs first, so the values read
// are those already in place.
TEST(ColormatStartup, SetsItsOwnLightMaterialsAndDetail) {
    EXPECT_EQ(viewer.detailLevel, 32);
    GLfloat light[4] = {};
    glGetLightfv(GL_LIGHT0, GL_AMBIENT, light);
    expectVector(light, {0.3f, 0.3f, 0.3f, 1.0f}, "light ambient");
    glGetLightfv(GL_LIGHT0, GL_DIFFUSE, light);
    expectVector(light, {0.7f, 0.7f, 0.7f, 1.0f}, "light diffuse");
    glGetLightfv(GL_LIGHT0, GL_SPECULAR, light);
    expectVector(light, {0.7f, 0.7f, 0.7f, 1.0f}, "light specular");
    expectStartupMaterialColors();
    EXPECT_TRUE(materialIs(GL_FRONT, GL_SPECULAR, {1.0f, 1.0f, 1.0f, 0.5f}));
    EXPECT_TRUE(materialIs(GL_BACK, GL_SPECULAR, {1.0f, 1.0f, 1.0f, 0.5f}));
    EXPECT_TRUE(materialIs(GL_FRONT, GL_SHININESS, {128.0f}));
    EXPECT_TRUE(materialIs(GL_BACK, GL_SHININESS, {10.0f}));
    EXPECT_EQ(glInt(GL_LIGHT_MODEL_TWO_SIDE), 1);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    // Tracking starts off, but its face and parameter already select ambient and diffuse on both
    // sides. Enabling it is then enough for the current colour to replace those four material
    // colours.
    EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL));
    EXPECT_EQ(glInt(GL_COLOR_MATERIAL_FACE), GL_FRONT_AND_BACK);
    EXPECT_EQ(glInt(GL_COLOR_MATERIAL_PARAMETER), GL_AMBIENT_AND_DIFFUSE);
    EXPECT_FALSE(viewer.colorMaterial);
}

TEST(ColormatStartup, ReportsAndReshapesLikeTheFirstEdition) {
    const std::vector<std::string>& lines = startupConsoleLines();
    // An ASSERT, because index 19 is read below and a shorter list must stop the test here.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[6], "GL_DOUBLEBUFFER: 1");
    EXPECT_EQ(lines[19], "reshape: 480x360");
}

TEST(ColormatMenu, HasTheMaterialSwitchTenthOfTwentyTwo) {
    const std::vector<MenuEntryAdded>& entries = menuEntriesAdded();
    ASSERT_EQ(entries.size(), 22u);
    // Indices count from zero, so entry 9 is the tenth. Checking its neighbours 8 and 10 as well
    // pins its position.
    EXPECT_EQ(entries[8].label, "     [s]_Suave/Facetado        ");
    EXPECT_EQ(entries[9].label, "     [m]_Material/Color        ");
    // 109 is the character code of 'm', so choosing the entry hands the menu callback the same
    // code as the key.
    EXPECT_EQ(entries[9].value, 109);
    EXPECT_EQ(entries[10].label, "     [a]_Antialiasing          ");
    EXPECT_EQ(entries[21].label, "   [Esc]_Exit                  ");
    for (const MenuEntryAdded& entry : entries) {
        EXPECT_EQ(entry.label.size(), 31u) << entry.label;
    }
    EXPECT_EQ(glutGet(GLUT_MENU_NUM_ITEMS), 22);
}

using ColorMaterialKey = ViewerTest;

TEST_F(ColorMaterialKey, TogglesColourTrackingWithItsReport) {
    // Each pass switches tracking on and off again, so 'M' starts from the same state as 'm', and
    // a new capture holds only that pass's two lines.
    for (unsigned char key : {'m', 'M'}) {
        ConsoleCapture capture;
        onKey(key, 0, 0);
        EXPECT_TRUE(viewer.colorMaterial);
        EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
        onKey(key, 0, 0);
        EXPECT_FALSE(viewer.colorMaterial);
        EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL));
        EXPECT_EQ(capture.lines(), (std::vector<std::string>{"Color", "Material"}));
    }
}

TEST_F(ColorMaterialKey, IsSilentWhileReportingIsOffAndActsFromTheMenu) {
    viewer.infoOutput = false;
    ConsoleCapture capture;
    onMenu('m');
    EXPECT_TRUE(viewer.colorMaterial);
    EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_EQ(glutSpy.swaps, 1) << "the common ending redraws";
}

TEST_F(ColorMaterialKey, TeapotTakesItsColourAndGetsItsMaterialsBack) {
    drawSelectedObject();
    const Rgb materialLook = readPixel(CENTRE_X, CENTRE_Y);
    onKey('m', 0, 0);
    drawSelectedObject();
    const Rgb colorLook = readPixel(CENTRE_X, CENTRE_Y);
    // The teapot's own colour is a pale blue-grey: blue exceeds red where the material is orange.
    EXPECT_GT(materialLook.r, materialLook.b + 40) << materialLook;
    EXPECT_GT(colorLook.b, colorLook.r) << colorLook;
    EXPECT_GT(colorLook.g, materialLook.g + 40) << colorLook;

    // Disabling GL_COLOR_MATERIAL leaves the last tracked colour in the material, so the start-up
    // values have to be set again. They are checked before the next draw: the key itself must
    // restore them.
    onKey('m', 0, 0);
    expectStartupMaterialColors();
    drawSelectedObject();
    EXPECT_TRUE(colorNear(readPixel(CENTRE_X, CENTRE_Y), materialLook, 1));
}

TEST_F(ColorMaterialKey, TeapotIsHalfTransparentInItsColourWithBlending) {
    onKey('m', 0, 0);
    drawSelectedObject();
    const Rgb opaque = readPixel(CENTRE_X, CENTRE_Y);
    // The opaque pixel was read first because the expected blend is computed from it: a channel of
    // 100 should become (100 + 230) / 2 = 165, give or take 4.
    onKey('t', 0, 0);
    drawSelectedObject();
    const Rgb blended = readPixel(CENTRE_X, CENTRE_Y);
    // Alpha 0.5 over the background: halfway between the lit colour and (230, 230, 230).
    EXPECT_TRUE(colorNear(blended,
                          {(opaque.r + BACKGROUND.r) / 2, (opaque.g + BACKGROUND.g) / 2,
                           (opaque.b + BACKGROUND.b) / 2},
                          4));
}

using ColormatFrame = ViewerTest;

TEST_F(ColormatFrame, NeverQueriesTheErrorQueue) {
    // No such capability exists, so GL records GL_INVALID_ENUM and holds it until glGetError is
    // called. Silence alone would not prove the point, as a frame could drain the error without
    // printing; the final glGetError shows it is still there, and clears it.
    glEnable(0x1234);
    ConsoleCapture capture;
    renderFrame();
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_EQ(glGetError(), GLenum(GL_INVALID_ENUM)) << "the error stays queued after a frame";
}
