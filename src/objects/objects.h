// The drawing routines of the catalogue; each draws around the origin of the current frame. They
// make their calls through the recorder (calls/recorded_gl.h), in its namespace.
#pragma once

#include "objects/object_parameters.h"

#include <GL/glu.h>

// The state the objects keep between draws, in one record.
struct ObjectState {
    // The NURBS net, filled on the first draw only (row i, column j).
    GLfloat nurbsControlPoints[NURBS_NET_SIZE][NURBS_NET_SIZE][3] = {};
    bool nurbsNeedsInit = true;
    double fingerPhase = 0.0; // radians; every draw advances it by ten degrees
};
extern ObjectState objectState;

// The GLU quadric solids, upright and centred on the origin (the disk faces +z).
enum QuadricKind { QUADRIC_CONE = 0, QUADRIC_SPHERE = 1, QUADRIC_CYLINDER = 2, QUADRIC_DISK = 3 };

struct FingerPose {
    double first[3]; // joint angles in degrees, base joint first
    double second[3];
};

// Which passes of the drawing convention a routine draws: the switches say it for every object,
// and the moving plane draws its hidden-line removal in passes of its own.
struct Passes {
    bool faces;
    bool lines;
};

namespace recorded {

// The passes the switches ask for: faces while filledFaces, lines while showLines.
Passes passesOfTheSwitches();

void drawTeapot();
void drawBezierSurface();
void drawNurbsSurface();
void drawBezierCurve();
// The plane that turns with the camera against a fixed reference frame, with its hidden lines
// removed when only lines are on.
void drawMovingPlane();
// The same in the given passes, every line drawn, hidden or not.
void drawMovingPlane(Passes passes);

void drawQuadric(QuadricKind kind);
void drawSphere();
void drawDisk();
void drawCone();
void drawCylinder();

// The rectangle with corners (x0, y0) and (x1, y1) in the z = 0 plane; its fill pass sets no
// colour and leaves lighting as the caller has it.
void drawRectangle(GLdouble x0, GLdouble y0, GLdouble x1, GLdouble y1,
                   Passes passes = passesOfTheSwitches());
void drawUnitRectangle();
void drawCube();
void drawCube(Passes passes);

void drawColorCube();

// The animated finger.
FingerPose fingerPose(double phase);
// The pose that the finger's next draw shows.
FingerPose fingerPoseToDraw();
void drawFinger();
void drawPhalanges(GLUquadric* quadric, const double jointAngles[3]);

} // namespace recorded
using namespace recorded;
