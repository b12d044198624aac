// Keyboard commands: every toggle with its two reports and its GL state, the detail level, the
// info key, the light key, keys without a command and the idle-callback rule of the common ending.
#include "support/gl_session.h"

#include "app/window_events.h"
#include "core/camera.h"
#include "core/viewer_state.h"
#include "frame/pacing.h"
#include "input/keyboard.h"

#include <GL/freeglut.h>

namespace {

using Lines = std::vector<std::string>;

// Returned as a vector so that one EXPECT_EQ compares the whole box and prints it on failure. The
// order is GL's own: x, y, width, height, counted from the lower left corner.
std::vector<GLint> scissorBox() {
    GLint box[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    return {box[0], box[1], box[2], box[3]};
}

// GL transforms a light's position by the modelview matrix in force when glLightfv sets it and
// keeps the result. What comes back is therefore in eye space, and later changes of the matrix do
// not move it.
std::vector<GLfloat> lightPosition() {
    GLfloat position[4] = {};
    glGetLightfv(GL_LIGHT0, GL_POSITION, position);
    return {position[0], position[1], position[2], position[3]};
}

// The GL state each toggle applies at once, checked for the value the field has just taken.
void expectSmoothing(bool on) {
    for (GLenum smoothing : {GL_POINT_SMOOTH, GL_LINE_SMOOTH, GL_POLYGON_SMOOTH}) {
        EXPECT_EQ(glIsEnabled(smoothing), GLboolean(on)) << "smoothing 0x" << std::hex << smoothing;
    }
}

void expectScissor(bool on) {
    EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST), GLboolean(on));
    if (on) {
        // The box is checked only while the test is on, since its values have no effect on drawing
        // otherwise. For a 480x360 window it starts a quarter of the way in (480/4 = 120, 360/4 =
        // 90) and spans half of each side (240, 180).
        EXPECT_EQ(scissorBox(), (std::vector<GLint>{120, 90, 240, 180}));
    }
}

// A frustum puts -1 in the projection's w row; an orthographic box keeps w at 1.
void expectProjection(bool perspective) {
    // GL stores matrices by columns, so the w row is at indices 3, 7, 11 and 15; the last two tell
    // the projections apart.
    const std::vector<GLfloat> m = glFloats(GL_PROJECTION_MATRIX, 16);
    EXPECT_EQ(m[11], perspective ? -1.0f : 0.0f);
    EXPECT_EQ(m[15], perspective ? 0.0f : 1.0f);
}

void expectIdleForSpin(bool spinning) {
    // Holds only while the selected object does not animate itself, because an animating object
    // keeps the callback registered without any spin.
    EXPECT_EQ(glutSpy.idle, spinning ? &onIdle : nullptr);
}

void expectShadeModel(bool smooth) {
    EXPECT_EQ(glInt(GL_SHADE_MODEL), smooth ? GL_SMOOTH : GL_FLAT);
}

void expectBlending(bool on) {
    EXPECT_EQ(glIsEnabled(GL_BLEND), GLboolean(on));
}

// For toggles with no GL state checked here; it lets the loop call the pointer without testing for
// null.
void expectNoGlState(bool) {}

struct ToggleCase {
    unsigned char key;
    // A pointer to member, so that one loop can read a different field of the viewer for each row.
    bool ViewerState::*field;
    const char* reportWhenOn;
    const char* reportWhenOff;
    void (*expectGlState)(bool on);
};

const ToggleCase TOGGLE_CASES[] = {
    {'a', &ViewerState::antialiasing, "Antialiasing", "Sin Antialiasing", expectSmoothing},
    {'f', &ViewerState::filledFaces, "Relleno", "Sin Relleno", expectNoGlState},
    {'g', &ViewerState::showCalls, "Llamadas", "Sin Llamadas", expectNoGlState},
    {'h', &ViewerState::showOverlay, "Ayuda", "Sin Ayuda", expectNoGlState},
    {'j', &ViewerState::lightFixedToCamera, "Luz fija a la camara", "Luz fija en el espacio",
     expectNoGlState},
    {'k', &ViewerState::scissorTest, "Scissor", "Sin Scissor", expectScissor},
    {'l', &ViewerState::showLines, "Lineas", "Sin Lineas", expectNoGlState},
    {'p', &ViewerState::perspective, "Perspectiva", "Ortogonal", expectProjection},
    {'r', &ViewerState::autoSpin, "Gira", "No Gira", expectIdleForSpin},
    {'s', &ViewerState::smoothShading, "Suave", "Facetado", expectShadeModel},
    {'t', &ViewerState::transparency, "Transparencia", "Sin Transparencia", expectBlending},
};

unsigned char upperCase(unsigned char key) {
    // Valid only for 'a' to 'z'. The arithmetic is done in int, hence the cast back.
    return static_cast<unsigned char>(key - 'a' + 'A');
}

// Keys that report while reporting is on; none of them may print while it is off.
const unsigned char REPORTING_KEYS[] = {'a', 'f', 'g', 'h', 'j', 'k', 'l', 'p',
                                        'r', 's', 't', '+', '-', 'c', 'C'};

// A blank, a digit, letters with no command, a carriage return and a code above 127.
const unsigned char KEYS_WITHOUT_COMMAND[] = {' ', '1', 'x', 'Z', '\r', 200};

} // namespace

using Keyboard = ViewerTest;

// Two presses bring a field back to where it began, so each key leaves the viewer ready for the
// next and the order of the rows does not matter.
TEST_F(Keyboard, EachToggleFlipsItsFieldAppliesItsGlStateAndReportsBothWays) {
    for (const ToggleCase& toggle : TOGGLE_CASES) {
        for (unsigned char key : {toggle.key, upperCase(toggle.key)}) {
            SCOPED_TRACE(std::string("key ") + char(key));
            const bool start = viewer.*toggle.field;
            ConsoleCapture capture;
            glutSpy.swaps = 0;
            onKey(key, 0, 0);
            EXPECT_EQ(viewer.*toggle.field, !start);
            toggle.expectGlState(!start);
            onKey(key, 0, 0);
            EXPECT_EQ(viewer.*toggle.field, start);
            toggle.expectGlState(start);
            // The expected order follows from the starting value: antialiasing starts off, so its
            // first press reports "Antialiasing" and its second "Sin Antialiasing".
            const char* first = start ? toggle.reportWhenOff : toggle.reportWhenOn;
            const char* second = start ? toggle.reportWhenOn : toggle.reportWhenOff;
            EXPECT_EQ(capture.lines(), (Lines{first, second}));
            EXPECT_EQ(glutSpy.swaps, 2) << "every key redraws at once";
        }
    }
}

TEST_F(Keyboard, ProjectionKeyRebuildsTheViewAfterItsReport) {
    glutSpy.redisplays = 0;
    ConsoleCapture capture;
    onKey('p', 0, 0);
    EXPECT_EQ(glutSpy.redisplays, 1) << "applyView posts a redisplay";
    std::vector<GLfloat> m = glFloats(GL_PROJECTION_MATRIX, 16);
    // The scale of an orthographic box is 2 / (right - left), here 2 / 4.8 = 1 / 2.4, and 2 / 3.6
    // = 1 / 1.8 for the height.
    EXPECT_NEAR(m[0], 1.0 / 2.4, 1e-6) << "glOrtho(-2.4, 2.4, ...) at the default zoom";
    EXPECT_NEAR(m[5], 1.0 / 1.8, 1e-6);
}

TEST_F(Keyboard, ScissorRectangleTakesTheWindowSizeOfTheMoment) {
    ConsoleCapture capture;
    onReshape(400, 300);
    onKey('k', 0, 0);
    EXPECT_EQ(scissorBox(), (std::vector<GLint>{100, 75, 200, 150}));
    // Turns the test off, so that the next press turns it on again and takes the new size. The odd
    // size shows the rounding down: 101/4 = 25, 51/4 = 12, 101/2 = 50, 51/2 = 25.
    onKey('k', 0, 0);
    onReshape(101, 51);
    onKey('k', 0, 0);
    EXPECT_EQ(scissorBox(), (std::vector<GLint>{25, 12, 50, 25}));
}

// At either end a key changes nothing, but still reports and draws as any other key does.
TEST_F(Keyboard, DetailLevelStopsAtFortyAndAtOne) {
    ConsoleCapture capture;
    onKey('+', 0, 0);
    EXPECT_EQ(viewer.detailLevel, 17);
    // Set directly to reach the limit in one press: 39 goes to 40, and the press after it has to
    // stay there.
    viewer.detailLevel = 39;
    onKey('+', 0, 0);
    glutSpy.swaps = 0;
    onKey('+', 0, 0);
    EXPECT_EQ(viewer.detailLevel, 40);
    EXPECT_EQ(glutSpy.swaps, 1);
    onKey('-', 0, 0);
    viewer.detailLevel = 2;
    onKey('-', 0, 0);
    onKey('-', 0, 0);
    EXPECT_EQ(viewer.detailLevel, 1);
    EXPECT_EQ(capture.lines(),
              (Lines{"Nivel de detalle: 17", "Nivel de detalle: 40", "Nivel de detalle: 40",
                     "Nivel de detalle: 39", "Nivel de detalle: 1", "Nivel de detalle: 1"}));
}

TEST_F(Keyboard, InfoKeyAcknowledgesBothWaysAndSilencesTheOthersMeanwhile) {
    ConsoleCapture capture;
    onKey('i', 0, 0);
    EXPECT_FALSE(viewer.infoOutput);
    EXPECT_EQ(capture.lines(), (Lines{"Sin Info"}));
    // The list holds one press of each toggle, which leaves it flipped, while + and - undo each
    // other, as do c and C.
    for (unsigned char key : REPORTING_KEYS) {
        onKey(key, 0, 0);
    }
    EXPECT_EQ(capture.lines(), (Lines{"Sin Info"})) << "no report while reporting is off";
    EXPECT_EQ(viewer.detailLevel, 16) << "the keys still acted: + and - cancel out";
    // It started off, and the single silent press of 'a' turned it on. That is why the next 'a'
    // reports "Sin Antialiasing".
    EXPECT_TRUE(viewer.antialiasing);
    onKey('I', 0, 0);
    EXPECT_TRUE(viewer.infoOutput);
    onKey('a', 0, 0);
    EXPECT_EQ(capture.lines(), (Lines{"Sin Info", "Info", "Sin Antialiasing"}));
}

TEST_F(Keyboard, LightKeyMovesTheLightOnlyAtTheNextView) {
    // Fixed to the camera the light is set under the identity: eye space (2, 1, 5).
    EXPECT_EQ(lightPosition(), (std::vector<GLfloat>{2.0f, 1.0f, 5.0f, 1.0f}));
    ConsoleCapture capture;
    glutSpy.redisplays = 0;
    onKey('j', 0, 0);
    EXPECT_FALSE(viewer.lightFixedToCamera);
    EXPECT_EQ(capture.lines(), (Lines{"Luz fija en el espacio"}));
    EXPECT_EQ(lightPosition(), (std::vector<GLfloat>{2.0f, 1.0f, 5.0f, 1.0f}));
    EXPECT_EQ(glutSpy.redisplays, 0) << "the light key does not rebuild the view";
    // Only here is the position given to GL again, this time under the view's matrix; until then
    // GL keeps the old one, although the field has already changed.
    applyView();
    // Fixed in space it goes through the look-at from (0, 0, 5): 5 units less deep.
    const std::vector<GLfloat> moved = lightPosition();
    // A tolerance, because this position has been through a matrix product; under the identity the
    // values come back exact.
    EXPECT_NEAR(moved[0], 2.0f, 1e-5);
    EXPECT_NEAR(moved[1], 1.0f, 1e-5);
    EXPECT_NEAR(moved[2], 0.0f, 1e-5);
}

TEST_F(Keyboard, KeyWithoutACommandOnlyRedraws) {
    drawSelectedObject();
    const Image before = readScreen();
    for (unsigned char key : KEYS_WITHOUT_COMMAND) {
        SCOPED_TRACE(int(key));
        ConsoleCapture capture;
        glutSpy.swaps = 0;
        glutSpy.redisplays = 0;
        onKey(key, 0, 0);
        EXPECT_TRUE(capture.lines().empty());
        EXPECT_EQ(glutSpy.swaps, 1);
        EXPECT_EQ(glutSpy.redisplays, 0);
        // Drawn again by the same call as the reference picture, so a difference can only come
        // from state that the key changed.
        drawSelectedObject();
        EXPECT_TRUE(sameImage(readScreen(), before));
    }
    const ViewerState defaults;
    EXPECT_EQ(viewer.detailLevel, defaults.detailLevel);
    EXPECT_EQ(viewer.currentObject, 0);
    EXPECT_EQ(viewer.spinAngle, 0.0f);
    EXPECT_EQ(viewer.eye[2], defaults.eye[2]);
}

TEST_F(Keyboard, EscapeWithAModifierHeldKeepsRunningRecordsItAndRedraws) {
    for (int held : {GLUT_ACTIVE_SHIFT, GLUT_ACTIVE_CTRL, GLUT_ACTIVE_ALT,
                     GLUT_ACTIVE_SHIFT | GLUT_ACTIVE_CTRL}) {
        glutSpy.modifiers = held;
        glutSpy.swaps = 0;
        // Registered first on purpose: without it the callback would already be null, and the
        // check below would pass even if the key never touched it.
        setIdleCallback(true);
        ConsoleCapture capture;
        onKey(27, 0, 0);
        EXPECT_EQ(viewer.modifiers, held);
        EXPECT_EQ(glutSpy.swaps, 1);
        EXPECT_EQ(glutSpy.idle, nullptr) << "the common ending re-decides the idle callback";
        EXPECT_TRUE(capture.lines().empty());
    }
}

TEST_F(Keyboard, IdleCallbackRunsExactlyWhileSomethingMoves) {
    ConsoleCapture capture;
    setIdleCallback(true);
    onKey(' ', 0, 0);
    EXPECT_EQ(glutSpy.idle, nullptr) << "nothing moves: a stray registration is cleared";

    onKey('r', 0, 0);
    EXPECT_EQ(glutSpy.idle, &onIdle);
    onKey('r', 0, 0);
    EXPECT_EQ(glutSpy.idle, nullptr);

    // Stepping onto the finger, which animates itself, and away from it again.
    viewer.currentObject = 4;
    // Steps from object 4 to the finger, and the next 'c' steps off it; with no spin, the
    // animation alone decides the callback.
    onKey('c', 0, 0);
    ASSERT_TRUE(viewer.objectAnimating);
    EXPECT_EQ(glutSpy.idle, &onIdle);
    onKey('c', 0, 0);
    EXPECT_FALSE(viewer.objectAnimating);
    EXPECT_EQ(glutSpy.idle, nullptr);

    // Spinning keeps it registered off the finger; the window state is not consulted.
    viewer.currentObject = 4;
    // On to the finger, spin on, then off the finger: the animation ends but the spin remains, so
    // the callback must stay.
    onKey('c', 0, 0);
    onKey('r', 0, 0);
    onKey('c', 0, 0);
    EXPECT_EQ(glutSpy.idle, &onIdle);
    viewer.windowState = WindowState::NO_AREA;
    glutSpy.swaps = 0;
    // Cleared by hand, so that the registration seen next can only come from the key press, which
    // makes it even though it draws nothing.
    setIdleCallback(false);
    onKey(' ', 0, 0);
    EXPECT_EQ(glutSpy.idle, &onIdle);
    EXPECT_EQ(glutSpy.swaps, 0) << "nothing is drawn while the window has no area";
    viewer.windowState = WindowState::DRAWN;
}
