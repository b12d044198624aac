/*
 * Takes the viewer from an initialised GLUT to its first view. initViewer fixes the order:
 * creating the window also creates the GL context, which the defaults and the capability report
 * need, and applyView follows once the lights are set up. The settings come from viewer and
 * EDITION when setOpenGlDefaults runs, and the edition decides which of the two lighting set-ups
 * is used.
 */
#include "core/startup.h"

#include "core/camera.h"
#include "core/console.h"
#include "core/frame_loop.h"
#include "core/gl_settings.h"
#include "core/materials.h"
#include "core/viewer_state.h"
#include "core/window_geometry.h"
#include "editions/edition.h"
#include "input/keyboard.h"
#include "input/menu.h"
#include "input/mouse.h"
#include "input/special_keys.h"
#include "platform/window_destruction.h"

#include <GL/freeglut.h>

namespace {

// GLUT_DOUBLE gives the back buffer that a frame is drawn into before its swap, and GLUT_DEPTH the
// buffer that the depth test needs.
constexpr unsigned int DISPLAY_MODE = GLUT_RGBA | GLUT_DOUBLE | GLUT_ALPHA | GLUT_DEPTH;
constexpr const char* WINDOW_TITLE = "Objetos en Glut";

struct IntegerCapability {
    GLenum pname;
    const char* name;
};

// Thirteen entries, which with the six strings make the nineteen lines of the report, in this
// order.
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

// GLUT applies the display mode and the initial geometry when it creates a window, so both are
// requested first.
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
    // Goes through setIdleCallback rather than glutIdleFunc, so that the frame loop's own record
    // of the registration agrees with GLUT's. Nothing is registered for a window without area.
    setIdleCallback(viewer.windowActive && (viewer.objectAnimating || viewer.autoSpin));
}

// Writes the off state too, so that running the defaults again also clears a capability that was
// left on.
void enableIf(GLenum capability, bool enabled) {
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

void setDrawingDefaults() {
    glEnable(GL_DEPTH_TEST);
    // A fragment at the same depth as the stored one passes, where GL's default, GL_LESS, would
    // reject it.
    glDepthFunc(GL_LEQUAL);
    // Normals are brought back to unit length after the modelview transform; without this, scaling
    // an object would change its brightness.
    glEnable(GL_NORMALIZE);
    glDisable(GL_AUTO_NORMAL);
    // Filled faces lie slightly behind the line overlay drawn over them.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Adds the polygon's depth slope times the factor, plus the smallest depth step times the
    // units. Both are positive, which pushes the faces away from the viewer.
    glPolygonOffset(POLYGON_OFFSET_FACTOR, POLYGON_OFFSET_UNITS);
    glShadeModel(viewer.smoothShading ? GL_SMOOTH : GL_FLAT);
    glLineWidth(viewer.lineWidth);
    glPointSize(viewer.pointSize);
    enableIf(GL_POINT_SMOOTH, viewer.antialiasing);
    enableIf(GL_LINE_SMOOTH, viewer.antialiasing);
    enableIf(GL_POLYGON_SMOOTH, viewer.antialiasing);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    enableIf(GL_BLEND, viewer.transparency);
    // An alpha of 0.25 takes a quarter of the new colour and three quarters of what is already
    // there, so the result depends on the drawing order.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(viewer.clearColor[0], viewer.clearColor[1], viewer.clearColor[2], 0.0f);
    glFrontFace(GL_CCW);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glCullFace(GL_BACK);
}

void setLightModel() {
    // Both sides of an open surface are lit, each with its own material.
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    // With 0, highlights are computed for one constant viewing direction instead of from the eye
    // to each vertex.
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 0);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
}

// Light 0 keeps GL's white specular colour; its position is set by applyView.
void setMaterialLighting() {
    glLightfv(GL_LIGHT0, GL_AMBIENT, viewer.lightAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, viewer.lightDiffuse);
    setLightModel();
    setMaterialColors(GL_FRONT, EDITION.frontMaterial);
    setMaterialHighlight(GL_FRONT, EDITION.frontMaterial);
    setMaterialColors(GL_BACK, EDITION.backMaterial);
    setMaterialHighlight(GL_BACK, EDITION.backMaterial);
}

// Colour tracking, once switched on, feeds the current colour into ambient and diffuse.
void setColorMaterialLighting() {
    glLightfv(GL_LIGHT0, GL_AMBIENT, viewer.lightAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, viewer.lightDiffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, viewer.lightSpecular);
    setLightModel();
    // While GL_COLOR_MATERIAL is off this only selects what tracking will write, and the material
    // colours set below hold.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    setMaterialHighlight(GL_FRONT, EDITION.frontMaterial);
    setMaterialHighlight(GL_BACK, EDITION.backMaterial);
    setMaterialColors(GL_FRONT, EDITION.frontMaterial);
    setMaterialColors(GL_BACK, EDITION.backMaterial);
}

} // namespace

void setOpenGlDefaults() {
    setDrawingDefaults();
    if (EDITION.colorMaterialSwitch) {
        setColorMaterialLighting();
    } else {
        setMaterialLighting();
    }
}

// Needs a current context. It prints through printLine, so it is silent while viewer.infoOutput is
// off, and a null string leaves just its label.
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

// Only for a pname that yields a single integer: one such as GL_VIEWPORT writes four and would
// overrun value.
GLint queryGlInt(GLenum pname) {
    GLint value = 0; // stays 0 when the implementation does not know pname
    glGetIntegerv(pname, &value);
    return value;
}

void initViewer() {
    createWindow();
    watchForWindowDestruction();
    registerCallbacks();
    buildMenu();
    setOpenGlDefaults();
    printCapabilityReport();
    applyView();
}
