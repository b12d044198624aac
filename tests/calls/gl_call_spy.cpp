/*
 * Records the GL, GLU and GLUT calls that the linked code makes, then lets them through, so the
 * picture is still drawn. It relies on the linker's --wrap option: a call to glEnable lands in
 * __wrap_glEnable, which appends the name and arguments to glCallSpy.calls and goes on to the
 * library's own function through __real_glEnable. A function is spied on only if it has a wrapper
 * here and is named to the linker. Arguments are kept as doubles, arrays by their contents and
 * objects by their address, so that calls can be compared after the frame.
 */
#include "calls/gl_call_spy.h"

#include <GL/freeglut.h>
#include <GL/glu.h>
#include <cstdint>
#include <map>
#include <type_traits>

// The wrappers only append to it, in the order of the calls, so recordings pile up until its user
// empties the list.
GlCallSpy glCallSpy;
// Angle brackets cannot occur in a C function's name, so neither mark can equal a name that a
// wrapper records.
const char* const SWAP_MARK = "<swap>";
const char* const REDISPLAY_MARK = "<redisplay>";

namespace {

// WRAP records before it calls the library, so a call stands ahead of any spied call made while it
// runs. The null last member says that the call made no object; only the two gluNew... wrappers
// below put a pointer there.
void record(const char* name, std::vector<SpiedArgument> arguments) {
    glCallSpy.calls.push_back({name, std::move(arguments), nullptr});
}

// A number as the library receives it: GLfloat, or anything else (which a double holds exactly).
SpiedArgument num(double value) {
    return {{value}, false};
}
// The flag tells that the value has been rounded to float. 0.1f is held here as about
// 0.10000000149, so a decimal from elsewhere has to be rounded to float before it can equal this
// one.
SpiedArgument flt(GLfloat value) {
    return {{value}, true};
}

// Copies the values at the time of the call, since the caller may change or free its array
// afterwards. It reads exactly `count` elements, so the count must not exceed what the array
// holds. The flag follows the element type: true for glVertex3fv, false for glVertex3dv and
// glVertex3iv.
template <typename T> SpiedArgument contents(const T* values, int count) {
    return {std::vector<double>(values, values + count), std::is_same_v<T, GLfloat>};
}

// Keeps which object was passed, not what it holds: the same pointer gives the same number, so a
// quadric's calls can be matched to each other. For glutStrokeString it is the text's address that
// is kept, not its letters. A double holds whole numbers exactly up to 2^53.
SpiedArgument address(const void* object) {
    return num(double(reinterpret_cast<std::uintptr_t>(object)));
}

// What GL reads of a light's or a material's parameter, of an evaluator's control points and of a
// NURBS surface's: as the library defines each call, not as the viewer's code says.
int parameterValues(GLenum pname) {
    switch (pname) {
    case GL_SHININESS:
    case GL_SPOT_EXPONENT:
    case GL_SPOT_CUTOFF:
    case GL_CONSTANT_ATTENUATION:
    case GL_LINEAR_ATTENUATION:
    case GL_QUADRATIC_ATTENUATION:
        return 1;
    case GL_SPOT_DIRECTION:
    case GL_COLOR_INDEXES:
        return 3;
    default:
        // Colours (RGBA) and GL_POSITION (x, y, z, w). A parameter with fewer values needs a case
        // of its own above, or contents() would read past the end of the caller's array.
        return 4;
    }
}

// The result is the `dimension` that grid() reads for each control point, so it must not exceed
// what the target really has. A target that is not listed counts as one value a point.
int pointValues(GLenum target) {
    switch (target) {
    case GL_MAP1_VERTEX_3:
    case GL_MAP2_VERTEX_3:
    case GL_MAP1_NORMAL:
    case GL_MAP2_NORMAL:
        return 3;
    case GL_MAP1_VERTEX_4:
    case GL_MAP2_VERTEX_4:
    case GL_MAP1_COLOR_4:
    case GL_MAP2_COLOR_4:
        return 4;
    default:
        return 1;
    }
}

// Flattens control points into a list without gaps, the outer index changing slowest, so that the
// same points laid out with other strides give the same values. Strides count GLfloats, not bytes
// or points. glMap1f passes a single outer row; glMap2f passes v as the outer direction,
// gluNurbsSurface its first one, s. A NURBS direction has as many points as knots less the order:
// 8 knots of order 4 give 4 points.
SpiedArgument grid(const GLfloat* points, int dimension, int outer, int outerStride, int inner,
                   int innerStride) {
    SpiedArgument values{{}, true};
    for (int i = 0; i < outer; ++i) {
        for (int j = 0; j < inner; ++j) {
            for (int k = 0; k < dimension; ++k) {
                // With 3 values a point, an outer stride of 12 and an inner one of 3, the point at
                // i = 1, j = 2 starts at 12 + 6 = 18. A 4 by 4 grid gives 48 values.
                values.values.push_back(points[i * outerStride + j * innerStride + k]);
            }
        }
    }
    return values;
}

// The # operator takes the name as written, before the preprocessor replaces it by its value, so
// the key is "GL_LIGHT0" and not a number. Passing the name through a further macro first would
// lose that.
#define ENUMERANT(name)                                                                            \
    { #name, double(name) }
// Looked up by name, because values are not unique: GL_POINTS and GL_FALSE are both 0, GL_LINES
// and GL_TRUE both 1. A recorded number alone therefore does not tell which name was meant.
const std::map<std::string, double> ENUMERANTS = {
    ENUMERANT(GL_PROJECTION),
    ENUMERANT(GL_MODELVIEW),
    ENUMERANT(GL_LIGHT0),
    ENUMERANT(GL_POSITION),
    ENUMERANT(GL_AMBIENT),
    ENUMERANT(GL_DIFFUSE),
    ENUMERANT(GL_SPECULAR),
    ENUMERANT(GL_SHININESS),
    ENUMERANT(GL_EMISSION),
    ENUMERANT(GL_AMBIENT_AND_DIFFUSE),
    ENUMERANT(GL_LIGHT_MODEL_TWO_SIDE),
    ENUMERANT(GL_LIGHT_MODEL_LOCAL_VIEWER),
    ENUMERANT(GL_FRONT),
    ENUMERANT(GL_BACK),
    ENUMERANT(GL_FRONT_AND_BACK),
    ENUMERANT(GL_FILL),
    ENUMERANT(GL_LINE),
    ENUMERANT(GL_POINT),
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
    ENUMERANT(GL_CCW),
    ENUMERANT(GL_LIGHTING),
    ENUMERANT(GL_DEPTH_TEST),
    ENUMERANT(GL_LEQUAL),
    ENUMERANT(GL_CULL_FACE),
    ENUMERANT(GL_NORMALIZE),
    ENUMERANT(GL_AUTO_NORMAL),
    ENUMERANT(GL_MAP1_VERTEX_3),
    ENUMERANT(GL_MAP1_COLOR_4),
    ENUMERANT(GL_MAP2_VERTEX_3),
    ENUMERANT(GL_POINTS),
    ENUMERANT(GL_LINES),
    ENUMERANT(GL_LINE_LOOP),
    ENUMERANT(GL_LINE_STRIP),
    ENUMERANT(GL_QUADS),
    ENUMERANT(GL_TRUE),
    ENUMERANT(GL_FALSE),
    ENUMERANT(GL_ALL_ATTRIB_BITS),
    ENUMERANT(GL_COLOR_BUFFER_BIT),
    ENUMERANT(GL_DEPTH_BUFFER_BIT),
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

// The name must match a key in full. A combination such as "GL_COLOR_BUFFER_BIT |
// GL_DEPTH_BUFFER_BIT" is not found as a whole; its parts have to be looked up one by one. When
// the name is unknown, `value` is left as it was.
bool enumerantValue(const std::string& name, double& value) {
    const auto found = ENUMERANTS.find(name);
    if (found == ENUMERANTS.end()) {
        return false;
    }
    // A double, as the recorded arguments are, so the two compare directly: GL_LIGHT0 gives 16384,
    // which is also what num() keeps of it.
    value = found->second;
    return true;
}

extern "C" {

// clang-format off
#define WRAP(ret, name, params, args, ...)                                                         \
    ret __real_##name params;                                                                      \
    ret __wrap_##name params {                                                                     \
        record(#name, std::vector<SpiedArgument>{__VA_ARGS__});                                    \
        return __real_##name args;                                                                 \
    }
// clang-format on

WRAP(void, glEnable, (GLenum c), (c), num(c))
WRAP(void, glDisable, (GLenum c), (c), num(c))
WRAP(void, glShadeModel, (GLenum m), (m), num(m))
WRAP(void, glHint, (GLenum t, GLenum m), (t, m), num(t), num(m))
WRAP(void, glFrontFace, (GLenum m), (m), num(m))
WRAP(void, glCullFace, (GLenum m), (m), num(m))
WRAP(void, glDepthFunc, (GLenum fn), (fn), num(fn))
WRAP(void, glPolygonMode, (GLenum fa, GLenum m), (fa, m), num(fa), num(m))
WRAP(void, glPolygonOffset, (GLfloat fa, GLfloat u), (fa, u), flt(fa), flt(u))
WRAP(void, glLineWidth, (GLfloat w), (w), flt(w))
WRAP(void, glPointSize, (GLfloat s), (s), flt(s))
WRAP(void, glBlendFunc, (GLenum s, GLenum d), (s, d), num(s), num(d))
WRAP(void, glClearColor, (GLclampf r, GLclampf g, GLclampf b, GLclampf a), (r, g, b, a), flt(r),
     flt(g), flt(b), flt(a))
WRAP(void, glScissor, (GLint x, GLint y, GLsizei w, GLsizei h), (x, y, w, h), num(x), num(y),
     num(w), num(h))
WRAP(void, glColorMask, (GLboolean r, GLboolean g, GLboolean b, GLboolean a), (r, g, b, a), num(r),
     num(g), num(b), num(a))
WRAP(void, glPushAttrib, (GLbitfield m), (m), num(m))
WRAP(void, glPopAttrib, (), ())
WRAP(void, glLightfv, (GLenum l, GLenum p, const GLfloat* v), (l, p, v), num(l), num(p),
     contents(v, parameterValues(p)))
WRAP(void, glLightModeli, (GLenum p, GLint v), (p, v), num(p), num(v))
WRAP(void, glMaterialfv, (GLenum fa, GLenum p, const GLfloat* v), (fa, p, v), num(fa), num(p),
     contents(v, parameterValues(p)))
WRAP(void, glMateriali, (GLenum fa, GLenum p, GLint v), (fa, p, v), num(fa), num(p), num(v))
WRAP(void, glColorMaterial, (GLenum fa, GLenum m), (fa, m), num(fa), num(m))
WRAP(void, glClear, (GLbitfield m), (m), num(m))
WRAP(void, glViewport, (GLint x, GLint y, GLsizei w, GLsizei h), (x, y, w, h), num(x), num(y),
     num(w), num(h))
WRAP(void, glMatrixMode, (GLenum m), (m), num(m))
WRAP(void, glLoadIdentity, (), ())
WRAP(void, glPushMatrix, (), ())
WRAP(void, glPopMatrix, (), ())
WRAP(void, glFrustum, (GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble ne, GLdouble fa),
     (l, r, b, t, ne, fa), num(l), num(r), num(b), num(t), num(ne), num(fa))
WRAP(void, glOrtho, (GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble ne, GLdouble fa),
     (l, r, b, t, ne, fa), num(l), num(r), num(b), num(t), num(ne), num(fa))
WRAP(void, glTranslated, (GLdouble x, GLdouble y, GLdouble z), (x, y, z), num(x), num(y), num(z))
WRAP(void, glRotated, (GLdouble a, GLdouble x, GLdouble y, GLdouble z), (a, x, y, z), num(a),
     num(x), num(y), num(z))
WRAP(void, glRotatef, (GLfloat a, GLfloat x, GLfloat y, GLfloat z), (a, x, y, z), flt(a), flt(x),
     flt(y), flt(z))
WRAP(void, glScaled, (GLdouble x, GLdouble y, GLdouble z), (x, y, z), num(x), num(y), num(z))
WRAP(void, glScalef, (GLfloat x, GLfloat y, GLfloat z), (x, y, z), flt(x), flt(y), flt(z))
WRAP(void, gluLookAt,
     (GLdouble ex, GLdouble ey, GLdouble ez, GLdouble cx, GLdouble cy, GLdouble cz, GLdouble ux,
      GLdouble uy, GLdouble uz),
     (ex, ey, ez, cx, cy, cz, ux, uy, uz), num(ex), num(ey), num(ez), num(cx), num(cy), num(cz),
     num(ux), num(uy), num(uz))
WRAP(void, glBegin, (GLenum m), (m), num(m))
WRAP(void, glEnd, (), ())
WRAP(void, glVertex3fv, (const GLfloat* v), (v), contents(v, 3))
WRAP(void, glVertex3dv, (const GLdouble* v), (v), contents(v, 3))
WRAP(void, glVertex3iv, (const GLint* v), (v), contents(v, 3))
WRAP(void, glColor3f, (GLfloat r, GLfloat g, GLfloat b), (r, g, b), flt(r), flt(g), flt(b))
WRAP(void, glColor3fv, (const GLfloat* v), (v), contents(v, 3))
WRAP(void, glColor3dv, (const GLdouble* v), (v), contents(v, 3))
WRAP(void, glColor4fv, (const GLfloat* v), (v), contents(v, 4))
WRAP(void, glNormal3fv, (const GLfloat* v), (v), contents(v, 3))
WRAP(void, glMap1f, (GLenum t, GLfloat u1, GLfloat u2, GLint s, GLint o, const GLfloat* p),
     (t, u1, u2, s, o, p), num(t), flt(u1), flt(u2), num(s), num(o),
     grid(p, pointValues(t), 1, 0, o, s))
WRAP(void, glMap2f,
     (GLenum t, GLfloat u1, GLfloat u2, GLint us, GLint uo, GLfloat v1, GLfloat v2, GLint vs,
      GLint vo, const GLfloat* p),
     (t, u1, u2, us, uo, v1, v2, vs, vo, p), num(t), flt(u1), flt(u2), num(us), num(uo), flt(v1),
     flt(v2), num(vs), num(vo), grid(p, pointValues(t), vo, vs, uo, us))
WRAP(void, glMapGrid1f, (GLint un, GLfloat u1, GLfloat u2), (un, u1, u2), num(un), flt(u1), flt(u2))
WRAP(void, glMapGrid2f, (GLint un, GLfloat u1, GLfloat u2, GLint vn, GLfloat v1, GLfloat v2),
     (un, u1, u2, vn, v1, v2), num(un), flt(u1), flt(u2), num(vn), flt(v1), flt(v2))
WRAP(void, glEvalMesh1, (GLenum m, GLint i1, GLint i2), (m, i1, i2), num(m), num(i1), num(i2))
WRAP(void, glEvalMesh2, (GLenum m, GLint i1, GLint i2, GLint j1, GLint j2), (m, i1, i2, j1, j2),
     num(m), num(i1), num(i2), num(j1), num(j2))
WRAP(void, gluDeleteQuadric, (GLUquadric * q), (q), address(q))
WRAP(void, gluQuadricNormals, (GLUquadric * q, GLenum no), (q, no), address(q), num(no))
WRAP(void, gluQuadricOrientation, (GLUquadric * q, GLenum o), (q, o), address(q), num(o))
WRAP(void, gluQuadricDrawStyle, (GLUquadric * q, GLenum s), (q, s), address(q), num(s))
WRAP(void, gluSphere, (GLUquadric * q, GLdouble r, GLint sl, GLint st), (q, r, sl, st), address(q),
     num(r), num(sl), num(st))
WRAP(void, gluCylinder, (GLUquadric * q, GLdouble b, GLdouble t, GLdouble h, GLint sl, GLint st),
     (q, b, t, h, sl, st), address(q), num(b), num(t), num(h), num(sl), num(st))
WRAP(void, gluDisk, (GLUquadric * q, GLdouble i, GLdouble o, GLint sl, GLint lo), (q, i, o, sl, lo),
     address(q), num(i), num(o), num(sl), num(lo))
WRAP(void, gluDeleteNurbsRenderer, (GLUnurbs * r), (r), address(r))
WRAP(void, gluNurbsProperty, (GLUnurbs * r, GLenum p, GLfloat v), (r, p, v), address(r), num(p),
     flt(v))
WRAP(void, gluBeginSurface, (GLUnurbs * r), (r), address(r))
WRAP(void, gluEndSurface, (GLUnurbs * r), (r), address(r))
WRAP(void, gluNurbsSurface,
     (GLUnurbs * r, GLint sk, GLfloat* sv, GLint tk, GLfloat* tv, GLint ss, GLint ts, GLfloat* c,
      GLint so, GLint to, GLenum t),
     (r, sk, sv, tk, tv, ss, ts, c, so, to, t), address(r), num(sk), contents(sv, sk), num(tk),
     contents(tv, tk), num(ss), num(ts), grid(c, pointValues(t), sk - so, ss, tk - to, ts), num(so),
     num(to), num(t))
WRAP(void, glutSolidTeapot, (GLdouble s), (s), num(s))
WRAP(void, glutWireTeapot, (GLdouble s), (s), num(s))

// The overlays' text and their texture.
WRAP(void, glutStrokeString, (void* font, const unsigned char* s), (font, s), address(s))
WRAP(void, glBindTexture, (GLenum t, GLuint na), (t, na), num(t), num(na))
WRAP(void, glDeleteTextures, (GLsizei c, const GLuint* names), (c, names), num(c))
WRAP(void, glTexSubImage2D,
     (GLenum t, GLint l, GLint x, GLint y, GLsizei w, GLsizei h, GLenum fo, GLenum ty,
      const void* p),
     (t, l, x, y, w, h, fo, ty, p), num(x), num(y), num(w), num(h))

// A made object is kept as what the call made.
GLUquadric* __real_gluNewQuadric();
// Written out by hand because WRAP records before the call, when the new object's address is not
// yet known. Here the library is called first. GLU returns null when memory runs out, and that is
// recorded and handed on unchanged.
GLUquadric* __wrap_gluNewQuadric() {
    GLUquadric* made = __real_gluNewQuadric();
    glCallSpy.calls.push_back({"gluNewQuadric", {}, made});
    return made;
}

// Only declared: under --wrap the linker binds this name to the library's gluNewNurbsRenderer.
GLUnurbs* __real_gluNewNurbsRenderer();
GLUnurbs* __wrap_gluNewNurbsRenderer() {
    GLUnurbs* made = __real_gluNewNurbsRenderer();
    // Later calls on the renderer carry this pointer as their first argument, in the form
    // address() gives it. Once a renderer is deleted, the library may hand out its address again,
    // so an address belongs to the latest call before it that made an object there.
    glCallSpy.calls.push_back({"gluNewNurbsRenderer", {}, made});
    return made;
}

#undef WRAP
}
