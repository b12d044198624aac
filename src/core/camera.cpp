#include "core/camera.h"

#include "calls/call_record.h"
#include "calls/recorded_gl.h"
#include "core/viewer_state.h"

#include <cmath>

namespace recorded {

namespace {

double distanceEyeToTarget() {
    const double dx = double(viewer.eye[0]) - viewer.target[0];
    const double dy = double(viewer.eye[1]) - viewer.target[1];
    const double dz = double(viewer.eye[2]) - viewer.target[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Both projections show zoom pixels per scene unit in the plane through the target, so the
// object there keeps its size when the projection changes and the aspect follows the window.
void loadProjection() {
    double halfWidth = viewer.windowWidth / 2.0 / viewer.zoom;
    double halfHeight = viewer.windowHeight / 2.0 / viewer.zoom;
    glViewport(0, 0, viewer.windowWidth, viewer.windowHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (viewer.perspective) {
        const double toNearPlane = viewer.nearPlane / distanceEyeToTarget();
        halfWidth *= toNearPlane;
        halfHeight *= toNearPlane;
        glFrustum(-halfWidth, halfWidth, -halfHeight, halfHeight, viewer.nearPlane,
                  viewer.farPlane);
    } else {
        glOrtho(-halfWidth, halfWidth, -halfHeight, halfHeight, viewer.nearPlane, viewer.farPlane);
    }
}

void setLightPosition() {
    glLightfv(GL_LIGHT0, GL_POSITION, viewer.lightPosition);
}

// GL transforms a light position by the model-view matrix current when it is set: under the
// identity it stays in eye space, after the look-at and spin it is fixed to the object.
void loadCameraAndSpin() {
    const float* eye = viewer.eye;
    const float* target = viewer.target;
    const float* up = viewer.up;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (viewer.lightFixedToCamera) {
        setLightPosition();
    }
    gluLookAt(eye[0], eye[1], eye[2], target[0], target[1], target[2], up[0], up[1], up[2]);
    glRotatef(viewer.spinAngle, 0.0f, 1.0f, 0.0f);
    if (!viewer.lightFixedToCamera) {
        setLightPosition();
    }
}

} // namespace

void applyView() {
    if (viewer.windowState == WindowState::NO_AREA) {
        return;
    }
    beginCallSection(CallGroup::PROJECTION);
    loadProjection();
    beginCallSection(CallGroup::CAMERA_AND_LIGHT);
    loadCameraAndSpin();
    endCallSection();
    glutPostRedisplay();
}

} // namespace recorded
