// A bare freeglut program that does the start-up work of vistal written out in one place: the
// window in the same display mode, the 21-entry menu, the capability report, the GL defaults,
// the first view and a first frame of the lit teapot. vistal's start-up time is compared with it.
#include "core/window.h"

#include <GL/freeglut.h>
#include <iostream>

namespace {

// Opens a window, registers the callbacks and the menu, sets the GL state, prints the report and
// then leaves the drawing to the GLUT loop. The window comes first because the GL calls need its
// context. The size in width and height is shared: main opens the window with it, reshape
// overwrites it, and loadView derives the projection from it. loadView runs once before the loop
// and again at each reshape, and asks for the redraw that display carries out.
const char* const MENU_LABELS[21] = {
    "     [p]_Perspectiva/Ortogonal ", "     [c]_Objeto Siguiente      ",
    "     [C]_Objeto Anterior       ", "     [r]_Rota                  ",
    "     [+]_+Nivel de Detalle     ", "     [-]_-Nivel de Detalle     ",
    "     [l]_Lineas                ", "     [f]_Caras Rellenas        ",
    "     [s]_Suave/Facetado        ", "     [a]_Antialiasing          ",
    "     [t]_Transparencia         ", "    [Up]_Sube Camara           ",
    "  [Down]_Baja Camara           ", "  [Left]_Gira objeto           ",
    " [Right]_Gira objeto           ", "  [PgUp]_Aumenta Framerate     ",
    "  [Pgdn]_Disminuye Framerate   ", "     [j]_Luz fija ON/OFF       ",
    "     [i]_Info ON/OFF           ", "     [k]_Scissor ON/OFF        ",
    "   [Esc]_Exit                  "};
// Value i belongs to label i, so both arrays have to keep the same order: index 11 pairs [Up] with
// 357, and the last pairs [Esc] with 27.
const int MENU_VALUES[21] = {'p', 'c', 'C', 'r', '+', '-', 'l', 'f', 's', 'a', 't',
                             357, 359, 356, 358, 360, 361, 'j', 'i', 'k', 27};

const GLenum INTEGER_NAMES[13] = {
    GL_DOUBLEBUFFER,     GL_STEREO,          GL_AUX_BUFFERS,     GL_RED_BITS,     GL_GREEN_BITS,
    GL_BLUE_BITS,        GL_ALPHA_BITS,      GL_DEPTH_BITS,      GL_STENCIL_BITS, GL_ACCUM_RED_BITS,
    GL_ACCUM_GREEN_BITS, GL_ACCUM_BLUE_BITS, GL_ACCUM_ALPHA_BITS};
// Printed beside the value of the name at the same index above, so the two lists change together.
const char* const INTEGER_LABELS[13] = {
    "GL_DOUBLEBUFFER",    "GL_STEREO",         "GL_AUX_BUFFERS",      "GL_RED_BITS",
    "GL_GREEN_BITS",      "GL_BLUE_BITS",      "GL_ALPHA_BITS",       "GL_DEPTH_BITS",
    "GL_STENCIL_BITS",    "GL_ACCUM_RED_BITS", "GL_ACCUM_GREEN_BITS", "GL_ACCUM_BLUE_BITS",
    "GL_ACCUM_ALPHA_BITS"};

const GLfloat LIGHT_AMBIENT[4] = {0.5f, 0.5f, 0.5f, 1.0f};
const GLfloat LIGHT_DIFFUSE[4] = {0.7f, 0.7f, 0.7f, 1.0f};
const GLfloat LIGHT_POSITION[4] = {2.0f, 1.0f, 5.0f, 1.0f};
// The rows are ambient, diffuse and specular, in the order setDefaults reads them. Under lighting
// the diffuse alpha of 0.5 becomes the fragment's alpha, which does not affect the colour while
// blending is off.
const GLfloat FRONT[3][4] = {
    {0.4f, 0.2f, 0.1f, 0.5f}, {0.5f, 0.2f, 0.1f, 0.5f}, {0.6f, 0.2f, 0.1f, 0.5f}};
const GLfloat BACK[3][4] = {
    {0.2f, 0.4f, 0.4f, 0.5f}, {0.2f, 0.5f, 0.4f, 0.5f}, {0.2f, 0.6f, 0.4f, 0.5f}};

int width = 480;
int height = 360;

void display() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glFrontFace(GL_CW);
    glEnable(GL_LIGHTING);
    glutSolidTeapot(1.0);
    glPopAttrib();
    glutSwapBuffers();
    // Each glGetError call returns one recorded error and clears it, so the loop empties the
    // record before the next frame.
    while (glGetError() != GL_NO_ERROR) {
    }
}

// Zoom 100 pixels per unit at the target, 5 units from the eye, near plane 2, far plane 8.
void loadView() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Scales sizes at the target down to the near plane by similar triangles. For 480 pixels the
    // half width is 480 / 200 = 2.4 at the target and 2.4 * 0.4 = 0.96 at the near plane.
    const double toNear = 2.0 / 5.0;
    glFrustum(-width / 200.0 * toNear, width / 200.0 * toNear, -height / 200.0 * toNear,
              height / 200.0 * toNear, 2.0, 8.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // GL transforms the position by the modelview matrix of this moment. As that is still the
    // identity, the light stays fixed to the eye; set after gluLookAt, it would belong to the
    // scene.
    glLightfv(GL_LIGHT0, GL_POSITION, LIGHT_POSITION);
    gluLookAt(0.0, 0.0, 5.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
    glRotatef(0.0f, 0.0f, 1.0f, 0.0f);
    glutPostRedisplay();
}

void reshape(int w, int h) {
    width = w;
    height = h;
    std::cout << "reshape: " << w << "x" << h << std::endl;
    glViewport(0, 0, w, h);
    loadView();
}

// Registered with GLUT like working handlers, but input and menu choices change nothing.
void keyboard(unsigned char, int, int) {}
void special(int, int, int) {}
void mouse(int, int, int, int) {}
void menu(int) {}

void setDefaults() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_NORMALIZE);
    glDisable(GL_AUTO_NORMAL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes filled faces slightly back in depth, so that lines drawn on the same surface would
    // win the depth test.
    glPolygonOffset(1.0f, 1.0f);
    glShadeModel(GL_SMOOTH);
    glLineWidth(1.0f);
    glPointSize(5.0f);
    glDisable(GL_POINT_SMOOTH);
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_POLYGON_SMOOTH);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0.9f, 0.9f, 0.9f, 0.0f);
    glFrontFace(GL_CCW);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glCullFace(GL_BACK);
    glLightfv(GL_LIGHT0, GL_AMBIENT, LIGHT_AMBIENT);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, LIGHT_DIFFUSE);
    // Back faces are lit with the reversed normal and the GL_BACK material set below.
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 0);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    glMaterialfv(GL_FRONT, GL_AMBIENT, FRONT[0]);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, FRONT[1]);
    glMaterialfv(GL_FRONT, GL_SPECULAR, FRONT[2]);
    glMateriali(GL_FRONT, GL_SHININESS, 50);
    glMaterialfv(GL_BACK, GL_AMBIENT, BACK[0]);
    glMaterialfv(GL_BACK, GL_DIFFUSE, BACK[1]);
    glMaterialfv(GL_BACK, GL_SPECULAR, BACK[2]);
    glMateriali(GL_BACK, GL_SHININESS, 10);
}

// Streaming a null char pointer is undefined, and glGetString returns null when a query fails, so
// null becomes an empty string.
const char* text(const GLubyte* s) {
    return s ? reinterpret_cast<const char*>(s) : "";
}

void printReport() {
    std::cout << "Vendor:         " << text(glGetString(GL_VENDOR)) << std::endl;
    std::cout << "Renderer:       " << text(glGetString(GL_RENDERER)) << std::endl;
    std::cout << "GL_Version:     " << text(glGetString(GL_VERSION)) << std::endl;
    std::cout << "GL_Extensions:  " << text(glGetString(GL_EXTENSIONS)) << std::endl;
    std::cout << "GLU_Version:    " << text(gluGetString(GLU_VERSION)) << std::endl;
    std::cout << "GLU_Extensions: " << text(gluGetString(GLU_EXTENSIONS)) << std::endl;
    for (int i = 0; i < 13; ++i) {
        // A failed query leaves the variable untouched, so the report then shows 0.
        GLint value = 0;
        glGetIntegerv(INTEGER_NAMES[i], &value);
        std::cout << INTEGER_LABELS[i] << ": " << value << std::endl;
    }
}

} // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_ALPHA | GLUT_DEPTH);
    glutInitWindowSize(width, height);
    glutInitWindowPosition(50, 50);
    glutCreateWindow(WINDOW_TITLE);
    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    glutKeyboardFunc(keyboard);
    glutSpecialFunc(special);
    glutMouseFunc(mouse);
    // With no idle callback the loop sleeps until an event arrives instead of spinning.
    glutIdleFunc(nullptr);
    glutCreateMenu(menu);
    for (int i = 0; i < 21; ++i) {
        glutAddMenuEntry(MENU_LABELS[i], MENU_VALUES[i]);
    }
    // Acts on the current menu and the current window, so it has to follow both creations.
    glutAttachMenu(GLUT_RIGHT_BUTTON);
    setDefaults();
    printReport();
    loadView();
    glutMainLoop();
    return 0;
}
