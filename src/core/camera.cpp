#include "core/camera.h"

#include "core/viewer_state.h"

#include <GL/freeglut.h>
#include <cmath>

namespace {

double distanceEyeToTarget() {
    const double dx = double(viewer.eye[0]) - viewer.target[0];
    const double dy = double(viewer.eye[1]) - viewer.target[1];
    const double dz = double(viewer.eye[2]) - viewer.target[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void loadProjection() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const ProjectionVolume v = projectionVolume();
    if (v.perspective) {
        glFrustum(v.left, v.right, v.bottom, v.top, v.nearPlane, v.farPlane);
    } else {
        glOrtho(v.left, v.right, v.bottom, v.top, v.nearPlane, v.farPlane);
    }
}

// GL transforms a light position by the model-view matrix current when it is set: under the
// identity it stays in eye space, after the look-at and spin it is fixed to the object.
void loadCameraAndSpin() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (viewer.lightFixedToCamera) {
        glLightfv(GL_LIGHT0, GL_POSITION, viewer.lightPosition);
    }
    gluLookAt(viewer.eye[0], viewer.eye[1], viewer.eye[2], viewer.target[0], viewer.target[1],
              viewer.target[2], viewer.up[0], viewer.up[1], viewer.up[2]);
    glRotatef(viewer.spinAngle, 0.0f, 1.0f, 0.0f);
    if (!viewer.lightFixedToCamera) {
        glLightfv(GL_LIGHT0, GL_POSITION, viewer.lightPosition);
    }
}

} // namespace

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

void applyView() {
    if (!viewer.windowActive) {
        return;
    }
    loadProjection();
    loadCameraAndSpin();
    glutPostRedisplay();
}
