// The animated finger: two fingers of three phalanges each, GLU spheres for the joints and
// cylinders between them, curling and stretching, the second a quarter cycle behind the first.
#include "calls/recorded_gl.h"
#include "core/edition.h"
#include "core/viewer_state.h"
#include "objects/catalogue.h"
#include "objects/objects.h"

#include <cmath>

// In joint radii, base to tip.
const double PHALANX_LENGTHS[JOINT_COUNT] = {3.0, 2.0, 1.5};
const GLfloat FINGER_COLOR[4] = {0.75f, 0.6f, 0.5f, 0.5f};

namespace recorded {

namespace {

constexpr double PHASE_STEP_DEG = 10.0;

// A joint swings by amplitude times the sine of its finger's phase about its centre, in degrees.
struct JointSwing {
    double amplitude;
    double centre;
};

const JointSwing FIRST_FINGER_SWINGS[JOINT_COUNT] = {{30.0, -45.0}, {5.0, 15.0}, {22.5, 22.5}};
const JointSwing SECOND_FINGER_SWINGS[JOINT_COUNT] = {{30.5, -45.0}, {5.0, 15.0}, {22.5, 22.5}};

double phaseStep() {
    return PHASE_STEP_DEG / DEG_PER_RAD;
}

void jointAngles(const JointSwing swings[JOINT_COUNT], double sine, double angles[JOINT_COUNT]) {
    for (int k = 0; k < JOINT_COUNT; ++k) {
        angles[k] = swings[k].amplitude * sine + swings[k].centre;
    }
}

void drawBothFingers(GLUquadric* quadric, const FingerPose& pose) {
    drawPhalanges(quadric, pose.first);
    glPushMatrix();
    glTranslated(SECOND_FINGER_OFFSET, 0.0, 0.0);
    glRotated(SECOND_FINGER_TURN_DEG, 0.0, 1.0, 0.0);
    drawPhalanges(quadric, pose.second);
    glPopMatrix();
}

void fillPass(GLUquadric* quadric, const FingerPose& pose) {
    setColorModeColor(FINGER_COLOR);
    if (EDITION.cullsSphereAndFinger) {
        glEnable(GL_CULL_FACE);
    }
    glEnable(GL_NORMALIZE);
    glEnable(GL_AUTO_NORMAL);
    gluQuadricNormals(quadric, viewer.smoothShading ? GLU_SMOOTH : GLU_FLAT);
    gluQuadricOrientation(quadric, GLU_OUTSIDE);
    gluQuadricDrawStyle(quadric, GLU_FILL);
    drawBothFingers(quadric, pose);
}

void linePass(GLUquadric* quadric, const FingerPose& pose) {
    glDisable(GL_LIGHTING);
    glDisable(GL_NORMALIZE);
    glDisable(GL_AUTO_NORMAL);
    gluQuadricNormals(quadric, GLU_NONE);
    gluQuadricDrawStyle(quadric, GLU_LINE);
    glColor4fv(LINE_COLOR);
    drawBothFingers(quadric, pose);
}

} // namespace

FingerPose fingerPoseToDraw() {
    return fingerPose(objectState.fingerPhase);
}

FingerPose fingerPose(double phase) {
    FingerPose pose;
    jointAngles(FIRST_FINGER_SWINGS, std::sin(phase), pose.first);
    jointAngles(SECOND_FINGER_SWINGS, std::sin(phase - PI / 2.0), pose.second);
    return pose;
}

// Each joint's rotation carries everything after it, so the angles accumulate along the finger.
void drawPhalanges(GLUquadric* quadric, const double jointAngles[3]) {
    const GLint detail = viewer.detailLevel;
    glPushMatrix();
    glScaled(FINGER_SCALE, FINGER_SCALE, FINGER_SCALE);
    for (int k = 0; k < JOINT_COUNT; ++k) {
        glRotated(jointAngles[k], 1.0, 0.0, 0.0);
        gluSphere(quadric, JOINT_RADIUS, detail, detail);
        gluCylinder(quadric, JOINT_RADIUS, JOINT_RADIUS, PHALANX_LENGTHS[k], detail, detail);
        glTranslated(0.0, 0.0, PHALANX_LENGTHS[k]);
    }
    gluSphere(quadric, JOINT_RADIUS, detail, detail);
    glPopMatrix();
}

// The fingers grow along their own +z and bend about their own +x; turned about +y they grow to
// the right and bend within the plane the default camera sees. The phase advances on every
// draw, whether or not anything is drawn, and where GLU cannot create a quadric object the draw
// shows nothing but the animation goes on.
void drawFinger() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    GLUquadric* quadric = gluNewQuadric();
    glScalef(FINGER_OBJECT_SCALE, FINGER_OBJECT_SCALE, FINGER_OBJECT_SCALE);
    glRotated(FINGER_TURN_DEG, 0.0, 1.0, 0.0);
    const FingerPose pose = fingerPoseToDraw();
    objectState.fingerPhase += phaseStep();
    if (quadric != nullptr) {
        if (viewer.filledFaces) {
            fillPass(quadric, pose);
        }
        if (viewer.showLines) {
            linePass(quadric, pose);
        }
        gluDeleteQuadric(quadric);
    }
    glPopAttrib();
    glPopMatrix();
    viewer.objectAnimating = true;
}

} // namespace recorded
