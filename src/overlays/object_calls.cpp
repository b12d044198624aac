/*
 * Writes the drawing of the current object as lines of C. objectCalls looks up the object's draw
 * function in OBJECT_CALLS and runs the list function beside it, which appends its lines in order
 * to one shared CallLines. Most list functions give the set-up first, then a fill pass if
 * viewer.filledFaces is set and a line pass if viewer.showLines is set. Numbers come from named
 * constants and the viewer's state, but the sequence of calls is written by hand and has to be
 * kept in step with the draw functions.
 */
#include "overlays/object_calls.h"

#include "core/viewer_state.h"
#include "editions/edition.h"
#include "objects/catalogue.h"
#include "objects/object_parameters.h"
#include "objects/objects.h"

namespace {

// Already a C comment, so it is pushed as a line without going through comment().
const char* const SHORTENED = "/* ... */";

void addNote(CallLines& c, const std::string& text) {
    c.push_back(comment(text));
}

void addFillPass(CallLines& c) {
    addNote(c, "fill pass");
}

// Lighting goes off so that the line colour shows as given. The colour is not added here because
// finger lists its quadric settings between the two.
void addLinePass(CallLines& c) {
    addNote(c, "line pass");
    c.push_back(call("glDisable", "GL_LIGHTING"));
}

void addLineColor(CallLines& c) {
    c.push_back(call("glColor4fv", floatArray(LINE_COLOR, 4)));
}

// An object's own colour, given only while colour tracking lights it.
void addColorModeColor(CallLines& c, const GLfloat color[4]) {
    // With tracking off, a lit object takes its materials and ignores the current colour, so the
    // line is left out.
    if (viewer.colorMaterial) {
        c.push_back(call("glColor4fv", floatArray(color, 4)));
    }
}

void addEnable(CallLines& c, const char* capability) {
    c.push_back(call("glEnable", capability));
}

void addDisable(CallLines& c, const char* capability) {
    c.push_back(call("glDisable", capability));
}

// A glBegin block shortened after its first vertex (and the colour given with it).
void addBlock(CallLines& c, const char* mode, const std::string& firstCall,
              const std::string& secondCall = "") {
    c.push_back(call("glBegin", mode));
    c.push_back(firstCall);
    // The default empty string means there is no second call; pushing it would leave a blank line
    // in the panel. A block is therefore four lines long, or five with a colour.
    if (!secondCall.empty()) {
        c.push_back(secondCall);
    }
    c.push_back(SHORTENED);
    c.push_back(call("glEnd"));
}

int detail() {
    return viewer.detailLevel;
}

// The winding is listed ahead of both passes because drawTeapot sets it once for the two of them.
void teapot(CallLines& c) {
    c.push_back(call("glFrontFace", "GL_CW"));
    if (viewer.filledFaces) {
        addFillPass(c);
        addEnable(c, "GL_LIGHTING");
        addColorModeColor(c, TEAPOT_COLOR);
        c.push_back(call("glutSolidTeapot", TEAPOT_SIZE));
    }
    if (viewer.showLines) {
        addLinePass(c);
        addLineColor(c);
        c.push_back(call("glutWireTeapot", TEAPOT_SIZE));
    }
}

void bezierCurve(CallLines& c) {
    // The shape gives the order first and the stride second, as the array is declared, while
    // glMap1f takes the stride before the order.
    const std::string points = arrayShape("ctrl", {CURVE_ORDER, CURVE_POINT_STRIDE});
    c.push_back(call("glMap1f", "GL_MAP1_VERTEX_3", PARAMETER_START, PARAMETER_END,
                     CURVE_POINT_STRIDE, CURVE_ORDER, points));
    addEnable(c, "GL_MAP1_VERTEX_3");
    c.push_back(call("glMap1f", "GL_MAP1_COLOR_4", PARAMETER_START, PARAMETER_END,
                     CURVE_COLOR_STRIDE, CURVE_ORDER,
                     arrayShape("colors", {CURVE_ORDER, CURVE_COLOR_STRIDE})));
    addEnable(c, "GL_MAP1_COLOR_4");
    c.push_back(call("glScalef", CURVE_SCALE, CURVE_SCALE, CURVE_SCALE));
    // Without lighting, the colours evaluated from GL_MAP1_COLOR_4 show directly. Without the
    // depth test, later drawing covers earlier, so the control polygon lies over the curve and the
    // points over both.
    addDisable(c, "GL_LIGHTING");
    addDisable(c, "GL_DEPTH_TEST");
    // The grid and the mesh have to use the same count for the mesh to span the whole parameter
    // range: a detail of 10 gives 10 segments through 11 points, numbered 0 to 10.
    c.push_back(call("glMapGrid1f", detail(), PARAMETER_START, PARAMETER_END));
    c.push_back(call("glEvalMesh1", "GL_LINE", 0, detail()));
    addNote(c, "control polygon, then its points");
    const std::string firstPoint = call("glVertex3fv", floatArray(BEZIER_CURVE_POINTS[0], 3));
    c.push_back(call("glColor4fv", floatArray(CONTROL_POLYGON_COLOR, 4)));
    addBlock(c, "GL_LINE_STRIP", firstPoint);
    c.push_back(call("glColor4fv", floatArray(CONTROL_POINT_COLOR, 4)));
    addBlock(c, "GL_POINTS", firstPoint);
}

void bezierSurface(CallLines& c) {
    // The first stride steps between neighbouring control points and the second between rows, both
    // counted in floats, so they have to agree with the shape written for ctrl.
    c.push_back(call("glMap2f", "GL_MAP2_VERTEX_3", PARAMETER_START, PARAMETER_END,
                     PATCH_POINT_STRIDE, PATCH_ORDER, PARAMETER_START, PARAMETER_END,
                     PATCH_ROW_STRIDE, PATCH_ORDER,
                     arrayShape("ctrl", {PATCH_ORDER, PATCH_ORDER, PATCH_POINT_STRIDE})));
    addEnable(c, "GL_MAP2_VERTEX_3");
    c.push_back(call("glScalef", PATCH_SCALE, PATCH_SCALE, PATCH_SCALE));
    c.push_back(call("glMapGrid2f", detail(), PARAMETER_START, PARAMETER_END, detail(),
                     PARAMETER_START, PARAMETER_END));
    if (viewer.filledFaces) {
        addFillPass(c);
        addColorModeColor(c, PATCH_COLOR);
        c.push_back(call("glFrontFace", "GL_CW"));
        // No normal map is listed, so GL has to derive the normals from the vertex map for the
        // lighting to work.
        addEnable(c, "GL_AUTO_NORMAL");
        addEnable(c, "GL_LIGHTING");
        // The ranges 0 to detail() match the grid set above in both directions, so the mesh covers
        // the whole patch.
        c.push_back(call("glEvalMesh2", "GL_FILL", 0, detail(), 0, detail()));
    }
    if (viewer.showLines) {
        addLinePass(c);
        addLineColor(c);
        c.push_back(call("glEvalMesh2", "GL_LINE", 0, detail(), 0, detail()));
        addNote(c, "control net, then its points");
        c.push_back(call("glColor4fv", floatArray(CONTROL_POLYGON_COLOR, 4)));
        addBlock(c, "GL_LINE_STRIP",
                 call("glVertex3fv", floatArray(BEZIER_SURFACE_POINTS[1][0], 3)));
    }
}

// Used by both passes, which differ in display mode and state but not in the surface itself. The
// same knots serve both directions, and GLU requires the knot count to equal the control points in
// a direction plus the order, so these constants can only change together.
void nurbsTessellation(CallLines& c) {
    const std::string knots = arrayShape("knots", {KNOT_COUNT});
    c.push_back(call("gluBeginSurface", "renderer"));
    c.push_back(call("gluNurbsSurface", "renderer", KNOT_COUNT, knots, KNOT_COUNT, knots,
                     NURBS_S_STRIDE, NURBS_T_STRIDE,
                     arrayShape("ctrl", {NURBS_NET_SIZE, NURBS_NET_SIZE, NURBS_T_STRIDE}),
                     SURFACE_ORDER, SURFACE_ORDER, "GL_MAP2_VERTEX_3"));
    c.push_back(call("gluEndSurface", "renderer"));
}

void nurbsSurface(CallLines& c) {
    c.push_back(call("glScalef", SURFACE_SCALE, SURFACE_SCALE, SURFACE_SCALE));
    // call() supplies the closing semicolon, so this becomes a full declaration, and the word
    // "renderer" in the later lines names its variable.
    c.push_back("GLUnurbs* renderer = " + call("gluNewNurbsRenderer"));
    // With domain distance sampling the two step properties count samples per unit of the u and v
    // parameters, so the detail level can be passed to them unchanged.
    c.push_back(call("gluNurbsProperty", "renderer", "GLU_SAMPLING_METHOD", "GLU_DOMAIN_DISTANCE"));
    c.push_back(call("gluNurbsProperty", "renderer", "GLU_U_STEP", detail()));
    c.push_back(call("gluNurbsProperty", "renderer", "GLU_V_STEP", detail()));
    c.push_back(call("gluNurbsProperty", "renderer", "GLU_CULLING", "GL_TRUE"));
    if (viewer.filledFaces) {
        addFillPass(c);
        c.push_back(call("gluNurbsProperty", "renderer", "GLU_DISPLAY_MODE", "GLU_FILL"));
        addEnable(c, "GL_LIGHTING");
        addEnable(c, "GL_AUTO_NORMAL");
        addColorModeColor(c, SURFACE_COLOR);
        nurbsTessellation(c);
    }
    if (viewer.showLines) {
        addLinePass(c);
        addLineColor(c);
        c.push_back(
            call("gluNurbsProperty", "renderer", "GLU_DISPLAY_MODE", "GLU_OUTLINE_POLYGON"));
        nurbsTessellation(c);
    }
    c.push_back(call("gluDeleteNurbsRenderer", "renderer"));
}

// A colour cube's block: each corner is coloured with its own coordinates.
void addCornerBlock(CallLines& c, const char* mode, const GLint corner[3]) {
    // The colour goes first because a vertex takes the colour current when it is given. Corner {1,
    // 0, 1} is written as glColor3f(1, 0, 1); and then glVertex3iv((GLint[]){1, 0, 1});.
    addBlock(c, mode, call("glColor3f", corner[0], corner[1], corner[2]),
             call("glVertex3iv", intArray(corner, 3)));
}

void colorCube(CallLines& c) {
    c.push_back(call("glTranslated", TO_CENTRE, TO_CENTRE, TO_CENTRE));
    addDisable(c, "GL_LIGHTING");
    addEnable(c, "GL_CULL_FACE");
    addNote(c, "R, G and B stubs");
    addBlock(c, "GL_LINES", call("glColor3dv", doubleArray(AXIS_STUBS[0].color, 3)),
             call("glVertex3dv", doubleArray(AXIS_STUBS[0].from, 3)));
    // The edges are listed only when the faces are off: with both switches on just the quads
    // appear, and with both off just the stubs.
    if (viewer.filledFaces) {
        addCornerBlock(c, "GL_QUADS", COLOR_CUBE_FACES[0][0]);
    } else if (viewer.showLines) {
        addCornerBlock(c, "GL_LINE_STRIP", EDGE_STRIP[0]);
        addCornerBlock(c, "GL_LINES", EDGE_LINES[0]);
    }
}

// drawRectangle maps the unit square onto its corners.
void rectangle(CallLines& c, GLdouble x0, GLdouble y0, GLdouble x1, GLdouble y1) {
    // GL applies the later call to the vertices first, so the square is scaled about the origin
    // and then moved. With x0 = -2 and x1 = 3 the scale is 5, and the unit corner x = 1 lands on 5
    // - 2 = 3, which is x1.
    c.push_back(call("glTranslated", x0, y0, 0));
    c.push_back(call("glScaled", x1 - x0, y1 - y0, 1));
    const std::string firstCorner = call("glVertex3iv", intArray(UNIT_SQUARE[0], 3));
    if (viewer.filledFaces) {
        addBlock(c, "GL_QUADS", firstCorner);
    }
    if (viewer.showLines) {
        addLinePass(c);
        addLineColor(c);
        addBlock(c, "GL_LINE_LOOP", firstCorner);
    }
}

void unitRectangle(CallLines& c) {
    rectangle(c, -HALF_SIDE, -HALF_SIDE, HALF_SIDE, HALF_SIDE);
}

void cube(CallLines& c) {
    addEnable(c, "GL_CULL_FACE");
    if (!EDITION.litCube) {
        addDisable(c, "GL_LIGHTING");
    }
    for (int i = 0; i < CUBE_FACE_COUNT; ++i) {
        const CubeFace& face = CUBE_FACES[i];
        // Each face needs its own move in the list, since it starts from the previous face's
        // matrix: z goes to 0.5 for the first, and the second's -1 takes it to -0.5.
        c.push_back(
            call("glTranslated", face.translation[0], face.translation[1], face.translation[2]));
        c.push_back(call("glRotated", face.angle, face.axis[0], face.axis[1], face.axis[2]));
        c.push_back(call("glColor3fv", floatArray(face.color, 3)));
        // The rectangle's calls are the same for each face, so they are spelled out once and a
        // note stands for the rest.
        if (i == 0) {
            unitRectangle(c);
        } else {
            addNote(c, "the rectangle again");
        }
    }
}

// Follows drawSolid case by case and serves both passes. Where detail() appears twice it gives the
// slices and the stacks; the disk uses it for slices only and takes its ring count from
// DISK_LOOPS.
void quadricSolid(CallLines& c, QuadricKind kind) {
    switch (kind) {
    case QUADRIC_CONE:
        c.push_back(call("gluCylinder", "quadric", QUADRIC_RADIUS, CONE_TOP_RADIUS, QUADRIC_HEIGHT,
                         detail(), detail()));
        break;
    case QUADRIC_SPHERE:
        c.push_back(call("gluSphere", "quadric", QUADRIC_RADIUS, detail(), detail()));
        break;
    case QUADRIC_CYLINDER:
        c.push_back(call("gluCylinder", "quadric", QUADRIC_RADIUS, QUADRIC_RADIUS, QUADRIC_HEIGHT,
                         detail(), detail()));
        break;
    case QUADRIC_DISK:
        c.push_back(
            call("gluDisk", "quadric", DISK_INNER_RADIUS, QUADRIC_RADIUS, detail(), DISK_LOOPS));
        break;
    }
}

// A null result means that the solid has no colour of its own; quadric tests for it and then lists
// no colour line.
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

// Lists what drawQuadric does, in the same order: placement, creation of the quadric, the passes,
// deletion. The attribute and matrix pushes and pops around them are not listed.
void quadric(CallLines& c, QuadricKind kind) {
    if (kind != QUADRIC_DISK) {
        c.push_back(call("glRotated", UPRIGHT_TURN_DEG, -1, 0, 0));
    }
    // gluCylinder builds from z = 0 up to the height, so moving back by half centres the solid: a
    // height of 2 would then span -1 to 1. The move follows the turn and so runs along the solid's
    // own axis.
    if (kind == QUADRIC_CONE || kind == QUADRIC_CYLINDER) {
        c.push_back(call("glTranslated", 0, 0, -QUADRIC_HEIGHT / 2.0));
    }
    c.push_back("GLUquadric* quadric = " + call("gluNewQuadric"));
    if (viewer.filledFaces) {
        addFillPass(c);
        c.push_back(call("gluQuadricNormals", "quadric", fillNormals()));
        c.push_back(call("gluQuadricOrientation", "quadric", "GLU_OUTSIDE"));
        c.push_back(call("gluQuadricDrawStyle", "quadric", "GLU_FILL"));
        if (const GLfloat* color = quadricColor(kind)) {
            addColorModeColor(c, color);
        }
        if (kind == QUADRIC_SPHERE && EDITION.cullsSphereAndFinger) {
            addEnable(c, "GL_CULL_FACE");
        }
        quadricSolid(c, kind);
    }
    if (viewer.showLines) {
        addLinePass(c);
        addLineColor(c);
        // Normals and draw style are settings of the quadric object that last until changed, so
        // the line pass has to replace those of the fill pass.
        c.push_back(call("gluQuadricNormals", "quadric", "GLU_NONE"));
        c.push_back(call("gluQuadricDrawStyle", "quadric", "GLU_LINE"));
        quadricSolid(c, kind);
    }
    c.push_back(call("gluDeleteQuadric", "quadric"));
}

// The first finger joint by joint; of the second, where it stands and how its joints bend.
void fingers(CallLines& c, const FingerPose& pose) {
    c.push_back(call("glScaled", FINGER_SCALE, FINGER_SCALE, FINGER_SCALE));
    const std::string joint = call("gluSphere", "quadric", JOINT_RADIUS, detail(), detail());
    // Each turn adds 4 lines: bend, joint ball, phalanx, move to its far end. The matrix is not
    // reset in between, so a bend carries along everything after it. Three joints would give 3 * 4
    // + 1 = 13 lines with the closing ball.
    for (int k = 0; k < JOINT_COUNT; ++k) {
        c.push_back(call("glRotated", pose.first[k], 1, 0, 0));
        c.push_back(joint);
        c.push_back(call("gluCylinder", "quadric", JOINT_RADIUS, JOINT_RADIUS, PHALANX_LENGTHS[k],
                         detail(), detail()));
        c.push_back(call("glTranslated", 0, 0, PHALANX_LENGTHS[k]));
    }
    // The last move has reached the tip of the last phalanx, and this ball closes it.
    c.push_back(joint);
    addNote(c, "second finger");
    c.push_back(call("glTranslated", SECOND_FINGER_OFFSET, 0, 0));
    c.push_back(call("glRotated", SECOND_FINGER_TURN_DEG, 0, 1, 0));
    for (double angle : pose.second) {
        c.push_back(call("glRotated", angle, 1, 0, 0));
    }
}

void finger(CallLines& c) {
    // Read once, so that the angles are the same whichever pass lists them.
    const FingerPose pose = fingerPoseToDraw();
    c.push_back("GLUquadric* quadric = " + call("gluNewQuadric"));
    c.push_back(call("glScalef", FINGER_OBJECT_SCALE, FINGER_OBJECT_SCALE, FINGER_OBJECT_SCALE));
    c.push_back(call("glRotated", FINGER_TURN_DEG, 0, 1, 0));
    if (viewer.filledFaces) {
        addFillPass(c);
        addColorModeColor(c, FINGER_COLOR);
        if (EDITION.cullsSphereAndFinger) {
            addEnable(c, "GL_CULL_FACE");
        }
        c.push_back(call("gluQuadricNormals", "quadric", fillNormals()));
        c.push_back(call("gluQuadricDrawStyle", "quadric", "GLU_FILL"));
        fingers(c, pose);
    }
    if (viewer.showLines) {
        addLinePass(c);
        c.push_back(call("gluQuadricNormals", "quadric", "GLU_NONE"));
        c.push_back(call("gluQuadricDrawStyle", "quadric", "GLU_LINE"));
        addLineColor(c);
        // The joints are spelled out once: a note is enough if the fill pass has listed them, but
        // with the faces off this is the first place they appear.
        if (viewer.filledFaces) {
            addNote(c, "both fingers again");
        } else {
            fingers(c, pose);
        }
    }
    c.push_back(call("gluDeleteQuadric", "quadric"));
}

void planeAgainstReference(CallLines& c) {
    addDisable(c, "GL_LIGHTING");
    // The push keeps the scene's view while glLoadIdentity and the fixed look-at replace it, so
    // the viewer's camera has no effect on the reference part. The pop brings the scene's view
    // back for the plane.
    c.push_back(call("glPushMatrix"));
    addNote(c, "the fixed reference view");
    c.push_back(call("glLoadIdentity"));
    c.push_back(call("gluLookAt", REFERENCE_EYE[0], REFERENCE_EYE[1], REFERENCE_EYE[2],
                     REFERENCE_TARGET[0], REFERENCE_TARGET[1], REFERENCE_TARGET[2], REFERENCE_UP[0],
                     REFERENCE_UP[1], REFERENCE_UP[2]));
    c.push_back(call("glRotatef", REFERENCE_TILT, 1, 0, 0));
    c.push_back(call("glRotatef", REFERENCE_TURN, 0, 1, 0));
    addNote(c, "axes, and the cube as Cubo draws it");
    c.push_back(call("glScalef", REFERENCE_CUBE_SCALE, REFERENCE_CUBE_SCALE, REFERENCE_CUBE_SCALE));
    c.push_back(call("glPopMatrix"));
    addNote(c, "the plane, in the scene's view");
    // Undoes the glDisable at the top, which would otherwise leave the plane unlit as well.
    addEnable(c, "GL_LIGHTING");
    addColorModeColor(c, PLANE_COLOR);
    rectangle(c, -PLANE_HALF_SIDE, -PLANE_HALF_SIDE, PLANE_HALF_SIDE, PLANE_HALF_SIDE);
}

void movingPlane(CallLines& c) {
    if (viewer.showLines && !viewer.filledFaces) {
        addNote(c, "hidden lines: faces into the depth buffer only");
        // With red, green and blue masked off, drawing still fills the depth buffer, so lines
        // drawn afterwards behind a face fail the depth test. The second mask lets colour through
        // again before the calls that follow.
        c.push_back(call("glColorMask", "GL_FALSE", "GL_FALSE", "GL_FALSE", "GL_TRUE"));
        c.push_back(call("glColorMask", "GL_TRUE", "GL_TRUE", "GL_TRUE", "GL_TRUE"));
        addNote(c, "then the lines, those behind a face hidden");
    }
    planeAgainstReference(c);
}

// Pairs a draw function with the function that lists its calls. The draw pointer serves only as a
// key to compare and is not called here.
struct ObjectCalls {
    void (*draw)();
    void (*list)(CallLines&);
};

// An object that the catalogue can offer needs a row here, or its group in the panel has a heading
// and no calls. The quadrics use lambdas to fix the kind; they capture nothing, which lets them
// convert to plain function pointers.
const ObjectCalls OBJECT_CALLS[] = {
    {drawTeapot, teapot},
    {drawBezierSurface, bezierSurface},
    {drawNurbsSurface, nurbsSurface},
    {drawBezierCurve, bezierCurve},
    {drawColorCube, colorCube},
    {drawFinger, finger},
    {drawSphere, [](CallLines& c) { quadric(c, QUADRIC_SPHERE); }},
    {drawDisk, [](CallLines& c) { quadric(c, QUADRIC_DISK); }},
    {drawCone, [](CallLines& c) { quadric(c, QUADRIC_CONE); }},
    {drawCylinder, [](CallLines& c) { quadric(c, QUADRIC_CYLINDER); }},
    {drawUnitRectangle, unitRectangle},
    {drawCube, cube},
    {drawMovingPlane, movingPlane},
};

} // namespace

CallLines objectCalls() {
    CallLines calls;
    void (*draw)() = EDITION.catalogue[viewer.currentObject].draw;
    // Matching by draw function instead of by index leaves the rows free to stand in another order
    // than the catalogue. The loop does not stop at a match, so a draw function entered twice
    // would be listed twice; with no match the result is empty.
    for (const ObjectCalls& entry : OBJECT_CALLS) {
        if (entry.draw == draw) {
            entry.list(calls);
        }
    }
    return calls;
}
