/*
 * Stands between the viewer and GL, GLU and GLUT so that tests can see which calls were made, in
 * what order and with which numbers. The wrappers follow the naming of the linker's --wrap option:
 * a call to a wrapped function lands in its __wrap_ version, which passes the name and arguments
 * to record and then forwards to the __real_ one, so drawing goes on as usual. The log and its
 * on-off switch live in one global object that the tests reset and read. The name table serves the
 * other side of the comparison, turning constants written as text into the numbers the wrappers
 * log.
 */
#include "overlays/gl_call_spy.h"

#include <GL/freeglut.h>
#include <GL/glu.h>
#include <map>

// Shared by every wrapper and by the tests. Calls pile up until the object is replaced, so a test
// assigns a fresh GlCallSpy and then sets recording before the calls it wants to examine.
GlCallSpy glCallSpy;
// The angle brackets keep this from equalling the name of a real function, so the mark can sit in
// the same list as the calls without being taken for one.
const char* const SWAP_MARK = "<swap>";

namespace {

// The one way into the log, for the wrappers and for recordSwap alike. The argument list is built
// by the caller before the switch is looked at, so arrays are read and copied even while recording
// is off.
void record(const char* name, std::vector<CallArgument> arguments) {
    // Lets a test leave out a stretch of work: checkFrameAgainstPanel turns recording off around
    // callGroups, so GL calls made while the panel's text is prepared do not mix with those of the
    // frame.
    if (glCallSpy.recording) {
        // Wrappers get here before they forward, so the log keeps the order in which calls were
        // entered, and the position of an entry is what the order checks in the tests rely on.
        glCallSpy.calls.push_back({name, std::move(arguments)});
    }
}

// Copies an array argument into a single CallArgument, because the caller may reuse or free its
// memory once the call returns. The pointer must have at least count readable values. A
// glVertex3iv call with 1, 2, 3 is logged as one argument holding three numbers, not as three
// arguments, and matches compares those sizes as well as the values.
template <typename T> CallArgument contents(const T* values, int count) {
    // The elements are converted to double, which holds every GLfloat and GLint exactly. A float
    // such as 0.1f keeps its float rounding, however, so a comparison with a decimal written in
    // text needs a tolerance.
    return CallArgument(values, values + count);
}

// Stands for an argument whose content is not logged, such as a quadric or an array of control
// points. It still fills its position, so the argument count and the places of the others stay
// right. The tests skip a position only when the listed side is empty; a listed number set against
// this one fails on size, one against none.
const CallArgument DATA = {};

// The # operator takes the name as written, while the second use expands to the constant: GL_CW
// gives the text "GL_CW" paired with its value 2304. Passing the name through a further macro
// first would expand it too early and turn the text into the number.
#define ENUMERANT(name)                                                                            \
    { #name, double(name) }
// Covers the constants the listed calls may spell out. A name absent from here is not understood
// by parseArgument and fails the test that meets it, so a new constant in the panel's text needs
// an entry. The table works from name to number only, since values repeat: GL_LINES and GL_TRUE
// are both 1, and GL_POINTS and GL_FALSE both 0.
const std::map<std::string, double> ENUMERANTS = {
    ENUMERANT(GL_PROJECTION),
    ENUMERANT(GL_MODELVIEW),
    ENUMERANT(GL_LIGHT0),
    ENUMERANT(GL_POSITION),
    ENUMERANT(GL_FRONT_AND_BACK),
    ENUMERANT(GL_FILL),
    ENUMERANT(GL_LINE),
    ENUMERANT(GL_POLYGON_OFFSET_FILL),
    ENUMERANT(GL_SMOOTH),
    ENUMERANT(GL_FLAT),
    ENUMERANT(GL_POINT_SMOOTH),
    ENUMERANT(GL_LINE_SMOOTH),
    ENUMERANT(GL_POLYGON_SMOOTH),
    ENUMERANT(GL_POINT_SMOOTH_HINT),
    ENUMERANT(GL_LINE_SMOOTH_HINT),
    ENUMERANT(GL_POLYGON_SMOOTH_HINT),
    ENUMERANT(GL_NICEST),
    ENUMERANT(GL_BLEND),
    ENUMERANT(GL_SRC_ALPHA),
    ENUMERANT(GL_ONE_MINUS_SRC_ALPHA),
    ENUMERANT(GL_SCISSOR_TEST),
    ENUMERANT(GL_COLOR_MATERIAL),
    ENUMERANT(GL_CW),
    ENUMERANT(GL_LIGHTING),
    ENUMERANT(GL_DEPTH_TEST),
    ENUMERANT(GL_CULL_FACE),
    ENUMERANT(GL_AUTO_NORMAL),
    ENUMERANT(GL_MAP1_VERTEX_3),
    ENUMERANT(GL_MAP1_COLOR_4),
    ENUMERANT(GL_MAP2_VERTEX_3),
    ENUMERANT(GL_LINE_STRIP),
    ENUMERANT(GL_LINE_LOOP),
    ENUMERANT(GL_LINES),
    ENUMERANT(GL_POINTS),
    ENUMERANT(GL_QUADS),
    ENUMERANT(GL_TRUE),
    ENUMERANT(GL_FALSE),
    ENUMERANT(GLU_SAMPLING_METHOD),
    ENUMERANT(GLU_DOMAIN_DISTANCE),
    ENUMERANT(GLU_U_STEP),
    ENUMERANT(GLU_V_STEP),
    ENUMERANT(GLU_CULLING),
    ENUMERANT(GLU_DISPLAY_MODE),
    ENUMERANT(GLU_FILL),
    ENUMERANT(GLU_OUTLINE_POLYGON),
    ENUMERANT(GLU_SMOOTH),
    ENUMERANT(GLU_FLAT),
    ENUMERANT(GLU_NONE),
    ENUMERANT(GLU_OUTSIDE),
    ENUMERANT(GLU_LINE),
};
#undef ENUMERANT

} // namespace

// Meant to be hooked in just before the buffers are swapped, as the panel test does through
// glutSpy.beforeSwap. The mark closes the frame that glClear opened: from glClear, glBegin, mark,
// glEnable, splitLog puts glBegin in the frame and glEnable outside it. Without the mark, calls
// made after the frame would be counted as part of it.
void recordSwap() {
    record(SWAP_MARK, {});
}

// Looks up the exact, case-sensitive spelling and reports through the return value whether it is
// known.
bool enumerantValue(const std::string& name, double& value) {
    const auto found = ENUMERANTS.find(name);
    if (found == ENUMERANTS.end()) {
        // Leaves value as it was, so the caller must test the result before using the number.
        return false;
    }
    // GL and GLU constants are small integers, which a double holds without rounding, so they can
    // share the number type of all other arguments.
    value = found->second;
    return true;
}

extern "C" {

// clang-format off
#define WRAP(ret, name, params, args, recorded)                                                    \
    ret __real_##name params;                                                                      \
    ret __wrap_##name params {                                                                     \
        record(#name, recorded);                                                                   \
        return __real_##name args;                                                                 \
    }
// clang-format on

WRAP(void, glClear, (GLbitfield m), (m), {{double(m)}})
WRAP(void, glViewport, (GLint x, GLint y, GLsizei w, GLsizei h), (x, y, w, h),
     (std::vector<CallArgument>{{double(x)}, {double(y)}, {double(w)}, {double(h)}}))
WRAP(void, glMatrixMode, (GLenum m), (m), {{double(m)}})
WRAP(void, glLoadIdentity, (), (), {})
WRAP(void, glPushMatrix, (), (), {})
WRAP(void, glPopMatrix, (), (), {})
WRAP(void, glFrustum, (GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f),
     (l, r, b, t, n, f), (std::vector<CallArgument>{{l}, {r}, {b}, {t}, {n}, {f}}))
WRAP(void, glOrtho, (GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f),
     (l, r, b, t, n, f), (std::vector<CallArgument>{{l}, {r}, {b}, {t}, {n}, {f}}))
WRAP(void, glLightfv, (GLenum l, GLenum p, const GLfloat* v), (l, p, v),
     (std::vector<CallArgument>{{double(l)}, {double(p)}, contents(v, 4)}))
WRAP(void, glRotatef, (GLfloat a, GLfloat x, GLfloat y, GLfloat z), (a, x, y, z),
     (std::vector<CallArgument>{{a}, {x}, {y}, {z}}))
WRAP(void, glRotated, (GLdouble a, GLdouble x, GLdouble y, GLdouble z), (a, x, y, z),
     (std::vector<CallArgument>{{a}, {x}, {y}, {z}}))
WRAP(void, glTranslated, (GLdouble x, GLdouble y, GLdouble z), (x, y, z),
     (std::vector<CallArgument>{{x}, {y}, {z}}))
WRAP(void, glScalef, (GLfloat x, GLfloat y, GLfloat z), (x, y, z),
     (std::vector<CallArgument>{{x}, {y}, {z}}))
WRAP(void, glScaled, (GLdouble x, GLdouble y, GLdouble z), (x, y, z),
     (std::vector<CallArgument>{{x}, {y}, {z}}))
WRAP(void, glPolygonMode, (GLenum f, GLenum m), (f, m),
     (std::vector<CallArgument>{{double(f)}, {double(m)}}))
WRAP(void, glPolygonOffset, (GLfloat f, GLfloat u), (f, u), (std::vector<CallArgument>{{f}, {u}}))
WRAP(void, glEnable, (GLenum c), (c), {{double(c)}})
WRAP(void, glDisable, (GLenum c), (c), {{double(c)}})
WRAP(void, glShadeModel, (GLenum m), (m), {{double(m)}})
WRAP(void, glHint, (GLenum t, GLenum m), (t, m),
     (std::vector<CallArgument>{{double(t)}, {double(m)}}))
WRAP(void, glBlendFunc, (GLenum s, GLenum d), (s, d),
     (std::vector<CallArgument>{{double(s)}, {double(d)}}))
WRAP(void, glDrawArrays, (GLenum m, GLint f, GLsizei n), (m, f, n),
     (std::vector<CallArgument>{{double(m)}, {double(f)}, {double(n)}}))
WRAP(void, glBindTexture, (GLenum t, GLuint n), (t, n),
     (std::vector<CallArgument>{{double(t)}, {double(n)}}))
WRAP(void, glDeleteTextures, (GLsizei n, const GLuint* names), (n, names), {{double(n)}})
WRAP(void, glTexSubImage2D,
     (GLenum t, GLint l, GLint x, GLint y, GLsizei w, GLsizei h, GLenum f, GLenum ty,
      const void* p),
     (t, l, x, y, w, h, f, ty, p),
     (std::vector<CallArgument>{{double(x)}, {double(y)}, {double(w)}, {double(h)}}))
WRAP(void, glScissor, (GLint x, GLint y, GLsizei w, GLsizei h), (x, y, w, h),
     (std::vector<CallArgument>{{double(x)}, {double(y)}, {double(w)}, {double(h)}}))
WRAP(void, glFrontFace, (GLenum m), (m), {{double(m)}})
WRAP(void, glColorMask, (GLboolean r, GLboolean g, GLboolean b, GLboolean a), (r, g, b, a),
     (std::vector<CallArgument>{{double(r)}, {double(g)}, {double(b)}, {double(a)}}))
WRAP(void, glColor4fv, (const GLfloat* v), (v), {contents(v, 4)})
WRAP(void, glColor3fv, (const GLfloat* v), (v), {contents(v, 3)})
WRAP(void, glColor3dv, (const GLdouble* v), (v), {contents(v, 3)})
WRAP(void, glColor3f, (GLfloat r, GLfloat g, GLfloat b), (r, g, b),
     (std::vector<CallArgument>{{r}, {g}, {b}}))
WRAP(void, glVertex3fv, (const GLfloat* v), (v), {contents(v, 3)})
WRAP(void, glVertex3dv, (const GLdouble* v), (v), {contents(v, 3)})
WRAP(void, glVertex3iv, (const GLint* v), (v), {contents(v, 3)})
WRAP(void, glBegin, (GLenum m), (m), {{double(m)}})
WRAP(void, glEnd, (), (), {})
WRAP(void, glMap1f, (GLenum t, GLfloat u1, GLfloat u2, GLint s, GLint o, const GLfloat* p),
     (t, u1, u2, s, o, p),
     (std::vector<CallArgument>{{double(t)}, {u1}, {u2}, {double(s)}, {double(o)}, DATA}))
WRAP(void, glMap2f,
     (GLenum t, GLfloat u1, GLfloat u2, GLint us, GLint uo, GLfloat v1, GLfloat v2, GLint vs,
      GLint vo, const GLfloat* p),
     (t, u1, u2, us, uo, v1, v2, vs, vo, p),
     (std::vector<CallArgument>{{double(t)},
                                {u1},
                                {u2},
                                {double(us)},
                                {double(uo)},
                                {v1},
                                {v2},
                                {double(vs)},
                                {double(vo)},
                                DATA}))
WRAP(void, glMapGrid1f, (GLint n, GLfloat u1, GLfloat u2), (n, u1, u2),
     (std::vector<CallArgument>{{double(n)}, {u1}, {u2}}))
WRAP(void, glMapGrid2f, (GLint un, GLfloat u1, GLfloat u2, GLint vn, GLfloat v1, GLfloat v2),
     (un, u1, u2, vn, v1, v2),
     (std::vector<CallArgument>{{double(un)}, {u1}, {u2}, {double(vn)}, {v1}, {v2}}))
WRAP(void, glEvalMesh1, (GLenum m, GLint i1, GLint i2), (m, i1, i2),
     (std::vector<CallArgument>{{double(m)}, {double(i1)}, {double(i2)}}))
WRAP(void, glEvalMesh2, (GLenum m, GLint i1, GLint i2, GLint j1, GLint j2), (m, i1, i2, j1, j2),
     (std::vector<CallArgument>{
         {double(m)}, {double(i1)}, {double(i2)}, {double(j1)}, {double(j2)}}))

WRAP(void, gluLookAt,
     (GLdouble ex, GLdouble ey, GLdouble ez, GLdouble cx, GLdouble cy, GLdouble cz, GLdouble ux,
      GLdouble uy, GLdouble uz),
     (ex, ey, ez, cx, cy, cz, ux, uy, uz),
     (std::vector<CallArgument>{{ex}, {ey}, {ez}, {cx}, {cy}, {cz}, {ux}, {uy}, {uz}}))
WRAP(GLUquadric*, gluNewQuadric, (), (), {})
WRAP(void, gluDeleteQuadric, (GLUquadric * q), (q), {DATA})
WRAP(void, gluQuadricNormals, (GLUquadric * q, GLenum n), (q, n),
     (std::vector<CallArgument>{DATA, {double(n)}}))
WRAP(void, gluQuadricOrientation, (GLUquadric * q, GLenum o), (q, o),
     (std::vector<CallArgument>{DATA, {double(o)}}))
WRAP(void, gluQuadricDrawStyle, (GLUquadric * q, GLenum s), (q, s),
     (std::vector<CallArgument>{DATA, {double(s)}}))
WRAP(void, gluSphere, (GLUquadric * q, GLdouble r, GLint sl, GLint st), (q, r, sl, st),
     (std::vector<CallArgument>{DATA, {r}, {double(sl)}, {double(st)}}))
WRAP(void, gluCylinder, (GLUquadric * q, GLdouble b, GLdouble t, GLdouble h, GLint sl, GLint st),
     (q, b, t, h, sl, st),
     (std::vector<CallArgument>{DATA, {b}, {t}, {h}, {double(sl)}, {double(st)}}))
WRAP(void, gluDisk, (GLUquadric * q, GLdouble i, GLdouble o, GLint sl, GLint lo), (q, i, o, sl, lo),
     (std::vector<CallArgument>{DATA, {i}, {o}, {double(sl)}, {double(lo)}}))
WRAP(GLUnurbs*, gluNewNurbsRenderer, (), (), {})
WRAP(void, gluDeleteNurbsRenderer, (GLUnurbs * n), (n), {DATA})
WRAP(void, gluNurbsProperty, (GLUnurbs * n, GLenum p, GLfloat v), (n, p, v),
     (std::vector<CallArgument>{DATA, {double(p)}, {v}}))
WRAP(void, gluBeginSurface, (GLUnurbs * n), (n), {DATA})
WRAP(void, gluEndSurface, (GLUnurbs * n), (n), {DATA})
WRAP(void, gluNurbsSurface,
     (GLUnurbs * n, GLint sk, GLfloat* sv, GLint tk, GLfloat* tv, GLint ss, GLint ts, GLfloat* c,
      GLint so, GLint to, GLenum t),
     (n, sk, sv, tk, tv, ss, ts, c, so, to, t),
     (std::vector<CallArgument>{DATA,
                                {double(sk)},
                                DATA,
                                {double(tk)},
                                DATA,
                                {double(ss)},
                                {double(ts)},
                                DATA,
                                {double(so)},
                                {double(to)},
                                {double(t)}}))

WRAP(void, glutSolidTeapot, (GLdouble s), (s), {{s}})
WRAP(void, glutWireTeapot, (GLdouble s), (s), {{s}})

#undef WRAP
}
