/*
 * Runs the viewer: an information option ends the program with its status before GLUT starts;
 * otherwise GLUT's loop takes over.
 */
#include "core/command_line.h"
#include "core/startup.h"
#include "core/window_geometry.h"

#include <GL/freeglut.h>

int main(int argc, char** argv) {
    if (const std::optional<int> status = answerInformationOption(argc, argv)) {
        return *status;
    }
    noteGeometryOption(argc, argv);
    glutInit(&argc, argv);
    initViewer();
    glutMainLoop();
    return 0;
}
