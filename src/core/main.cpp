#include "core/startup.h"
#include "core/window_geometry.h"

#include <GL/freeglut.h>

int main(int argc, char** argv) {
    noteGeometryOption(argc, argv);
    glutInit(&argc, argv);
    initViewer();
    glutMainLoop();
    return 0;
}
