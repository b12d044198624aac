#include "core/camera.h"

#include "core/viewer_state.h"

#include <GL/freeglut.h>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

double distanceEyeToTarget() {
    const double dx = double(viewer.eye[0]) - viewer.target[0];
    const double dy = double(viewer.eye[1]) - viewer.target[1];
    const double dz = double(viewer.eye[2]) - viewer.target[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Both projections show zoom pixels per scene unit in the plane through the target, so the
// object there keeps its size when the projection changes and the aspect follows the window.
ProjectionVolume projectionVolume() {
    double halfWidth = viewer.windowWidth / 2.0 / viewer.zoom;
    double halfHeight = viewer.windowHeight / 2.0 / viewer.zoom;
    if (viewer.perspective) {
        const double toNearPlane = viewer.nearPlane / distanceEyeToTarget();
        halfWidth *= toNearPlane;
        halfHeight *= toNearPlane;
    }
    return {viewer.perspective, -halfWidth,       halfWidth,      -halfHeight,
            halfHeight,         viewer.nearPlane, viewer.farPlane};
}

ViewSettings viewSettings() {
    ViewSettings view{projectionVolume(),       {}, {}, {}, viewer.spinAngle, {},
                      viewer.lightFixedToCamera};
    std::copy(std::begin(viewer.eye), std::end(viewer.eye), view.eye);
    std::copy(std::begin(viewer.target), std::end(viewer.target), view.target);
    std::copy(std::begin(viewer.up), std::end(viewer.up), view.up);
    std::copy(std::begin(viewer.lightPosition), std::end(viewer.lightPosition), view.lightPosition);
    return view;
}

// Set by the first applyView, which start-up makes before any frame.
ViewSettings lastView = {};

void loadProjection(const ProjectionVolume& v) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (v.perspective) {
        glFrustum(v.left, v.right, v.bottom, v.top, v.nearPlane, v.farPlane);
    } else {
        glOrtho(v.left, v.right, v.bottom, v.top, v.nearPlane, v.farPlane);
    }
}

// GL transforms a light position by the model-view matrix current when it is set: under the
// identity it stays in eye space, after the look-at and spin it is fixed to the object.
void loadCameraAndSpin(const ViewSettings& v) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (v.lightFixedToCamera) {
        glLightfv(GL_LIGHT0, GL_POSITION, v.lightPosition);
    }
    gluLookAt(v.eye[0], v.eye[1], v.eye[2], v.target[0], v.target[1], v.target[2], v.up[0], v.up[1],
              v.up[2]);
    glRotatef(v.spinAngle, 0.0f, 1.0f, 0.0f);
    if (!v.lightFixedToCamera) {
        glLightfv(GL_LIGHT0, GL_POSITION, v.lightPosition);
    }
}

} // namespace

void applyView() {
    if (!viewer.windowActive) {
        return;
    }
    lastView = viewSettings();
    loadProjection(lastView.projection);
    loadCameraAndSpin(lastView);
    glutPostRedisplay();
}

const ViewSettings& appliedView() {
    return lastView;
}
