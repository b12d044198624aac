#include "input/special_keys.h"

#include "core/camera.h"
#include "core/console.h"
#include "core/input_state.h"
#include "core/state_words.h"
#include "core/viewer_state.h"
#include "frame/frame.h"
#include "input/camera_circle.h"

#include <GL/freeglut.h>
#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

constexpr double PITCH_STEP_DEG = 2.0;

void pitchCamera(double stepDeg) {
    placeCamera(cameraRadius(), cameraPitch() + stepDeg / DEG_PER_RAD);
    applyView();
}

void spinObject(float stepDeg) {
    viewer.spinAngle += stepDeg;
    applyView();
}

// The camera, the zoom and the turn of a fresh start; every switch and setting stays.
void returnToStartView() {
    const ViewerState start;
    std::copy(std::begin(start.eye), std::end(start.eye), std::begin(viewer.eye));
    std::copy(std::begin(start.up), std::end(start.up), std::begin(viewer.up));
    viewer.zoom = start.zoom;
    viewer.spinAngle = start.spinAngle;
    applyView();
}

// Takes effect through the pacing of onIdle, so only while the idle callback runs.
void stepFrameRate(int step) {
    viewer.frameRateIndex = std::clamp(viewer.frameRateIndex + step, 0, FRAME_RATE_COUNT - 1);
    printLine(frameRateText());
}

void closeOnAltF4() {
    if (readModifiers() == GLUT_ACTIVE_ALT) {
        std::exit(0);
    }
}

} // namespace

// No common ending here: the camera, spin and Home keys redraw through applyView, F11's new size
// arrives as a reshape, and the others do not redraw, unless the overlay is shown and what it says
// has changed (the frame rate).
void onSpecialKey(int key, int, int) {
    if (viewer.menuInUse) {
        return; // see onMenuStatus
    }
    noteInput();
    switch (key) {
    case GLUT_KEY_F4:
        closeOnAltF4();
        break;
    case GLUT_KEY_UP:
        pitchCamera(+PITCH_STEP_DEG);
        break;
    case GLUT_KEY_DOWN:
        pitchCamera(-PITCH_STEP_DEG);
        break;
    case GLUT_KEY_LEFT:
        spinObject(-SPIN_STEP_DEG);
        break;
    case GLUT_KEY_RIGHT:
        spinObject(+SPIN_STEP_DEG);
        break;
    case GLUT_KEY_HOME:
        returnToStartView();
        break;
    case GLUT_KEY_PAGE_UP:
        stepFrameRate(-1);
        break;
    case GLUT_KEY_PAGE_DOWN:
        stepFrameRate(+1);
        break;
    case GLUT_KEY_F11:
        glutFullScreenToggle();
        break;
    default:
        break;
    }
    redrawIfShownStateChanged();
}
