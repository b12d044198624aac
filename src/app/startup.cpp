/*
 * Brings the viewer from an initialised GLUT to a window ready for the main loop, and puts its
 * state back for another run in the same process. The window comes first, because its creation
 * makes the GL context current that the defaults and the capability report work on. Both the start
 * and the reset go through the same OpenGL defaults, while the reset keeps the existing window and
 * its callbacks.
 */
#include "app/startup.h"

#include "app/window_events.h"
#include "app/window_geometry.h"
#include "calls/call_record.h"
#include "core/camera.h"
#include "core/console.h"
#include "core/gl_settings.h"
#include "core/viewer_state.h"
#include "core/window.h"
#include "frame/frame.h"
#include "frame/pacing.h"
#include "input/keyboard.h"
#include "input/menu.h"
#include "input/mouse.h"
#include "input/special_keys.h"
#include "objects/objects.h"
#include "overlays/overlays.h"
#include "platform/window_destruction.h"

#include <GL/freeglut.h>

namespace {

struct IntegerCapability {
    GLenum pname;
    const char* name;
};

// Each row becomes one line of the report, in this order; these 13 and the six strings before them
// make its nineteen lines.
const IntegerCapability INTEGER_CAPABILITIES[] = {
    {GL_DOUBLEBUFFER, "GL_DOUBLEBUFFER"},
    {GL_STEREO, "GL_STEREO"},
    {GL_AUX_BUFFERS, "GL_AUX_BUFFERS"},
    {GL_RED_BITS, "GL_RED_BITS"},
    {GL_GREEN_BITS, "GL_GREEN_BITS"},
    {GL_BLUE_BITS, "GL_BLUE_BITS"},
    {GL_ALPHA_BITS, "GL_ALPHA_BITS"},
    {GL_DEPTH_BITS, "GL_DEPTH_BITS"},
    {GL_STENCIL_BITS, "GL_STENCIL_BITS"},
    {GL_ACCUM_RED_BITS, "GL_ACCUM_RED_BITS"},
    {GL_ACCUM_GREEN_BITS, "GL_ACCUM_GREEN_BITS"},
    {GL_ACCUM_BLUE_BITS, "GL_ACCUM_BLUE_BITS"},
    {GL_ACCUM_ALPHA_BITS, "GL_ACCUM_ALPHA_BITS"},
};

// GLUT reads the display mode, size and position when it creates the window, so they must be
// requested before that. The -geometry option must have been noted by then to have an effect.
void createWindow() {
    glutInitDisplayMode(DISPLAY_MODE);
    requestWindowGeometry();
    glutCreateWindow(WINDOW_TITLE);
}

// The motion callback is not registered here: the mouse registers it for the length of a drag.
void registerCallbacks() {
    glutDisplayFunc(renderFrame);
    glutReshapeFunc(onReshape);
    glutWindowStatusFunc(onWindowStatus);
    glutKeyboardFunc(onKey);
    glutSpecialFunc(onSpecialKey);
    glutMouseFunc(onMouse);
    setIdleCallbackWhileSomethingMoves();
}

} // namespace

// Needs a current context: without one glGetString returns null.
void printCapabilityReport() {
    printLine("Vendor:         ", glGetString(GL_VENDOR));
    printLine("Renderer:       ", glGetString(GL_RENDERER));
    printLine("GL_Version:     ", glGetString(GL_VERSION));
    printLine("GL_Extensions:  ", glGetString(GL_EXTENSIONS));
    printLine("GLU_Version:    ", gluGetString(GLU_VERSION));
    printLine("GLU_Extensions: ", gluGetString(GLU_EXTENSIONS));
    for (const IntegerCapability& capability : INTEGER_CAPABILITIES) {
        printLine(capability.name, ": ", queryGlInt(capability.pname));
    }
}

GLint queryGlInt(GLenum pname) {
    GLint value = 0; // stays 0 when the implementation does not know pname
    glGetIntegerv(pname, &value);
    return value;
}

// Callbacks other than idle and motion stay registered, since they belong to the window that is
// kept.
void resetToStart() {
    viewer = ViewerState();
    resetConsole();
    resetCallRecord();
    objectState = ObjectState{};
    resetOverlays();
    discardKeptPictures();
    resetFrameLoop();
    // A drag that was never released would otherwise leave its motion callback in place for the
    // next case.
    glutMotionFunc(nullptr);
    setOpenGlDefaults();
}

// Call after glutInit and before glutMainLoop. Callbacks attach to the current window, so they too
// have to wait for createWindow.
void initViewer() {
    createWindow();
    watchForWindowDestruction();
    registerCallbacks();
    buildMenu();
    setOpenGlDefaults();
    printCapabilityReport();
    applyView();
}
