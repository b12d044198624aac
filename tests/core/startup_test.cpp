// Start-up: the capability report, the first reshape and the OpenGL state initViewer leaves.
#include "support/gl_session.h"

#include "core/startup.h"
#include "core/viewer_state.h"

#include <GL/freeglut.h>

namespace {

const char* const STRING_LABELS[] = {"Vendor:         ", "Renderer:       ", "GL_Version:     ",
                                     "GL_Extensions:  ", "GLU_Version:    ", "GLU_Extensions: "};

const char* const INTEGER_NAMES[] = {
    "GL_DOUBLEBUFFER",    "GL_STEREO",         "GL_AUX_BUFFERS",      "GL_RED_BITS",
    "GL_GREEN_BITS",      "GL_BLUE_BITS",      "GL_ALPHA_BITS",       "GL_DEPTH_BITS",
    "GL_STENCIL_BITS",    "GL_ACCUM_RED_BITS", "GL_ACCUM_GREEN_BITS", "GL_ACCUM_BLUE_BITS",
    "GL_ACCUM_ALPHA_BITS"};

void expectFloats(GLenum pname, std::vector<GLfloat> expected) {
    const std::vector<GLfloat> actual = glFloats(pname, int(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-5)
            << "component " << i << " of 0x" << std::hex << pname;
    }
}

void expectMaterial(GLenum face, GLenum pname, std::vector<GLfloat> expected) {
    GLfloat actual[4] = {};
    glGetMaterialfv(face, pname, actual);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-5)
            << "face 0x" << std::hex << face << " param 0x" << pname << " component " << i;
    }
}

} // namespace

TEST(Startup, PrintsTheCapabilityReportThenTheFirstReshape) {
    const std::vector<std::string>& lines = startupConsoleLines();
    ASSERT_EQ(lines.size(), 20u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(std::string(STRING_LABELS[i]).size(), 16u);
        EXPECT_EQ(lines[i].rfind(STRING_LABELS[i], 0), 0u) << lines[i];
        // The value starts in column 17: the implementation strings start with no blank.
        if (lines[i].size() > 16 && i != 5) {
            EXPECT_NE(lines[i][16], ' ') << lines[i];
        }
    }
    EXPECT_EQ(lines[0].substr(16), reinterpret_cast<const char*>(glGetString(GL_VENDOR)));
    EXPECT_EQ(lines[2].substr(16), reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    EXPECT_EQ(lines[3].substr(16), reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)));
    for (int i = 0; i < 13; ++i) {
        const std::string prefix = std::string(INTEGER_NAMES[i]) + ": ";
        const std::string& line = lines[6 + i];
        ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
        const std::string value = line.substr(prefix.size());
        ASSERT_FALSE(value.empty());
        EXPECT_NE(value[0], ' ') << line;
        EXPECT_EQ(value.find_first_not_of("0123456789"), std::string::npos) << line;
    }
    EXPECT_EQ(lines[6], "GL_DOUBLEBUFFER: 1");
    EXPECT_EQ(lines[7], "GL_STEREO: 0");
    EXPECT_EQ(lines[14], "GL_STENCIL_BITS: " + std::to_string(glInt(GL_STENCIL_BITS)));
    EXPECT_EQ(lines[19], "reshape: 480x360");
}

TEST(Startup, OpensTheTitledWindowAtItsPlaceWithNoIdleCallback) {
    EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), 480);
    EXPECT_EQ(glutGet(GLUT_WINDOW_HEIGHT), 360);
    EXPECT_EQ(glutGet(GLUT_WINDOW_X), 50);
    EXPECT_EQ(glutGet(GLUT_WINDOW_Y), 50);
    EXPECT_EQ(glutGet(GLUT_WINDOW_DOUBLEBUFFER), 1);
    EXPECT_EQ(glutGet(GLUT_WINDOW_DEPTH_SIZE) > 0, true);
    EXPECT_EQ(glutGet(GLUT_WINDOW_ALPHA_SIZE) > 0, true);
    EXPECT_EQ(glutSpy.idle, nullptr);
    EXPECT_EQ(viewer.frameIntervalMs, 20);
    EXPECT_NEAR(DEG_PER_RAD, 57.29577951308232, 1e-12);
}

TEST(Startup, LeavesTheDefaultOpenGlState) {
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(glInt(GL_DEPTH_FUNC), GL_LEQUAL);
    EXPECT_TRUE(glIsEnabled(GL_NORMALIZE));
    EXPECT_FALSE(glIsEnabled(GL_AUTO_NORMAL));
    EXPECT_TRUE(glIsEnabled(GL_POLYGON_OFFSET_FILL));
    expectFloats(GL_POLYGON_OFFSET_FACTOR, {1.0f});
    expectFloats(GL_POLYGON_OFFSET_UNITS, {1.0f});
    EXPECT_EQ(glInt(GL_SHADE_MODEL), GL_SMOOTH);
    expectFloats(GL_LINE_WIDTH, {1.0f});
    expectFloats(GL_POINT_SIZE, {5.0f});
    for (GLenum smoothing : {GL_POINT_SMOOTH, GL_LINE_SMOOTH, GL_POLYGON_SMOOTH}) {
        EXPECT_FALSE(glIsEnabled(smoothing));
    }
    for (GLenum hint : {GL_POINT_SMOOTH_HINT, GL_LINE_SMOOTH_HINT, GL_POLYGON_SMOOTH_HINT}) {
        EXPECT_EQ(glInt(hint), GL_NICEST);
    }
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(glInt(GL_BLEND_SRC), GL_SRC_ALPHA);
    EXPECT_EQ(glInt(GL_BLEND_DST), GL_ONE_MINUS_SRC_ALPHA);
    expectFloats(GL_COLOR_CLEAR_VALUE, {0.9f, 0.9f, 0.9f, 0.0f});
    EXPECT_EQ(glInt(GL_FRONT_FACE), GL_CCW);
    EXPECT_EQ(glInt(GL_CULL_FACE_MODE), GL_BACK);
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    GLint polygonMode[2] = {};
    glGetIntegerv(GL_POLYGON_MODE, polygonMode);
    EXPECT_EQ(polygonMode[0], GL_FILL);
    EXPECT_EQ(polygonMode[1], GL_FILL);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(Startup, LightsWithLightZeroAndTwoSidedMaterials) {
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    GLfloat light[4] = {};
    glGetLightfv(GL_LIGHT0, GL_AMBIENT, light);
    EXPECT_FLOAT_EQ(light[0], 0.5f);
    EXPECT_FLOAT_EQ(light[3], 1.0f);
    glGetLightfv(GL_LIGHT0, GL_DIFFUSE, light);
    EXPECT_FLOAT_EQ(light[1], 0.7f);
    glGetLightfv(GL_LIGHT0, GL_SPECULAR, light);
    EXPECT_FLOAT_EQ(light[2], 1.0f) << "light 0 keeps GL's white specular colour";
    EXPECT_EQ(glInt(GL_LIGHT_MODEL_TWO_SIDE), 1);
    EXPECT_EQ(glInt(GL_LIGHT_MODEL_LOCAL_VIEWER), 0);
    expectMaterial(GL_FRONT, GL_AMBIENT, {0.4f, 0.2f, 0.1f, 0.5f});
    expectMaterial(GL_FRONT, GL_DIFFUSE, {0.5f, 0.2f, 0.1f, 0.5f});
    expectMaterial(GL_FRONT, GL_SPECULAR, {0.6f, 0.2f, 0.1f, 0.5f});
    expectMaterial(GL_FRONT, GL_SHININESS, {50.0f});
    expectMaterial(GL_BACK, GL_AMBIENT, {0.2f, 0.4f, 0.4f, 0.5f});
    expectMaterial(GL_BACK, GL_DIFFUSE, {0.2f, 0.5f, 0.4f, 0.5f});
    expectMaterial(GL_BACK, GL_SPECULAR, {0.2f, 0.6f, 0.4f, 0.5f});
    expectMaterial(GL_BACK, GL_SHININESS, {10.0f});
}

TEST(Startup, QueryGlIntAnswersZeroForAnEnumerantGlDoesNotKnow) {
    EXPECT_EQ(queryGlInt(GL_DEPTH_BITS), glInt(GL_DEPTH_BITS));
    EXPECT_EQ(queryGlInt(0x1234), 0);
    EXPECT_EQ(glGetError(), GLenum(GL_INVALID_ENUM));
}
