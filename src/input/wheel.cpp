#include "input/wheel.h"

#include "core/camera.h"
#include "core/viewer_state.h"
#include "input/zoom.h"

#include <GL/freeglut.h>

namespace {

constexpr int WHEEL_UP_BUTTON = 3;
constexpr int WHEEL_DOWN_BUTTON = 4;
constexpr double NOTCH_PIXELS = 25.0; // a notch zooms as far as this rise of a Shift drag

} // namespace

bool isWheelButton(int button) {
    return button == WHEEL_UP_BUTTON || button == WHEEL_DOWN_BUTTON;
}

void onWheelButton(int button, int state) {
    if (state != GLUT_DOWN) {
        return;
    }
    const double pixelsUp = button == WHEEL_UP_BUTTON ? NOTCH_PIXELS : -NOTCH_PIXELS;
    const float zoom = zoomedBy(viewer.zoom, pixelsUp);
    if (zoom == viewer.zoom) {
        return; // at a limit of the zoom: nothing to redraw
    }
    viewer.zoom = zoom;
    applyView();
}
