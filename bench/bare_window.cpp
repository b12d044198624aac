// A bare freeglut window that clears itself when asked to: what the viewer's processor time at
// rest is compared with.
#include "core/window.h"

#include <GL/freeglut.h>

namespace {

void display() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glutSwapBuffers();
}

} // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_ALPHA | GLUT_DEPTH);
    glutInitWindowSize(480, 360);
    glutInitWindowPosition(50, 50);
    glutCreateWindow(WINDOW_TITLE);
    glutDisplayFunc(display);
    glutMainLoop();
    return 0;
}
