// Linked with -Wl,--wrap=glutSwapBuffers into the start-up probes: the process ends as soon as
// its first frame is on the window, so that its running time is its start-up to the first frame.
#include <GL/freeglut.h>
#include <unistd.h>

extern "C" {

void __real_glutSwapBuffers();

void __wrap_glutSwapBuffers() {
    __real_glutSwapBuffers();
    glFinish();
    _exit(0);
}
}
