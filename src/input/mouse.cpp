#include "input/mouse.h"

#include "core/camera.h"
#include "core/input_state.h"
#include "core/viewer_state.h"
#include "frame/pacing.h"
#include "input/camera_circle.h"
#include "input/wheel.h"
#include "input/zoom.h"

#include <GL/freeglut.h>

namespace {

constexpr double PITCH_DEG_PER_HEIGHT = 720.0; // camera turn over the full window height
constexpr double SPIN_DEG_PER_WIDTH = 180.0;   // object turn over the full window width

enum class DragMode { Orbit, Zoom };

DragMode dragModeOf(short modifiers) {
    return modifiers == GLUT_ACTIVE_SHIFT ? DragMode::Zoom : DragMode::Orbit;
}

DragMode snapshotMode() {
    return viewer.dragSnapshotIsZoom ? DragMode::Zoom : DragMode::Orbit;
}

// Every motion works from this snapshot and the total pointer offset, so nothing accumulates.
void takeSnapshot(DragMode mode, int x, int y) {
    viewer.dragStartX = x;
    viewer.dragStartY = y;
    viewer.dragSnapshotIsZoom = mode == DragMode::Zoom;
    if (mode == DragMode::Zoom) {
        viewer.dragStartZoom = viewer.zoom;
    } else {
        viewer.dragStartRadius = float(cameraRadius());
        viewer.dragStartPitch = float(cameraPitch());
        viewer.dragStartSpin = viewer.spinAngle;
    }
}

void beginDrag(int button, int x, int y) {
    // A press while a drag is still under way (a release that never came) would save the
    // suspended false over the spin that the release must give back.
    if (!dragUnderWay()) {
        viewer.autoSpinBeforeDrag = viewer.autoSpin;
    }
    viewer.dragButton = button;
    // The idle callback keeps running during the drag, but must not turn the object.
    viewer.autoSpin = false;
    readModifiers();
    glutMotionFunc(onMotion);
    takeSnapshot(dragModeOf(viewer.modifiers), x, y);
}

void zoomTo(int y) {
    viewer.zoom = zoomedBy(viewer.dragStartZoom, viewer.dragStartY - y);
}

// Moving the pointer down raises the camera; moving it right turns the object positively.
void orbitTo(int x, int y) {
    const double pitchDeg = (y - viewer.dragStartY) * PITCH_DEG_PER_HEIGHT / viewer.windowHeight;
    placeCamera(viewer.dragStartRadius, viewer.dragStartPitch + pitchDeg / DEG_PER_RAD);
    viewer.spinAngle = float(viewer.dragStartSpin +
                             (x - viewer.dragStartX) * SPIN_DEG_PER_WIDTH / viewer.windowWidth);
}

} // namespace

// freeglut may hand over a menu click's release with no press before it: that is no drag's end.
// A key during the drag may have cleared the idle callback while the spin was suspended, so the
// release decides it again with the spin given back.
void endDrag() {
    if (!dragUnderWay()) {
        return;
    }
    viewer.autoSpin = viewer.autoSpinBeforeDrag;
    viewer.dragButton = NO_DRAG;
    glutMotionFunc(nullptr);
    setIdleCallbackWhileSomethingMoves();
}

void onMouse(int button, int state, int x, int y) {
    noteInput();
    if (isWheelButton(button)) {
        // A drag works from the snapshot of its press: a notch meanwhile would be lost at its next
        // motion, or would be the only zoom of an orbit drag, so it is ignored.
        if (!dragUnderWay()) {
            onWheelButton(button, state);
        }
        return;
    }
    if (button != GLUT_LEFT_BUTTON) {
        return;
    }
    if (state == GLUT_DOWN) {
        beginDrag(button, x, y);
    } else {
        endDrag();
    }
}

void onMotion(int x, int y) {
    if (viewer.dragButton != GLUT_LEFT_BUTTON) {
        return;
    }
    noteInput();
    // Escape or F4 during a drag reads the modifiers again and may change the mode; the other
    // mode's snapshot is then stale or still zero, so start it afresh here.
    const DragMode mode = dragModeOf(viewer.modifiers);
    if (mode != snapshotMode()) {
        takeSnapshot(mode, x, y);
    }
    if (mode == DragMode::Zoom) {
        zoomTo(y);
    } else {
        orbitTo(x, y);
    }
    applyView();
}
