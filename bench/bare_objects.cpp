// Each catalogue object's calls for one frame in the start-up state, issued directly: the same
// constants, brackets and GLU objects as the object routines, without reading the viewer state.
// The two editions differ in culling the sphere and the finger and in lighting the cube.
#include "bare_objects.h"

#include "core/edition.h"

#include <GL/freeglut.h>
#include <cmath>

namespace {

// Hands out, by display name, a function that issues one object's GL calls directly. Each function
// pushes the attributes and, where it moves the object, the matrix, and pops them at the end: the
// caller's view and lights carry over into it, and its own settings do not leak out. All need a
// current context with the modelview matrix selected. Two things outlive a call: the NURBS net,
// filled once, and the finger's phase, which moves on with every call, so that successive finger
// frames differ.
const double PI_VALUE = 4.0 * std::atan(1.0);

// Teapot

void bareTeapot(int) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    // The GLUT teapot winds its faces clockwise. Without this its outside would count as the back,
    // and two-sided lighting would give it the back material.
    glFrontFace(GL_CW);
    glEnable(GL_LIGHTING);
    glutSolidTeapot(1.0);
    glPopAttrib();
}

// Bezier surface

const GLfloat PATCH_POINTS[4][4][3] = {
    {{-1.5f, -1.5f, 4.0f}, {-0.5f, -1.5f, 2.0f}, {0.5f, -1.5f, -1.0f}, {1.5f, -1.5f, 2.0f}},
    {{-1.5f, -0.5f, 1.0f}, {-0.5f, -0.5f, 3.0f}, {0.5f, -0.5f, 0.0f}, {1.5f, -0.5f, -1.0f}},
    {{-1.5f, 0.5f, 4.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 3.0f}, {1.5f, 0.5f, 4.0f}},
    {{-1.5f, 1.5f, -2.0f}, {-0.5f, 1.5f, -2.0f}, {0.5f, 1.5f, 0.0f}, {1.5f, 1.5f, -1.0f}},
};

void bareBezierSurface(int detail) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    // u steps 3 floats, from point to point within a row, and v steps 12, a whole row of four
    // points: u runs along x and v along y.
    glMap2f(GL_MAP2_VERTEX_3, 0.0f, 1.0f, 3, 4, 0.0f, 1.0f, 12, 4, &PATCH_POINTS[0][0][0]);
    glEnable(GL_MAP2_VERTEX_3);
    glScalef(0.5f, 0.5f, 0.5f);
    glMapGrid2f(detail, 0.0f, 1.0f, detail, 0.0f, 1.0f);
    // glEvalMesh2 goes up in v before it moves on in u, which is clockwise seen from the side the
    // automatic normals point to. Naming that winding the front keeps the normals and the front
    // material on the same side.
    glFrontFace(GL_CW);
    glEnable(GL_AUTO_NORMAL);
    glEnable(GL_NORMALIZE);
    glEnable(GL_LIGHTING);
    glEvalMesh2(GL_FILL, 0, detail, 0, detail);
    glPopAttrib();
    glPopMatrix();
}

// NURBS surface

GLfloat KNOTS[8] = {0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f};
GLfloat nurbsNet[4][4][3];
bool nurbsNetFilled = false;

// Spreads the net over x and y from -3 to 3: i = 1 gives (1 - 1.5) * 2 = -1. The four inner points
// stand at z = 3 and the twelve on the rim at -3, which makes a hump.
void fillNurbsNet() {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const bool inner = (i == 1 || i == 2) && (j == 1 || j == 2);
            nurbsNet[i][j][0] = (i - 1.5f) * 2.0f;
            nurbsNet[i][j][1] = (j - 1.5f) * 2.0f;
            nurbsNet[i][j][2] = inner ? 3.0f : -3.0f;
        }
    }
}

void bareNurbsSurface(int detail) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    if (!nurbsNetFilled) {
        nurbsNetFilled = true;
        fillNurbsNet();
    }
    glScalef(0.3f, 0.3f, 0.3f);
    GLUnurbs* renderer = gluNewNurbsRenderer();
    // With domain distance the steps count samples per unit of the parameter. The knots run from 0
    // to 1, so detail is the number of steps across the whole surface.
    gluNurbsProperty(renderer, GLU_SAMPLING_METHOD, GLU_DOMAIN_DISTANCE);
    gluNurbsProperty(renderer, GLU_U_STEP, GLfloat(detail));
    gluNurbsProperty(renderer, GLU_V_STEP, GLfloat(detail));
    gluNurbsProperty(renderer, GLU_CULLING, GL_TRUE);
    gluNurbsProperty(renderer, GLU_DISPLAY_MODE, GLU_FILL);
    glEnable(GL_LIGHTING);
    glEnable(GL_AUTO_NORMAL);
    glEnable(GL_NORMALIZE);
    gluBeginSurface(renderer);
    // Eight knots are four control points plus order 4, and the four equal knots at either end
    // make this a single Bezier patch. The strides 12 and 3 let the first parameter follow i,
    // hence x.
    gluNurbsSurface(renderer, 8, KNOTS, 8, KNOTS, 12, 3, &nurbsNet[0][0][0], 4, 4,
                    GL_MAP2_VERTEX_3);
    gluEndSurface(renderer);
    gluDeleteNurbsRenderer(renderer);
    glPopAttrib();
    glPopMatrix();
}

// Bezier curve

const GLfloat CURVE_POINTS[4][3] = {
    {-4.0f, -4.0f, 0.0f}, {-2.0f, 4.0f, 1.0f}, {2.0f, -4.0f, 0.0f}, {4.0f, 4.0f, 1.0f}};
const GLfloat CURVE_COLORS[4][4] = {{0.0f, 0.0f, 1.0f, 1.0f},
                                    {0.0f, 1.0f, 1.0f, 1.0f},
                                    {1.0f, 1.0f, 0.0f, 1.0f},
                                    {1.0f, 0.0f, 0.0f, 1.0f}};
const GLfloat POLYGON_COLOR[4] = {0.5f, 0.5f, 0.1f, 1.0f};
const GLfloat POINT_COLOR[4] = {0.3f, 0.3f, 0.1f, 1.0f};

void curveControlVertices(GLenum mode, const GLfloat color[4]) {
    glColor4fv(color);
    glBegin(mode);
    for (const GLfloat* point : CURVE_POINTS) {
        glVertex3fv(point);
    }
    glEnd();
}

void bareBezierCurve(int detail) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glMap1f(GL_MAP1_VERTEX_3, 0.0f, 1.0f, 3, 4, &CURVE_POINTS[0][0]);
    glEnable(GL_MAP1_VERTEX_3);
    glMap1f(GL_MAP1_COLOR_4, 0.0f, 1.0f, 4, 4, &CURVE_COLORS[0][0]);
    glEnable(GL_MAP1_COLOR_4);
    glScalef(0.25f, 0.25f, 0.25f);
    glDisable(GL_LIGHTING);
    // Without the depth test the drawing order decides: the control polygon goes over the curve,
    // and the points over both.
    glDisable(GL_DEPTH_TEST);
    glMapGrid1f(detail, 0.0f, 1.0f);
    glEvalMesh1(GL_LINE, 0, detail);
    curveControlVertices(GL_LINE_STRIP, POLYGON_COLOR);
    curveControlVertices(GL_POINTS, POINT_COLOR);
    glPopAttrib();
    glPopMatrix();
}

// Colour cube

const GLint COLOR_CUBE_FACES[6][4][3] = {
    {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
    {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}},
    {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}, {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}},
};
// Each row holds a colour, a start and an end. The red stub runs from x = 1.1 to 1.5, which the
// centring shift turns into 0.6 to 1.0, just off the cube's face at 0.5.
const GLdouble STUBS[3][3][3] = {
    {{1.0, 0.0, 0.0}, {1.1, 0.0, 0.0}, {1.5, 0.0, 0.0}},
    {{0.0, 1.0, 0.0}, {0.0, 1.1, 0.0}, {0.0, 1.5, 0.0}},
    {{0.0, 0.0, 1.0}, {0.0, 0.0, 1.1}, {0.0, 0.0, 1.5}},
};

void bareColorCube(int) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glTranslated(-0.5, -0.5, -0.5);
    glDisable(GL_LIGHTING);
    // Each face lists its corners counterclockwise as seen from outside; reversing a list would
    // make that face disappear here.
    glEnable(GL_CULL_FACE);
    glBegin(GL_LINES);
    for (const auto& stub : STUBS) {
        glColor3dv(stub[0]);
        glVertex3dv(stub[1]);
        glVertex3dv(stub[2]);
    }
    glEnd();
    glBegin(GL_QUADS);
    for (const auto& face : COLOR_CUBE_FACES) {
        for (const GLint* corner : face) {
            // A corner's coordinates double as its colour: (1, 1, 0) is yellow.
            glColor3f(GLfloat(corner[0]), GLfloat(corner[1]), GLfloat(corner[2]));
            glVertex3iv(corner);
        }
    }
    glEnd();
    glPopAttrib();
    glPopMatrix();
}

// Finger

const double PHALANX_LENGTHS[3] = {3.0, 2.0, 1.5};
double barePhase = 0.0;

// Each round bends, draws a joint and a phalanx along z, then moves to the far end, so later
// phalanges inherit the earlier bends. gluCylinder leaves its ends open and the spheres close
// them, hence the extra one after the loop.
void barePhalanges(GLUquadric* quadric, const double angles[3], int detail) {
    glPushMatrix();
    // The lengths add up to 6.5, and 6.5 * 2 / 13 = 1: a straight finger measures one unit from
    // its first joint to its tip's centre.
    glScaled(2.0 / 13.0, 2.0 / 13.0, 2.0 / 13.0);
    for (int k = 0; k < 3; ++k) {
        glRotated(angles[k], 1.0, 0.0, 0.0);
        gluSphere(quadric, 1.0, detail, detail);
        gluCylinder(quadric, 1.0, 1.0, PHALANX_LENGTHS[k], detail, detail);
        glTranslated(0.0, 0.0, PHALANX_LENGTHS[k]);
    }
    gluSphere(quadric, 1.0, detail, detail);
    glPopMatrix();
}

void bareFinger(int detail) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    GLUquadric* quadric = gluNewQuadric();
    glScalef(1.5f, 1.5f, 1.5f);
    glRotated(90.0, 0.0, 1.0, 0.0);
    const double s1 = std::sin(barePhase);
    const double s2 = std::sin(barePhase - PI_VALUE / 2.0);
    // On the first call s1 = 0 and s2 = -1, which gives (-45, 15, 22.5) and (-75.5, 10, 0)
    // degrees. The second finger lags a quarter of a cycle behind.
    const double first[3] = {30.0 * s1 - 45.0, 5.0 * s1 + 15.0, 22.5 * s1 + 22.5};
    const double second[3] = {30.5 * s2 - 45.0, 5.0 * s2 + 15.0, 22.5 * s2 + 22.5};
    // Ten degrees in radians: 36 calls make a full cycle.
    barePhase += 10.0 / (180.0 / PI_VALUE);
    if (EDITION.cullsSphereAndFinger) {
        glEnable(GL_CULL_FACE);
    }
    glEnable(GL_NORMALIZE);
    glEnable(GL_AUTO_NORMAL);
    gluQuadricNormals(quadric, GLU_SMOOTH);
    gluQuadricOrientation(quadric, GLU_OUTSIDE);
    gluQuadricDrawStyle(quadric, GLU_FILL);
    barePhalanges(quadric, first, detail);
    glPushMatrix();
    // A joint is 2 * 2 / 13 = 0.31 wide, so 0.35 leaves a narrow gap, and the turn points the
    // second finger away from the first.
    glTranslated(0.35, 0.0, 0.0);
    glRotated(5.0, 0.0, 1.0, 0.0);
    barePhalanges(quadric, second, detail);
    glPopMatrix();
    gluDeleteQuadric(quadric);
    glPopAttrib();
    glPopMatrix();
}

// Quadric solids

GLUquadric* beginQuadric() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    GLUquadric* quadric = gluNewQuadric();
    gluQuadricNormals(quadric, GLU_SMOOTH);
    gluQuadricOrientation(quadric, GLU_OUTSIDE);
    gluQuadricDrawStyle(quadric, GLU_FILL);
    return quadric;
}

// Pops what beginQuadric pushed, or the same two pushes that bareSphere and bareOpenCylinder make
// themselves. Without them the stacks would underflow.
void endQuadric(GLUquadric* quadric) {
    gluDeleteQuadric(quadric);
    glPopAttrib();
    glPopMatrix();
}

void bareSphere(int detail) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glRotated(90.0, -1.0, 0.0, 0.0);
    GLUquadric* quadric = gluNewQuadric();
    gluQuadricNormals(quadric, GLU_SMOOTH);
    gluQuadricOrientation(quadric, GLU_OUTSIDE);
    gluQuadricDrawStyle(quadric, GLU_FILL);
    if (EDITION.cullsSphereAndFinger) {
        glEnable(GL_CULL_FACE);
    }
    gluSphere(quadric, 1.0, detail, detail);
    endQuadric(quadric);
}

void bareDisk(int detail) {
    GLUquadric* quadric = beginQuadric();
    gluDisk(quadric, 0.0, 1.0, detail, 1);
    endQuadric(quadric);
}

void bareOpenCylinder(double topRadius, int detail) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glRotated(90.0, -1.0, 0.0, 0.0);
    // The turn has brought z upright, so this shift centres the height of 1.5 on the origin. Made
    // before the turn, it would move the solid in depth instead.
    glTranslated(0.0, 0.0, -0.75);
    GLUquadric* quadric = gluNewQuadric();
    gluQuadricNormals(quadric, GLU_SMOOTH);
    gluQuadricOrientation(quadric, GLU_OUTSIDE);
    gluQuadricDrawStyle(quadric, GLU_FILL);
    gluCylinder(quadric, 1.0, topRadius, 1.5, detail, detail);
    endQuadric(quadric);
}

void bareCone(int detail) {
    bareOpenCylinder(0.2, detail);
}

void bareCylinder(int detail) {
    bareOpenCylinder(1.0, detail);
}

// Rectangle and cube

const GLint SQUARE[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

// The shift comes before the scale, so that 0 goes to x0 and 1 to x0 + (x1 - x0) = x1. No normal
// is sent: a lit rectangle uses the current one, turned by the caller's matrix.
void bareRectangle(GLdouble x0, GLdouble y0, GLdouble x1, GLdouble y1) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glTranslated(x0, y0, 0.0);
    glScaled(x1 - x0, y1 - y0, 1.0);
    glBegin(GL_QUADS);
    for (const GLint* vertex : SQUARE) {
        glVertex3iv(vertex);
    }
    glEnd();
    glPopAttrib();
    glPopMatrix();
}

void bareUnitRectangle(int) {
    bareRectangle(-0.5, -0.5, 0.5, 0.5);
}

// One step of a walk around the cube: shift and turn start from the previous face's frame, not
// from the cube's centre, so the order of the entries matters.
struct Face {
    GLdouble translation[3];
    GLdouble angle;
    GLdouble axis[3];
    GLfloat color[3];
};

// The walk visits the front at z = 0.5, the back at 0.5 - 1 = -0.5, then bottom, left, top and
// right. The last three share one step, as each turn swings the frame towards the next side. Local
// z ends up pointing outward on all six, which culling relies on.
const Face CUBE_FACES[6] = {
    {{0.0, 0.0, 0.5}, 0.0, {0.0, 0.0, 1.0}, {0.5f, 1.0f, 0.5f}},
    {{0.0, 0.0, -1.0}, 180.0, {0.0, 1.0, 0.0}, {0.0f, 0.5f, 0.0f}},
    {{0.0, -0.5, -0.5}, 90.0, {1.0, 0.0, 0.0}, {0.0f, 0.0f, 0.5f}},
    {{0.5, 0.0, -0.5}, 90.0, {0.0, 1.0, 0.0}, {0.5f, 0.0f, 0.0f}},
    {{0.5, 0.0, -0.5}, 90.0, {0.0, 1.0, 0.0}, {0.5f, 0.5f, 1.0f}},
    {{0.5, 0.0, -0.5}, 90.0, {0.0, 1.0, 0.0}, {1.0f, 0.5f, 0.5f}},
};

void bareCube(int) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glEnable(GL_CULL_FACE);
    if (!EDITION.litCube) {
        glDisable(GL_LIGHTING);
    }
    for (const Face& face : CUBE_FACES) {
        glTranslated(face.translation[0], face.translation[1], face.translation[2]);
        glRotated(face.angle, face.axis[0], face.axis[1], face.axis[2]);
        glColor3fv(face.color);
        // bareRectangle restores the matrix itself, so only the shifts and turns above add up.
        bareRectangle(-0.5, -0.5, 0.5, 0.5);
    }
    glPopAttrib();
    glPopMatrix();
}

// Moving plane

const GLfloat AXES[6][2][3] = {
    {{-1.5f, 0.0f, 0.0f}, {0.5f, 1.0f, 1.0f}}, {{1.5f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.5f}},
    {{0.0f, -1.5f, 0.0f}, {1.0f, 1.0f, 0.5f}}, {{0.0f, 1.5f, 0.0f}, {0.5f, 0.5f, 0.0f}},
    {{0.0f, 0.0f, 1.0f}, {0.5f, 0.0f, 0.5f}},  {{0.0f, 0.0f, -1.0f}, {1.0f, 0.5f, 1.0f}},
};
const GLfloat BLACK[3] = {0.0f, 0.0f, 0.0f};

// The axes and the small cube get a view loaded here, while the plane and its black normal follow
// the caller's view, so the plane moves against fixed axes.
void bareMovingPlane(int) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_LIGHTING);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0.0, 0.0, 5.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
    glRotatef(15.0f, 1.0f, 0.0f, 0.0f);
    glRotatef(-30.0f, 0.0f, 1.0f, 0.0f);
    glShadeModel(GL_SMOOTH);
    glBegin(GL_LINES);
    for (const auto& end : AXES) {
        glColor3fv(end[1]);
        glVertex3fv(end[0]);
    }
    glEnd();
    glScalef(0.25f, 0.25f, 0.25f);
    // bareCube leaves lighting as it finds it, so the edition that lights the cube needs it back
    // on here.
    if (EDITION.litCube) {
        glEnable(GL_LIGHTING);
    }
    bareCube(0);
    glPopMatrix();
    glDisable(GL_LIGHTING);
    glColor3fv(BLACK);
    glBegin(GL_LINES);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, 1.0f);
    glEnd();
    glEnable(GL_LIGHTING);
    bareRectangle(-0.75, -0.75, 0.75, 0.75);
    glPopAttrib();
}

struct BareEntry {
    const char* name;
    BareDraw draw;
};

const BareEntry BARE_OBJECTS[] = {
    {"Teapot", bareTeapot},
    {"BezierSurface", bareBezierSurface},
    {"NurbsSurface", bareNurbsSurface},
    {"BezierCurve", bareBezierCurve},
    {"ColorCube", bareColorCube},
    {"Dedo", bareFinger},
    {"Esfera", bareSphere},
    {"Disco", bareDisk},
    {"Cono", bareCone},
    {"Cilindro", bareCylinder},
    {"Rectangulo", bareUnitRectangle},
    {"Cubo", bareCube},
    {"Plano Movil", bareMovingPlane},
};

} // namespace

// Compares exact spelling, case included. frameBenchmark skips an object when it gets nullptr, but
// cpuOfBareTeapotFrame calls the result for "Teapot" unchecked, so that entry has to stay.
BareDraw bareDrawFor(const std::string& name) {
    for (const BareEntry& entry : BARE_OBJECTS) {
        if (name == entry.name) {
            return entry.draw;
        }
    }
    return nullptr;
}
