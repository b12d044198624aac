// Linked with -Wl,--wrap for these GLUT entry points: each records what the viewer asked and
// forwards to the real freeglut, except glutGetModifiers, which answers outside input callbacks.
#include "support/gl_session.h"

#include <GL/freeglut.h>

GlutSpy glutSpy;

namespace {
std::vector<MenuEntryAdded> menuEntries;
}

const std::vector<MenuEntryAdded>& menuEntriesAdded() {
    return menuEntries;
}

extern "C" {

void __real_glutIdleFunc(void (*callback)());
void __real_glutMotionFunc(void (*callback)(int, int));
void __real_glutPostRedisplay();
void __real_glutSwapBuffers();
void __real_glutAddMenuEntry(const char* label, int value);

void __wrap_glutAddMenuEntry(const char* label, int value) {
    menuEntries.push_back({label, value});
    __real_glutAddMenuEntry(label, value);
}

void __wrap_glutIdleFunc(void (*callback)()) {
    glutSpy.idle = callback;
    __real_glutIdleFunc(callback);
}

void __wrap_glutMotionFunc(void (*callback)(int, int)) {
    glutSpy.motion = callback;
    __real_glutMotionFunc(callback);
}

void __wrap_glutPostRedisplay() {
    ++glutSpy.redisplays;
    __real_glutPostRedisplay();
    if (glutSpy.afterRedisplay != nullptr) {
        glutSpy.afterRedisplay();
    }
}

void __wrap_glutSwapBuffers() {
    ++glutSpy.swaps;
    glutSpy.scissorAtSwap = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    glutSpy.viewportAtSwap.assign(viewport, viewport + 4);
    if (glutSpy.beforeSwap != nullptr) {
        glutSpy.beforeSwap();
    }
    __real_glutSwapBuffers();
}

// Modifier keys cannot be held in-process; real modifiers are covered by the end-to-end tests.
int __wrap_glutGetModifiers() {
    return glutSpy.modifiers;
}
}
