#include "core/startup.h"

#include <GL/freeglut.h>

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    initViewer();
    glutMainLoop();
    return 0;
}
