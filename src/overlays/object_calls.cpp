#include "overlays/object_calls.h"

#include "core/viewer_state.h"
#include "editions/edition.h"
#include "objects/catalogue.h"
#include "objects/object_parameters.h"
#include "objects/objects.h"

namespace {

const char* const SHORTENED = "/* ... */";

// The lines written so far, with the passes' shared steps.
struct Calls {
    CallLines lines;

    void add(const std::string& line) { lines.push_back(line); }
    void note(const std::string& text) { lines.push_back(comment(text)); }
    void fillPass() { note("fill pass"); }
    void linePass() {
        note("line pass");
        add(call("glDisable", "GL_LIGHTING"));
    }
    void lineColor() { add(call("glColor4fv", floatArray(LINE_COLOR, 4))); }
    // An object's own colour, given only while colour tracking lights it.
    void colorModeColor(const GLfloat color[4]) {
        if (viewer.colorMaterial) {
            add(call("glColor4fv", floatArray(color, 4)));
        }
    }
    void enable(const char* capability) { add(call("glEnable", capability)); }
    void disable(const char* capability) { add(call("glDisable", capability)); }
    // A glBegin block shortened after its first vertex.
    void block(const char* mode, const std::string& firstCall, const std::string& secondCall = "") {
        add(call("glBegin", mode));
        add(firstCall);
        if (!secondCall.empty()) {
            add(secondCall);
        }
        add(SHORTENED);
        add(call("glEnd"));
    }
};

int detail() {
    return viewer.detailLevel;
}

void teapot(Calls& c) {
    c.add(call("glFrontFace", "GL_CW"));
    if (viewer.filledFaces) {
        c.fillPass();
        c.enable("GL_LIGHTING");
        c.colorModeColor(TEAPOT_COLOR);
        c.add(call("glutSolidTeapot", TEAPOT_SIZE));
    }
    if (viewer.showLines) {
        c.linePass();
        c.lineColor();
        c.add(call("glutWireTeapot", TEAPOT_SIZE));
    }
}

void bezierCurve(Calls& c) {
    const std::string points = arrayShape("ctrl", {CURVE_ORDER, CURVE_POINT_STRIDE});
    c.add(call("glMap1f", "GL_MAP1_VERTEX_3", PARAMETER_START, PARAMETER_END, CURVE_POINT_STRIDE,
               CURVE_ORDER, points));
    c.enable("GL_MAP1_VERTEX_3");
    c.add(call("glMap1f", "GL_MAP1_COLOR_4", PARAMETER_START, PARAMETER_END, CURVE_COLOR_STRIDE,
               CURVE_ORDER, arrayShape("colors", {CURVE_ORDER, CURVE_COLOR_STRIDE})));
    c.enable("GL_MAP1_COLOR_4");
    c.add(call("glScalef", CURVE_SCALE, CURVE_SCALE, CURVE_SCALE));
    c.disable("GL_LIGHTING");
    c.disable("GL_DEPTH_TEST");
    c.add(call("glMapGrid1f", detail(), PARAMETER_START, PARAMETER_END));
    c.add(call("glEvalMesh1", "GL_LINE", 0, detail()));
    c.note("control polygon, then its points");
    const std::string firstPoint = call("glVertex3fv", floatArray(BEZIER_CURVE_POINTS[0], 3));
    c.add(call("glColor4fv", floatArray(CONTROL_POLYGON_COLOR, 4)));
    c.block("GL_LINE_STRIP", firstPoint);
    c.add(call("glColor4fv", floatArray(CONTROL_POINT_COLOR, 4)));
    c.block("GL_POINTS", firstPoint);
}

void bezierSurface(Calls& c) {
    c.add(call("glMap2f", "GL_MAP2_VERTEX_3", PARAMETER_START, PARAMETER_END, PATCH_POINT_STRIDE,
               PATCH_ORDER, PARAMETER_START, PARAMETER_END, PATCH_ROW_STRIDE, PATCH_ORDER,
               arrayShape("ctrl", {PATCH_ORDER, PATCH_ORDER, PATCH_POINT_STRIDE})));
    c.enable("GL_MAP2_VERTEX_3");
    c.add(call("glScalef", PATCH_SCALE, PATCH_SCALE, PATCH_SCALE));
    c.add(call("glMapGrid2f", detail(), PARAMETER_START, PARAMETER_END, detail(), PARAMETER_START,
               PARAMETER_END));
    if (viewer.filledFaces) {
        c.fillPass();
        c.colorModeColor(PATCH_COLOR);
        c.add(call("glFrontFace", "GL_CW"));
        c.enable("GL_AUTO_NORMAL");
        c.enable("GL_LIGHTING");
        c.add(call("glEvalMesh2", "GL_FILL", 0, detail(), 0, detail()));
    }
    if (viewer.showLines) {
        c.linePass();
        c.lineColor();
        c.add(call("glEvalMesh2", "GL_LINE", 0, detail(), 0, detail()));
        c.note("control net, then its points");
        c.add(call("glColor4fv", floatArray(CONTROL_POLYGON_COLOR, 4)));
        c.block("GL_LINE_STRIP", call("glVertex3fv", floatArray(BEZIER_SURFACE_POINTS[1][0], 3)));
    }
}

void nurbsTessellation(Calls& c) {
    const std::string knots = arrayShape("knots", {KNOT_COUNT});
    c.add(call("gluBeginSurface", "renderer"));
    c.add(call("gluNurbsSurface", "renderer", KNOT_COUNT, knots, KNOT_COUNT, knots, NURBS_S_STRIDE,
               NURBS_T_STRIDE, arrayShape("ctrl", {NURBS_NET_SIZE, NURBS_NET_SIZE, 3}),
               SURFACE_ORDER, SURFACE_ORDER, "GL_MAP2_VERTEX_3"));
    c.add(call("gluEndSurface", "renderer"));
}

void nurbsSurface(Calls& c) {
    c.add(call("glScalef", SURFACE_SCALE, SURFACE_SCALE, SURFACE_SCALE));
    c.add("GLUnurbs* renderer = " + call("gluNewNurbsRenderer"));
    c.add(call("gluNurbsProperty", "renderer", "GLU_SAMPLING_METHOD", "GLU_DOMAIN_DISTANCE"));
    c.add(call("gluNurbsProperty", "renderer", "GLU_U_STEP", detail()));
    c.add(call("gluNurbsProperty", "renderer", "GLU_V_STEP", detail()));
    c.add(call("gluNurbsProperty", "renderer", "GLU_CULLING", "GL_TRUE"));
    if (viewer.filledFaces) {
        c.fillPass();
        c.add(call("gluNurbsProperty", "renderer", "GLU_DISPLAY_MODE", "GLU_FILL"));
        c.enable("GL_LIGHTING");
        c.enable("GL_AUTO_NORMAL");
        c.colorModeColor(SURFACE_COLOR);
        nurbsTessellation(c);
    }
    if (viewer.showLines) {
        c.linePass();
        c.lineColor();
        c.add(call("gluNurbsProperty", "renderer", "GLU_DISPLAY_MODE", "GLU_OUTLINE_POLYGON"));
        nurbsTessellation(c);
    }
    c.add(call("gluDeleteNurbsRenderer", "renderer"));
}

void colorCube(Calls& c) {
    c.add(call("glTranslated", TO_CENTRE, TO_CENTRE, TO_CENTRE));
    c.disable("GL_LIGHTING");
    c.enable("GL_CULL_FACE");
    c.note("R, G and B stubs");
    c.block("GL_LINES", call("glColor3dv", doubleArray(AXIS_STUBS[0].color, 3)),
            call("glVertex3dv", doubleArray(AXIS_STUBS[0].from, 3)));
    // A corner's colour is its coordinates.
    auto corner = [&](const char* mode, const GLint vertex[3]) {
        c.block(mode, call("glColor3f", vertex[0], vertex[1], vertex[2]),
                call("glVertex3iv", intArray(vertex, 3)));
    };
    if (viewer.filledFaces) {
        corner("GL_QUADS", COLOR_CUBE_FACES[0][0]);
    } else if (viewer.showLines) {
        corner("GL_LINE_STRIP", EDGE_STRIP[0]);
        corner("GL_LINES", EDGE_LINES[0]);
    }
}

// drawRectangle maps the unit square onto its corners.
void rectangle(Calls& c, GLdouble x0, GLdouble y0, GLdouble x1, GLdouble y1) {
    c.add(call("glTranslated", x0, y0, 0));
    c.add(call("glScaled", x1 - x0, y1 - y0, 1));
    const std::string firstCorner = call("glVertex3iv", intArray(UNIT_SQUARE[0], 3));
    if (viewer.filledFaces) {
        c.block("GL_QUADS", firstCorner);
    }
    if (viewer.showLines) {
        c.linePass();
        c.lineColor();
        c.block("GL_LINE_LOOP", firstCorner);
    }
}

void unitRectangle(Calls& c) {
    rectangle(c, -HALF_SIDE, -HALF_SIDE, HALF_SIDE, HALF_SIDE);
}

void cube(Calls& c) {
    c.enable("GL_CULL_FACE");
    if (!EDITION.litCube) {
        c.disable("GL_LIGHTING");
    }
    for (int i = 0; i < CUBE_FACE_COUNT; ++i) {
        const CubeFace& face = CUBE_FACES[i];
        c.add(call("glTranslated", face.translation[0], face.translation[1], face.translation[2]));
        c.add(call("glRotated", face.angle, face.axis[0], face.axis[1], face.axis[2]));
        c.add(call("glColor3fv", floatArray(face.color, 3)));
        if (i == 0) {
            unitRectangle(c);
        } else {
            c.note("the rectangle again");
        }
    }
}

void quadricSolid(Calls& c, QuadricKind kind) {
    switch (kind) {
    case QUADRIC_CONE:
        c.add(call("gluCylinder", "quadric", QUADRIC_RADIUS, CONE_TOP_RADIUS, QUADRIC_HEIGHT,
                   detail(), detail()));
        break;
    case QUADRIC_SPHERE:
        c.add(call("gluSphere", "quadric", QUADRIC_RADIUS, detail(), detail()));
        break;
    case QUADRIC_CYLINDER:
        c.add(call("gluCylinder", "quadric", QUADRIC_RADIUS, QUADRIC_RADIUS, QUADRIC_HEIGHT,
                   detail(), detail()));
        break;
    case QUADRIC_DISK:
        c.add(call("gluDisk", "quadric", DISK_INNER_RADIUS, QUADRIC_RADIUS, detail(), DISK_LOOPS));
        break;
    }
}

const GLfloat* quadricColor(QuadricKind kind) {
    switch (kind) {
    case QUADRIC_CONE:
        return CONE_COLOR;
    case QUADRIC_SPHERE:
        return SPHERE_COLOR;
    case QUADRIC_CYLINDER:
        return CYLINDER_COLOR;
    case QUADRIC_DISK:
        break;
    }
    return nullptr;
}

const char* fillNormals() {
    return viewer.smoothShading ? "GLU_SMOOTH" : "GLU_FLAT";
}

void quadric(Calls& c, QuadricKind kind) {
    if (kind != QUADRIC_DISK) {
        c.add(call("glRotated", UPRIGHT_TURN_DEG, -1, 0, 0));
    }
    if (kind == QUADRIC_CONE || kind == QUADRIC_CYLINDER) {
        c.add(call("glTranslated", 0, 0, -QUADRIC_HEIGHT / 2.0));
    }
    c.add("GLUquadric* quadric = " + call("gluNewQuadric"));
    if (viewer.filledFaces) {
        c.fillPass();
        c.add(call("gluQuadricNormals", "quadric", fillNormals()));
        c.add(call("gluQuadricOrientation", "quadric", "GLU_OUTSIDE"));
        c.add(call("gluQuadricDrawStyle", "quadric", "GLU_FILL"));
        if (const GLfloat* color = quadricColor(kind)) {
            c.colorModeColor(color);
        }
        if (kind == QUADRIC_SPHERE && EDITION.cullsSphereAndFinger) {
            c.enable("GL_CULL_FACE");
        }
        quadricSolid(c, kind);
    }
    if (viewer.showLines) {
        c.linePass();
        c.lineColor();
        c.add(call("gluQuadricNormals", "quadric", "GLU_NONE"));
        c.add(call("gluQuadricDrawStyle", "quadric", "GLU_LINE"));
        quadricSolid(c, kind);
    }
    c.add(call("gluDeleteQuadric", "quadric"));
}

// The first finger joint by joint; of the second, where it stands and how its joints bend.
void fingers(Calls& c, const FingerPose& pose) {
    c.add(call("glScaled", FINGER_SCALE, FINGER_SCALE, FINGER_SCALE));
    const std::string joint = call("gluSphere", "quadric", JOINT_RADIUS, detail(), detail());
    for (int k = 0; k < JOINT_COUNT; ++k) {
        c.add(call("glRotated", pose.first[k], 1, 0, 0));
        c.add(joint);
        c.add(call("gluCylinder", "quadric", JOINT_RADIUS, JOINT_RADIUS, PHALANX_LENGTHS[k],
                   detail(), detail()));
        c.add(call("glTranslated", 0, 0, PHALANX_LENGTHS[k]));
    }
    c.add(joint);
    c.note("second finger");
    c.add(call("glTranslated", SECOND_FINGER_OFFSET, 0, 0));
    c.add(call("glRotated", SECOND_FINGER_TURN_DEG, 0, 1, 0));
    for (double angle : pose.second) {
        c.add(call("glRotated", angle, 1, 0, 0));
    }
}

void finger(Calls& c) {
    const FingerPose pose = fingerPoseDrawnLast();
    c.add("GLUquadric* quadric = " + call("gluNewQuadric"));
    c.add(call("glScalef", FINGER_OBJECT_SCALE, FINGER_OBJECT_SCALE, FINGER_OBJECT_SCALE));
    c.add(call("glRotated", FINGER_TURN_DEG, 0, 1, 0));
    if (viewer.filledFaces) {
        c.fillPass();
        c.colorModeColor(FINGER_COLOR);
        if (EDITION.cullsSphereAndFinger) {
            c.enable("GL_CULL_FACE");
        }
        c.add(call("gluQuadricNormals", "quadric", fillNormals()));
        c.add(call("gluQuadricDrawStyle", "quadric", "GLU_FILL"));
        fingers(c, pose);
    }
    if (viewer.showLines) {
        c.linePass();
        c.add(call("gluQuadricNormals", "quadric", "GLU_NONE"));
        c.add(call("gluQuadricDrawStyle", "quadric", "GLU_LINE"));
        c.lineColor();
        if (viewer.filledFaces) {
            c.note("both fingers again");
        } else {
            fingers(c, pose);
        }
    }
    c.add(call("gluDeleteQuadric", "quadric"));
}

void planeAgainstReference(Calls& c) {
    c.disable("GL_LIGHTING");
    c.add(call("glPushMatrix"));
    c.note("the fixed reference view");
    c.add(call("glLoadIdentity"));
    c.add(call("gluLookAt", REFERENCE_EYE[0], REFERENCE_EYE[1], REFERENCE_EYE[2],
               REFERENCE_TARGET[0], REFERENCE_TARGET[1], REFERENCE_TARGET[2], REFERENCE_UP[0],
               REFERENCE_UP[1], REFERENCE_UP[2]));
    c.add(call("glRotatef", REFERENCE_TILT, 1, 0, 0));
    c.add(call("glRotatef", REFERENCE_TURN, 0, 1, 0));
    c.note("axes, and the cube as Cubo draws it");
    c.add(call("glScalef", REFERENCE_CUBE_SCALE, REFERENCE_CUBE_SCALE, REFERENCE_CUBE_SCALE));
    c.add(call("glPopMatrix"));
    c.note("the plane, in the scene's view");
    c.enable("GL_LIGHTING");
    c.colorModeColor(PLANE_COLOR);
    rectangle(c, -PLANE_HALF_SIDE, -PLANE_HALF_SIDE, PLANE_HALF_SIDE, PLANE_HALF_SIDE);
}

void movingPlane(Calls& c) {
    if (viewer.showLines && !viewer.filledFaces) {
        c.note("hidden lines: faces into the depth buffer only");
        c.add(call("glColorMask", "GL_FALSE", "GL_FALSE", "GL_FALSE", "GL_TRUE"));
        c.add(call("glColorMask", "GL_TRUE", "GL_TRUE", "GL_TRUE", "GL_TRUE"));
        c.note("then the lines, those behind a face hidden");
    }
    planeAgainstReference(c);
}

struct ObjectCalls {
    void (*draw)();
    void (*list)(Calls&);
};

const ObjectCalls OBJECT_CALLS[] = {
    {drawTeapot, teapot},
    {drawBezierSurface, bezierSurface},
    {drawNurbsSurface, nurbsSurface},
    {drawBezierCurve, bezierCurve},
    {drawColorCube, colorCube},
    {drawFinger, finger},
    {drawSphere, [](Calls& c) { quadric(c, QUADRIC_SPHERE); }},
    {drawDisk, [](Calls& c) { quadric(c, QUADRIC_DISK); }},
    {drawCone, [](Calls& c) { quadric(c, QUADRIC_CONE); }},
    {drawCylinder, [](Calls& c) { quadric(c, QUADRIC_CYLINDER); }},
    {drawUnitRectangle, unitRectangle},
    {drawCube, cube},
    {drawMovingPlane, movingPlane},
};

} // namespace

CallLines objectCalls() {
    Calls calls;
    void (*draw)() = EDITION.catalogue[viewer.currentObject].draw;
    for (const ObjectCalls& entry : OBJECT_CALLS) {
        if (entry.draw == draw) {
            entry.list(calls);
        }
    }
    return calls.lines;
}
