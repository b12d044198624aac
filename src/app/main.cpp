#include "app/command_line.h"
#include "app/startup.h"
#include "app/window_geometry.h"
#include "platform/standard_streams.h"

#include <GL/freeglut.h>

int main(int argc, char** argv) {
    // The information options answer on the streams as they were given: an answer that cannot be
    // written fails.
    if (const std::optional<int> status = answerInformationOption(argc, argv)) {
        return *status;
    }
    prepareStandardStreams();
    noteGeometryOption(argc, argv);
    glutInit(&argc, argv);
    initViewer();
    glutMainLoop();
    return 0;
}
