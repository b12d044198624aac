// Start-up: the capability report, the first reshape and the OpenGL state initViewer leaves.
#include "support/gl_session.h"

#include "app/startup.h"
#include "core/gl_query_spy.h"
#include "core/viewer_state.h"

#include <GL/freeglut.h>
#include <GL/glu.h>
#include <set>

namespace {

// Selects the call that fetches a line's value: glGetString, gluGetString or an integer query
// turned into decimal text.
enum AnswerKind { GL_STRING_ANSWER, GLU_STRING_ANSWER, INTEGER_ANSWER };

// A line of the report: its text up to the value, and the query whose answer is the value.
struct ReportLine {
    // Holds the padding and the trailing space too, because the tests append the value straight to
    // it.
    const char* label;
    AnswerKind kind;
    GLenum name;
};

// The order is part of the expectation: row i is compared with printed line i. The string rows
// must stay in front, since both report tests split the table at STRING_LINES.
const ReportLine CAPABILITY_REPORT[] = {
    {"Vendor:         ", GL_STRING_ANSWER, GL_VENDOR},
    {"Renderer:       ", GL_STRING_ANSWER, GL_RENDERER},
    {"GL_Version:     ", GL_STRING_ANSWER, GL_VERSION},
    {"GL_Extensions:  ", GL_STRING_ANSWER, GL_EXTENSIONS},
    {"GLU_Version:    ", GLU_STRING_ANSWER, GLU_VERSION},
    {"GLU_Extensions: ", GLU_STRING_ANSWER, GLU_EXTENSIONS},
    {"GL_DOUBLEBUFFER: ", INTEGER_ANSWER, GL_DOUBLEBUFFER},
    {"GL_STEREO: ", INTEGER_ANSWER, GL_STEREO},
    {"GL_AUX_BUFFERS: ", INTEGER_ANSWER, GL_AUX_BUFFERS},
    {"GL_RED_BITS: ", INTEGER_ANSWER, GL_RED_BITS},
    {"GL_GREEN_BITS: ", INTEGER_ANSWER, GL_GREEN_BITS},
    {"GL_BLUE_BITS: ", INTEGER_ANSWER, GL_BLUE_BITS},
    {"GL_ALPHA_BITS: ", INTEGER_ANSWER, GL_ALPHA_BITS},
    {"GL_DEPTH_BITS: ", INTEGER_ANSWER, GL_DEPTH_BITS},
    {"GL_STENCIL_BITS: ", INTEGER_ANSWER, GL_STENCIL_BITS},
    {"GL_ACCUM_RED_BITS: ", INTEGER_ANSWER, GL_ACCUM_RED_BITS},
    {"GL_ACCUM_GREEN_BITS: ", INTEGER_ANSWER, GL_ACCUM_GREEN_BITS},
    {"GL_ACCUM_BLUE_BITS: ", INTEGER_ANSWER, GL_ACCUM_BLUE_BITS},
    {"GL_ACCUM_ALPHA_BITS: ", INTEGER_ANSWER, GL_ACCUM_ALPHA_BITS},
};
// Must equal the number of leading string rows. Index 6 is then GL_DOUBLEBUFFER, the first integer
// line.
constexpr size_t STRING_LINES = 6;
// The longest string label sets it: "GLU_Extensions:" has 15 characters and one space follows.
// Shorter labels are padded to the same width.
constexpr size_t VALUE_COLUMN = 16; // counted from 0: the value starts in column 17

// Asks the live context, so the expected text follows whichever driver runs the test. It therefore
// needs a current GL context.
std::string answerOf(const ReportLine& line) {
    switch (line.kind) {
    case GL_STRING_ANSWER:
        return reinterpret_cast<const char*>(glGetString(line.name));
    case GLU_STRING_ANSWER:
        return reinterpret_cast<const char*>(gluGetString(line.name));
    case INTEGER_ANSWER:
        return std::to_string(glInt(line.name));
    }
    return "";
}

// The length of the expected list is also the number of components requested, so a caller gives
// one value for a line width and four for the clear colour.
void expectFloats(GLenum pname, std::vector<GLfloat> expected) {
    const std::vector<GLfloat> actual = glFloats(pname, int(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-5)
            << "component " << i << " of 0x" << std::hex << pname;
    }
}

} // namespace

TEST(Startup, PrintsTheCapabilityReportThenTheFirstReshape) {
    const std::vector<std::string>& lines = startupConsoleLines();
    // Fatal on a mismatch, because the lines are indexed below. The table has 19 rows and the
    // reshape line makes 20.
    ASSERT_EQ(lines.size(), std::size(CAPABILITY_REPORT) + 1);
    std::set<std::string> stringAnswers;
    for (size_t i = 0; i < std::size(CAPABILITY_REPORT); ++i) {
        const ReportLine& line = CAPABILITY_REPORT[i];
        SCOPED_TRACE(line.label);
        if (i < STRING_LINES) {
            EXPECT_EQ(std::string(line.label).size(), VALUE_COLUMN);
            // A set drops duplicates: if two queries gave the same text, the size would fall below
            // six and swapped lines could pass unnoticed.
            stringAnswers.insert(answerOf(line));
        }
        EXPECT_EQ(lines[i], line.label + answerOf(line));
    }
    EXPECT_EQ(stringAnswers.size(), STRING_LINES) << "six different strings tell the lines apart";
    // The loop compares GL with GL; these fixed values also pin down the kind of visual that was
    // obtained.
    EXPECT_EQ(lines[6], "GL_DOUBLEBUFFER: 1");
    EXPECT_EQ(lines[7], "GL_STEREO: 0");
    EXPECT_EQ(lines.back(), "reshape: 480x360");
}

// This visual answers 8 for all four colour sizes and 0 for stereo, stencil and every
// accumulation size, so the answers alone cannot show that a line asks for its own enumerant.
TEST(Startup, EachIntegerLineOfTheReportAsksForItsOwnEnumerant) {
    std::vector<std::string> lines;
    {
        // The lines are copied out while the capture is alive, and the capture ends with the
        // block, before any assertion runs.
        ConsoleCapture capture;
        // The flag is global, so it is set only around the report. Left on, it would falsify later
        // integer queries, including those of other tests.
        integerQueriesAnswerTheirEnumerant = true;
        printCapabilityReport();
        integerQueriesAnswerTheirEnumerant = false;
        lines = capture.lines();
    }
    // No extra line here: the report is called directly, without a reshape after it.
    ASSERT_EQ(lines.size(), std::size(CAPABILITY_REPORT));
    for (size_t i = STRING_LINES; i < lines.size(); ++i) {
        const ReportLine& line = CAPABILITY_REPORT[i];
        // GL_DEPTH_BITS is 0x0D56, so its line must read "GL_DEPTH_BITS: 3414". A line that asked
        // for another enumerant would show that one's number.
        EXPECT_EQ(lines[i], line.label + std::to_string(line.name));
    }
}

TEST(Startup, OpensTheTitledWindowAtItsPlaceWithNoIdleCallback) {
    EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), 480);
    EXPECT_EQ(glutGet(GLUT_WINDOW_HEIGHT), 360);
    EXPECT_EQ(glutGet(GLUT_WINDOW_X), 50);
    EXPECT_EQ(glutGet(GLUT_WINDOW_Y), 50);
    EXPECT_EQ(glutGet(GLUT_WINDOW_DOUBLEBUFFER), 1);
    // Only the presence of depth and alpha is required, as the exact sizes depend on the visual.
    EXPECT_EQ(glutGet(GLUT_WINDOW_DEPTH_SIZE) > 0, true);
    EXPECT_EQ(glutGet(GLUT_WINDOW_ALPHA_SIZE) > 0, true);
    EXPECT_EQ(glutSpy.idle, nullptr);
    // 20 ms per frame is 50 frames a second.
    EXPECT_EQ(frameIntervalMs(), 20);
    EXPECT_NEAR(DEG_PER_RAD, 57.29577951308232, 1e-12);
}

// The defaults meant are the viewer's, not GL's: GL itself starts with GL_LESS and a point size of
// 1.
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
    // GL keeps hints apart from the enable switches, so they can be set while smoothing is off and
    // apply once it is turned on.
    for (GLenum hint : {GL_POINT_SMOOTH_HINT, GL_LINE_SMOOTH_HINT, GL_POLYGON_SMOOTH_HINT}) {
        EXPECT_EQ(glInt(hint), GL_NICEST);
    }
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    // The blend factors are likewise stored while blending is disabled, ready for when it is
    // enabled.
    EXPECT_EQ(glInt(GL_BLEND_SRC), GL_SRC_ALPHA);
    EXPECT_EQ(glInt(GL_BLEND_DST), GL_ONE_MINUS_SRC_ALPHA);
    expectFloats(GL_COLOR_CLEAR_VALUE, {0.9f, 0.9f, 0.9f, 0.0f});
    EXPECT_EQ(glInt(GL_FRONT_FACE), GL_CCW);
    EXPECT_EQ(glInt(GL_CULL_FACE_MODE), GL_BACK);
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    // This query writes two values, the front mode and then the back mode, so it needs an array.
    GLint polygonMode[2] = {};
    glGetIntegerv(GL_POLYGON_MODE, polygonMode);
    EXPECT_EQ(polygonMode[0], GL_FILL);
    EXPECT_EQ(polygonMode[1], GL_FILL);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL));
    // Comes last so that an error raised by any of the queries above is caught as well.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(Startup, LightsWithLightZeroAndTwoSidedMaterials) {
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    // Reused for the three light queries, each of which overwrites all four components.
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
    // Front and back have different colours and shininess, so materials assigned to the wrong face
    // fail here.
    EXPECT_TRUE(materialIs(GL_FRONT, GL_AMBIENT, {0.4f, 0.2f, 0.1f, 0.5f}));
    EXPECT_TRUE(materialIs(GL_FRONT, GL_DIFFUSE, {0.5f, 0.2f, 0.1f, 0.5f}));
    EXPECT_TRUE(materialIs(GL_FRONT, GL_SPECULAR, {0.6f, 0.2f, 0.1f, 0.5f}));
    EXPECT_TRUE(materialIs(GL_FRONT, GL_SHININESS, {50.0f}));
    EXPECT_TRUE(materialIs(GL_BACK, GL_AMBIENT, {0.2f, 0.4f, 0.4f, 0.5f}));
    EXPECT_TRUE(materialIs(GL_BACK, GL_DIFFUSE, {0.2f, 0.5f, 0.4f, 0.5f}));
    EXPECT_TRUE(materialIs(GL_BACK, GL_SPECULAR, {0.2f, 0.6f, 0.4f, 0.5f}));
    EXPECT_TRUE(materialIs(GL_BACK, GL_SHININESS, {10.0f}));
}

TEST(Startup, QueryGlIntAnswersZeroForAnEnumerantGlDoesNotKnow) {
    EXPECT_EQ(queryGlInt(GL_DEPTH_BITS), glInt(GL_DEPTH_BITS));
    // GL writes nothing for an enumerant it rejects, so the 0 has to come from queryGlInt itself.
    EXPECT_EQ(queryGlInt(0x1234), 0);
    // Shows that queryGlInt leaves the error recorded. Reading it also clears it, so it does not
    // carry over into a later glGetError check.
    EXPECT_EQ(glGetError(), GLenum(GL_INVALID_ENUM));
}
