#include "core/standard_streams.h"
#include "core/startup.h"
#include "core/window_geometry.h"

#include <GL/freeglut.h>

int main(int argc, char** argv) {
    prepareStandardStreams();
    noteGeometryOption(argc, argv);
    glutInit(&argc, argv);
    initViewer();
    glutMainLoop();
    return 0;
}
