// The values the drawing routines hand to GL, GLU and GLUT, named once: the routines draw with
// them and the calls panel shows them, so that what the panel says is what the frame does.
#pragma once

#include <GL/gl.h>

// The parameter range of the evaluators and of the NURBS knots.
constexpr GLfloat PARAMETER_START = 0.0f;
constexpr GLfloat PARAMETER_END = 1.0f;

// The teapot
constexpr GLdouble TEAPOT_SIZE = 1.0;
extern const GLfloat TEAPOT_COLOR[4];

// The Bezier curve: its control points span -1 to 1 in x and y once scaled.
constexpr int CURVE_ORDER = 4;
constexpr GLint CURVE_POINT_STRIDE = 3;
constexpr GLint CURVE_COLOR_STRIDE = 4;
extern const GLfloat BEZIER_CURVE_POINTS[CURVE_ORDER][CURVE_POINT_STRIDE];
extern const GLfloat BEZIER_CURVE_COLORS[CURVE_ORDER][CURVE_COLOR_STRIDE];
constexpr GLfloat CURVE_SCALE = 0.25f;

// The Bezier surface
constexpr int PATCH_ORDER = 4;
constexpr GLint PATCH_POINT_STRIDE = 3;
constexpr GLint PATCH_ROW_STRIDE = PATCH_POINT_STRIDE * PATCH_ORDER;
extern const GLfloat BEZIER_SURFACE_POINTS[PATCH_ORDER][PATCH_ORDER][PATCH_POINT_STRIDE];
constexpr GLfloat PATCH_SCALE = 0.5f;
extern const GLfloat PATCH_COLOR[4];

// The NURBS surface: order 4 with four-fold knots at both ends, one cubic patch.
constexpr int NURBS_NET_SIZE = 4;
constexpr GLint KNOT_COUNT = 8;
constexpr GLint SURFACE_ORDER = 4;
constexpr GLint NURBS_S_STRIDE = 3 * NURBS_NET_SIZE; // s runs across the rows, t along a row
constexpr GLint NURBS_T_STRIDE = 3;
constexpr GLfloat SURFACE_SCALE = 0.3f;
extern const GLfloat SURFACE_COLOR[4];

// The quadrics
constexpr GLdouble QUADRIC_RADIUS = 1.0;
constexpr GLdouble CONE_TOP_RADIUS = 0.2;
constexpr GLdouble QUADRIC_HEIGHT = 1.5;
constexpr GLdouble DISK_INNER_RADIUS = 0.0;
constexpr GLint DISK_LOOPS = 1;
constexpr GLdouble UPRIGHT_TURN_DEG = 90.0; // GLU's +z turned to the scene's +y, about -x
extern const GLfloat SPHERE_COLOR[4];
extern const GLfloat CONE_COLOR[4];
extern const GLfloat CYLINDER_COLOR[4];

// The rectangle and the cube: each face is placed from where the previous one left the matrix.
constexpr GLdouble HALF_SIDE = 0.5;
extern const GLint UNIT_SQUARE[4][3];
struct CubeFace {
    GLdouble translation[3];
    GLdouble angle; // degrees
    GLdouble axis[3];
    GLfloat color[3];
};
constexpr int CUBE_FACE_COUNT = 6;
extern const CubeFace CUBE_FACES[CUBE_FACE_COUNT];

// The colour cube: it spans 0..1 in its own frame, moved to centre it on the origin.
constexpr GLdouble TO_CENTRE = -0.5;
extern const GLint COLOR_CUBE_FACES[6][4][3];
extern const GLint EDGE_STRIP[10][3];
extern const GLint EDGE_LINES[6][3];
struct AxisStub {
    GLdouble color[3];
    GLdouble from[3];
    GLdouble to[3];
};
extern const AxisStub AXIS_STUBS[3]; // R, G and B

// The finger: joints and phalanges of radius 1, scaled so that a finger is 1 long.
constexpr int JOINT_COUNT = 3;
extern const double PHALANX_LENGTHS[JOINT_COUNT];
constexpr GLdouble JOINT_RADIUS = 1.0;
constexpr GLdouble FINGER_SCALE = 2.0 / 13.0;
constexpr GLfloat FINGER_OBJECT_SCALE = 1.5f;
constexpr GLdouble FINGER_TURN_DEG = 90.0; // about +y: the fingers grow to the right
// The second finger beside the first, along the joints' axis, and turned slightly away.
constexpr GLdouble SECOND_FINGER_OFFSET = 0.35;
constexpr GLdouble SECOND_FINGER_TURN_DEG = 5.0;
extern const GLfloat FINGER_COLOR[4];

// The moving plane and its fixed reference view: a look-at, then two rotations.
constexpr GLdouble REFERENCE_EYE[3] = {0.0, 0.0, 5.0};
constexpr GLdouble REFERENCE_TARGET[3] = {0.0, 0.0, 0.0};
constexpr GLdouble REFERENCE_UP[3] = {0.0, 1.0, 0.0};
constexpr GLfloat REFERENCE_TILT = 15.0f;  // degrees about x
constexpr GLfloat REFERENCE_TURN = -30.0f; // degrees about y
constexpr GLfloat REFERENCE_CUBE_SCALE = 0.25f;
constexpr GLdouble PLANE_HALF_SIDE = 0.75;
extern const GLfloat PLANE_COLOR[4];
