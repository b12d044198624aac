/*
 * Keeps the input callbacks' bookkeeping in the shared viewer.
 */
#include "core/input_state.h"

#include "core/viewer_state.h"

#include <GL/freeglut.h>

short readModifiers() {
    viewer.modifiers = static_cast<short>(glutGetModifiers());
    return viewer.modifiers;
}

bool dragUnderWay() {
    return viewer.dragButton != NO_DRAG;
}

void noteInput() {
    viewer.inputEvents += 1;
}

// Returns a reference, so a write during a drag changes autoSpinBeforeDrag and leaves autoSpin
// alone.
bool& settledAutoSpin() {
    return dragUnderWay() ? viewer.autoSpinBeforeDrag : viewer.autoSpin;
}
