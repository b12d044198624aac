// The view: both projections scaled to zoom pixels per unit at the target, the camera, the light.
#include "support/gl_session.h"

#include "app/window_events.h"
#include "core/camera.h"
#include "core/viewer_state.h"

#include <GL/freeglut.h>
#include <cmath>

namespace {

std::vector<GLfloat> matrix(GLenum which) {
    return glFloats(which, 16);
}

// The glFrustum and glOrtho matrices written out by hand, column-major as GL stores them.
std::vector<GLfloat> frustum(double l, double r, double b, double t, double n, double f) {
    return {float(2 * n / (r - l)),
            0,
            0,
            0,
            0,
            float(2 * n / (t - b)),
            0,
            0,
            float((r + l) / (r - l)),
            float((t + b) / (t - b)),
            float(-(f + n) / (f - n)),
            -1,
            0,
            0,
            float(-2 * f * n / (f - n)),
            0};
}

std::vector<GLfloat> ortho(double l, double r, double b, double t, double n, double f) {
    return {float(2 / (r - l)),
            0,
            0,
            0,
            0,
            float(2 / (t - b)),
            0,
            0,
            0,
            0,
            float(-2 / (f - n)),
            0,
            float(-(r + l) / (r - l)),
            float(-(t + b) / (t - b)),
            float(-(f + n) / (f - n)),
            1};
}

void expectMatrixNear(const std::vector<GLfloat>& actual, const std::vector<GLfloat>& expected) {
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-5) << "element " << i;
    }
}

// The bounding box of everything the selected object draws.
Box drawnBoxOfTheObject() {
    drawSelectedObject();
    return drawnBox(readScreen());
}

} // namespace

using View = ViewerTest;

TEST_F(View, DefaultPerspectiveIsTheFrustumAtTheNearPlane) {
    applyView();
    expectMatrixNear(matrix(GL_PROJECTION_MATRIX), frustum(-0.96, 0.96, -0.72, 0.72, 2, 8));
    EXPECT_EQ(glInt(GL_MATRIX_MODE), GL_MODELVIEW);
    // gluLookAt from (0, 0, 5) at the origin is a translation by -5 along z.
    const std::vector<GLfloat> modelview = matrix(GL_MODELVIEW_MATRIX);
    EXPECT_NEAR(modelview[14], -5.0f, 1e-6);
    EXPECT_NEAR(modelview[0], 1.0f, 1e-6);
}

TEST_F(View, OrthographicBoxHasTheSameExtentAtTheTarget) {
    viewer.perspective = false;
    applyView();
    expectMatrixNear(matrix(GL_PROJECTION_MATRIX), ortho(-2.4, 2.4, -1.8, 1.8, 2, 8));
}

TEST_F(View, ExtentsFollowTheWindowSoTheAspectIsAlwaysRight) {
    onReshape(640, 240);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 640);
    EXPECT_EQ(viewport[3], 240);
    expectMatrixNear(matrix(GL_PROJECTION_MATRIX), frustum(-1.28, 1.28, -0.48, 0.48, 2, 8));
    viewer.perspective = false;
    applyView();
    expectMatrixNear(matrix(GL_PROJECTION_MATRIX), ortho(-3.2, 3.2, -1.2, 1.2, 2, 8));
}

TEST_F(View, HalvingTheZoomHalvesTheObjectInBothProjections) {
    for (bool perspective : {true, false}) {
        viewer.perspective = perspective;
        viewer.zoom = 100.0f;
        applyView();
        const Box full = drawnBoxOfTheObject();
        viewer.zoom = 50.0f;
        applyView();
        const Box half = drawnBoxOfTheObject();
        EXPECT_NEAR(half.width(), full.width() / 2.0, 2.0) << "perspective " << perspective;
        EXPECT_NEAR(half.height(), full.height() / 2.0, 2.0) << "perspective " << perspective;
    }
}

TEST_F(View, SwitchingProjectionKeepsTheSizeAtTheTargetPlane) {
    // A flat object in the target plane: the teapot seen from the front has depth, so compare
    // the widths loosely; both views put the target plane at 100 pixels per unit.
    applyView();
    const Box perspective = drawnBoxOfTheObject();
    viewer.perspective = false;
    applyView();
    const Box orthographic = drawnBoxOfTheObject();
    EXPECT_NEAR(perspective.width(), orthographic.width(), orthographic.width() * 0.15);
    EXPECT_GT(orthographic.width(), 250);
}

TEST_F(View, LightFollowsTheCameraOrTheObject) {
    viewer.spinAngle = 90.0f;
    applyView();
    GLfloat position[4] = {};
    glGetLightfv(GL_LIGHT0, GL_POSITION, position);
    EXPECT_NEAR(position[0], 2.0f, 1e-5);
    EXPECT_NEAR(position[1], 1.0f, 1e-5);
    EXPECT_NEAR(position[2], 5.0f, 1e-5);
    EXPECT_NEAR(position[3], 1.0f, 1e-5);

    // Fixed to the object: transformed by the look-at and the spin of 90 degrees about y.
    viewer.lightFixedToCamera = false;
    applyView();
    glGetLightfv(GL_LIGHT0, GL_POSITION, position);
    EXPECT_NEAR(position[0], 5.0f, 1e-5);
    EXPECT_NEAR(position[1], 1.0f, 1e-5);
    EXPECT_NEAR(position[2], -7.0f, 1e-5);
}

TEST_F(View, DoesNothingWhileTheWindowHasNoArea) {
    viewer.windowState = WindowState::NO_AREA;
    viewer.perspective = false;
    glutSpy.redisplays = 0;
    applyView();
    EXPECT_EQ(glutSpy.redisplays, 0);
    expectMatrixNear(matrix(GL_PROJECTION_MATRIX), frustum(-0.96, 0.96, -0.72, 0.72, 2, 8));
    viewer.windowState = WindowState::DRAWN;
    applyView();
    EXPECT_EQ(glutSpy.redisplays, 1);
}
