#include "platform/window_destruction.h"

// On Windows only the thread that made a window can destroy it, and freeglut, whose thread that
// is, ends the program itself when the window goes; other systems' GLUTs tell as well.
void watchForWindowDestruction() {}

void askWhetherWindowExists() {}

bool windowDestroyed() {
    return false;
}
