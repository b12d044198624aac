/*
 * Makes GL, GLU and GLUT calls for the caller and, while recordingCalls says so, puts a copy of
 * the call into the record. A wrapper in namespace recorded calls the global function first, then
 * turns its arguments into Argument values with the small builders and hands them to record or
 * recordMade, which pass a Call and its Setting to recordCall. The Setting matters outside frames
 * and sections, where it decides which earlier call is replaced. Arrays are copied at the time of
 * the call; large arrays and GLU objects are named by the record, so building their arguments can
 * change it.
 */
#include "calls/recorded_gl.h"

#include "calls/call_record.h"

#include <utility>

namespace {

// The pieces of state the calls outside a frame set; see Setting.
constexpr Setting CAPABILITY = {"capability", 1};
constexpr Setting WHOLE = {"", 0}; // the function alone says which piece: glShadeModel
// The target selects the piece and the mode is its value, so hints for points and for lines are
// kept side by side.
constexpr Setting HINT = {"hint", 1};
// The face selects. GL_FRONT and GL_FRONT_AND_BACK count as different pieces, though they overlap;
// replay still ends in the right state because the later call stands later in the record.
constexpr Setting POLYGON_MODE = {"polygon mode", 1};
// A light's number and the parameter together: the diffuse colour of one light replaces neither
// its position nor another light's colour.
constexpr Setting LIGHT = {"light", 2};
constexpr Setting LIGHT_MODEL = {"light model", 1};
// Face and parameter, shared by glMaterialfv and glMateriali, so either replaces the other's call
// for the same pair.
constexpr Setting MATERIAL = {"material", 2};

// One double holds any scalar argument exactly, be it a 32-bit integer, a float or a double; the
// kind tells argumentText which type to turn it back into.
Argument scalar(ArgumentKind kind, double value) {
    Argument argument;
    argument.kind = kind;
    argument.value = value;
    return argument;
}
Argument integer(GLint value) {
    return scalar(ArgumentKind::INTEGER, value);
}
// Kept apart from precise so that the value is narrowed to float again when written: 0.1f then
// reads "0.1" and not the long digits of its double.
Argument real(GLfloat value) {
    return scalar(ArgumentKind::FLOAT, value);
}
Argument precise(GLdouble value) {
    return scalar(ArgumentKind::DOUBLE, value);
}
Argument enumerant(GLenum value) {
    return scalar(ArgumentKind::ENUMERANT, value);
}
Argument boolean(GLboolean value) {
    return scalar(ArgumentKind::BOOLEAN, value);
}
// Not an enumerant, because the numbers of glBegin's modes have a table of their own in the names.
Argument primitive(GLenum mode) {
    return scalar(ArgumentKind::PRIMITIVE, mode);
}
Argument mask(GLbitfield bits) {
    return scalar(ArgumentKind::MASK, bits);
}

// Copies `count` values at once, so the caller may change or free its array after the call. The
// pointer must have that many values to read; the shape starts out flat and namedFloats may
// replace it.
template <typename T> Argument array(ElementType type, const T* values, int count) {
    Argument argument;
    argument.kind = ArgumentKind::ARRAY;
    argument.elementType = type;
    argument.values.assign(values, values + count);
    argument.shape = {count};
    return argument;
}
Argument floats(const GLfloat* values, int count) {
    return array(ElementType::FLOATS, values, count);
}
Argument doubles(const GLdouble* values, int count) {
    return array(ElementType::DOUBLES, values, count);
}
Argument ints(const GLint* values, int count) {
    return array(ElementType::INTS, values, count);
}

// An array too large to write into the call, declared apart under a name of its own.
Argument namedFloats(const char* base, const GLfloat* values, std::vector<int> shape, int span) {
    Argument argument = floats(values, span);
    argument.shape = std::move(shape);
    // Asked for last: arrayName compares values, shape and element type, and stores the argument
    // as given, so the shape has to be in place. The product of the extents must equal `span`, or
    // the nested text would not match the values.
    argument.name = arrayName(base, argument);
    return argument;
}

// The pointer serves only as a key to the name and is not followed. An object the record has not
// met yet is named here, at its first use.
Argument object(const void* glu, const char* base) {
    Argument argument;
    argument.kind = ArgumentKind::OBJECT;
    argument.name = objectName(glu, base);
    return argument;
}

// "setting.family" empty means the function's own name.
void record(const char* function, std::vector<Argument> arguments,
            Setting setting = NOT_A_SETTING) {
    // The null test has to come first, as NOT_A_SETTING has no family to look into. Putting in the
    // function's name keeps settings such as glLineWidth and glPointSize from replacing each
    // other.
    if (setting.family != nullptr && setting.family[0] == '\0') {
        setting.family = function;
    }
    Call call;
    call.function = function;
    call.arguments = std::move(arguments);
    recordCall(std::move(call), setting);
}

// The result is named before the call is recorded, and later calls with the same pointer find that
// name through objectName. `type` must end in a star, which writeObjects strips for the
// declaration.
void recordMade(const char* function, const char* type, const void* made, const char* base) {
    Call call;
    call.function = function;
    call.resultType = type;
    call.resultName = objectName(made, base);
    recordCall(std::move(call), NOT_A_SETTING);
}

// How many values a light or material parameter takes.
int lightValues(GLenum pname) {
    // The count bounds what is read from the caller's array: a shininess may be a single float,
    // and reading four there would run past it.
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
    // The colours and GL_POSITION have four values.
    default:
        return 4;
    }
}

// How many values an evaluator's control point has.
int mapDimension(GLenum target) {
    // Counts the floats of one point, not the stride between points, which may be larger.
    switch (target) {
    case GL_MAP1_INDEX:
    case GL_MAP2_INDEX:
    case GL_MAP1_TEXTURE_COORD_1:
    case GL_MAP2_TEXTURE_COORD_1:
        return 1;
    case GL_MAP1_TEXTURE_COORD_2:
    case GL_MAP2_TEXTURE_COORD_2:
        return 2;
    case GL_MAP1_VERTEX_3:
    case GL_MAP2_VERTEX_3:
    case GL_MAP1_NORMAL:
    case GL_MAP2_NORMAL:
    case GL_MAP1_TEXTURE_COORD_3:
    case GL_MAP2_TEXTURE_COORD_3:
        return 3;
    // What remains of the evaluator targets are the four-valued ones: GL_MAP1_VERTEX_4, the
    // colours, GL_MAP1_TEXTURE_COORD_4 and their two-dimensional fellows.
    default:
        return 4;
    }
}

// Gives only the base of the name; arrayName numbers it when a second array with other contents
// asks for the same base.
const char* mapArrayName(GLenum target) {
    switch (target) {
    case GL_MAP1_COLOR_4:
    case GL_MAP2_COLOR_4:
        return "colors";
    case GL_MAP1_NORMAL:
    case GL_MAP2_NORMAL:
        return "normals";
    default:
        return "ctrl";
    }
}

// Points on a grid of outer by inner points, `dimension` values each: shaped as nested arrays when
// they lie one after the other, inner points first; as a flat array of what is read otherwise.
Argument gridPoints(const char* base, const GLfloat* points, int dimension, int outer,
                    int outerStride, int inner, int innerStride) {
    // The offset of the last point plus its own values, so nothing after the last value is read.
    // For 4 by 4 points of 3 floats with strides 12 and 3 this is 36 + 9 + 3 = 48, which is 4 * 4
    // * 3.
    const int span = (outer - 1) * outerStride + (inner - 1) * innerStride + dimension;
    if (innerStride == dimension && outerStride == dimension * inner) {
        return namedFloats(base, points, {outer, inner, dimension}, span);
    }
    // With gaps or the strides the other way round the memory is kept as it lies, because the
    // recorded call still passes the original strides. For 2 by 2 points of 3 floats with strides
    // 8 and 4 the span is 8 + 4 + 3 = 15, and the shape is just 15.
    return namedFloats(base, points, {span}, span);
}

// The value of a NURBS property is a number, a GLU name or a truth value, by the property.
Argument nurbsPropertyValue(GLenum property, GLfloat value) {
    // GLU takes the value as a float whatever it means. The GLU names are numbers around 100000,
    // well below 2^24, so the float holds them exactly and the cast gives the name's number back.
    switch (property) {
    case GLU_SAMPLING_METHOD:
    case GLU_DISPLAY_MODE:
        return enumerant(GLenum(value));
    case GLU_CULLING:
    case GLU_AUTO_LOAD_MATRIX:
        return boolean(GLboolean(value));
    default:
        return real(value);
    }
}

} // namespace

namespace recorded {

namespace {

::GLUquadric* gluObject(GLUquadric* quad) {
    // Only the type changes, between the one in this namespace and GLU's own; the address stays
    // the same, so it can key the record on either side.
    return reinterpret_cast<::GLUquadric*>(quad);
}

::GLUnurbs* gluObject(GLUnurbs* nurb) {
    return reinterpret_cast<::GLUnurbs*>(nurb);
}

} // namespace

// The leading :: reaches the GL function; without it the wrapper would call itself. The GL call is
// made whether or not it is recorded, and recordingCalls is asked before the arguments are built,
// which spares an unrecorded frame the allocations.
void glEnable(GLenum cap) {
    ::glEnable(cap);
    if (recordingCalls()) {
        record("glEnable", {enumerant(cap)}, CAPABILITY);
    }
}

// Shares CAPABILITY with glEnable, so outside a frame and a section the latest of the two for one
// capability is the one kept.
void glDisable(GLenum cap) {
    ::glDisable(cap);
    if (recordingCalls()) {
        record("glDisable", {enumerant(cap)}, CAPABILITY);
    }
}

void glShadeModel(GLenum mode) {
    ::glShadeModel(mode);
    if (recordingCalls()) {
        record("glShadeModel", {enumerant(mode)}, WHOLE);
    }
}

void glHint(GLenum target, GLenum mode) {
    ::glHint(target, mode);
    if (recordingCalls()) {
        record("glHint", {enumerant(target), enumerant(mode)}, HINT);
    }
}

void glFrontFace(GLenum mode) {
    ::glFrontFace(mode);
    if (recordingCalls()) {
        record("glFrontFace", {enumerant(mode)}, WHOLE);
    }
}

void glCullFace(GLenum mode) {
    ::glCullFace(mode);
    if (recordingCalls()) {
        record("glCullFace", {enumerant(mode)}, WHOLE);
    }
}

void glDepthFunc(GLenum func) {
    ::glDepthFunc(func);
    if (recordingCalls()) {
        record("glDepthFunc", {enumerant(func)}, WHOLE);
    }
}

// Recorded with the face first, as POLYGON_MODE takes the leading argument as the selector.
void glPolygonMode(GLenum face, GLenum mode) {
    ::glPolygonMode(face, mode);
    if (recordingCalls()) {
        record("glPolygonMode", {enumerant(face), enumerant(mode)}, POLYGON_MODE);
    }
}

// Factor and units are one piece of state, so neither is a selector and a new pair replaces the
// old pair whole.
void glPolygonOffset(GLfloat factor, GLfloat units) {
    ::glPolygonOffset(factor, units);
    if (recordingCalls()) {
        record("glPolygonOffset", {real(factor), real(units)}, WHOLE);
    }
}

void glLineWidth(GLfloat width) {
    ::glLineWidth(width);
    if (recordingCalls()) {
        record("glLineWidth", {real(width)}, WHOLE);
    }
}

void glPointSize(GLfloat size) {
    ::glPointSize(size);
    if (recordingCalls()) {
        record("glPointSize", {real(size)}, WHOLE);
    }
}

void glBlendFunc(GLenum sfactor, GLenum dfactor) {
    ::glBlendFunc(sfactor, dfactor);
    if (recordingCalls()) {
        record("glBlendFunc", {enumerant(sfactor), enumerant(dfactor)}, WHOLE);
    }
}

// The components are recorded as passed, not as GL may clamp them, so the replayed call is the
// same call.
void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
    ::glClearColor(red, green, blue, alpha);
    if (recordingCalls()) {
        record("glClearColor", {real(red), real(green), real(blue), real(alpha)}, WHOLE);
    }
}

void glScissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    ::glScissor(x, y, width, height);
    if (recordingCalls()) {
        record("glScissor", {integer(x), integer(y), integer(width), integer(height)}, WHOLE);
    }
}

void glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha) {
    ::glColorMask(red, green, blue, alpha);
    if (recordingCalls()) {
        record("glColorMask", {boolean(red), boolean(green), boolean(blue), boolean(alpha)}, WHOLE);
    }
}

// Not a setting: a push only means something together with its pop and the calls between them, and
// replacing an earlier push would break the pairs. In a frame or a section the order is kept.
void glPushAttrib(GLbitfield bits) {
    ::glPushAttrib(bits);
    if (recordingCalls()) {
        record("glPushAttrib", {mask(bits)});
    }
}

void glPopAttrib() {
    ::glPopAttrib();
    if (recordingCalls()) {
        record("glPopAttrib", {});
    }
}

// The parameter fixes how many floats are copied. GL transforms GL_POSITION by the modelview
// matrix current at the call, so its place among the matrix calls counts; a section or a frame
// keeps that place.
void glLightfv(GLenum light, GLenum pname, const GLfloat* params) {
    ::glLightfv(light, pname, params);
    if (recordingCalls()) {
        record("glLightfv",
               {enumerant(light), enumerant(pname), floats(params, lightValues(pname))}, LIGHT);
    }
}

void glLightModeli(GLenum pname, GLint param) {
    ::glLightModeli(pname, param);
    if (recordingCalls()) {
        record("glLightModeli", {enumerant(pname), integer(param)}, LIGHT_MODEL);
    }
}

void glMaterialfv(GLenum face, GLenum pname, const GLfloat* params) {
    ::glMaterialfv(face, pname, params);
    if (recordingCalls()) {
        record("glMaterialfv",
               {enumerant(face), enumerant(pname), floats(params, lightValues(pname))}, MATERIAL);
    }
}

// The parameter is an integer here, yet the piece is the same as for glMaterialfv with this face
// and parameter.
void glMateriali(GLenum face, GLenum pname, GLint param) {
    ::glMateriali(face, pname, param);
    if (recordingCalls()) {
        record("glMateriali", {enumerant(face), enumerant(pname), integer(param)}, MATERIAL);
    }
}

// GL holds one face and mode for colour tracking, not one per face, so the face does not select a
// piece as it does for glMaterialfv.
void glColorMaterial(GLenum face, GLenum mode) {
    ::glColorMaterial(face, mode);
    if (recordingCalls()) {
        record("glColorMaterial", {enumerant(face), enumerant(mode)}, WHOLE);
    }
}

// An action and not a piece of state, so there is nothing for a later clear to replace.
void glClear(GLbitfield bits) {
    ::glClear(bits);
    if (recordingCalls()) {
        record("glClear", {mask(bits)});
    }
}

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    ::glViewport(x, y, width, height);
    if (recordingCalls()) {
        record("glViewport", {integer(x), integer(y), integer(width), integer(height)}, WHOLE);
    }
}

// Left out of the settings on purpose of order: the matrix calls after it depend on it, and a
// matrix mode moved to the end of a settings list would no longer precede them.
void glMatrixMode(GLenum mode) {
    ::glMatrixMode(mode);
    if (recordingCalls()) {
        record("glMatrixMode", {enumerant(mode)});
    }
}

void glLoadIdentity() {
    ::glLoadIdentity();
    if (recordingCalls()) {
        record("glLoadIdentity", {});
    }
}

void glPushMatrix() {
    ::glPushMatrix();
    if (recordingCalls()) {
        record("glPushMatrix", {});
    }
}

void glPopMatrix() {
    ::glPopMatrix();
    if (recordingCalls()) {
        record("glPopMatrix", {});
    }
}

// The arguments stay doubles, so doubleText can give back the same frustum to the last bit.
void glFrustum(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear,
               GLdouble zFar) {
    ::glFrustum(left, right, bottom, top, zNear, zFar);
    if (recordingCalls()) {
        record("glFrustum", {precise(left), precise(right), precise(bottom), precise(top),
                             precise(zNear), precise(zFar)});
    }
}

void glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear,
             GLdouble zFar) {
    ::glOrtho(left, right, bottom, top, zNear, zFar);
    if (recordingCalls()) {
        record("glOrtho", {precise(left), precise(right), precise(bottom), precise(top),
                           precise(zNear), precise(zFar)});
    }
}

// Multiplies onto the current matrix, so repeated translations add up and none may replace
// another. The same goes for the rotations and scalings below.
void glTranslated(GLdouble x, GLdouble y, GLdouble z) {
    ::glTranslated(x, y, z);
    if (recordingCalls()) {
        record("glTranslated", {precise(x), precise(y), precise(z)});
    }
}

void glRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z) {
    ::glRotated(angle, x, y, z);
    if (recordingCalls()) {
        record("glRotated", {precise(angle), precise(x), precise(y), precise(z)});
    }
}

// Recorded under its own name with float arguments, apart from glRotated, so the replay goes
// through the same precision.
void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
    ::glRotatef(angle, x, y, z);
    if (recordingCalls()) {
        record("glRotatef", {real(angle), real(x), real(y), real(z)});
    }
}

void glScaled(GLdouble x, GLdouble y, GLdouble z) {
    ::glScaled(x, y, z);
    if (recordingCalls()) {
        record("glScaled", {precise(x), precise(y), precise(z)});
    }
}

void glScalef(GLfloat x, GLfloat y, GLfloat z) {
    ::glScalef(x, y, z);
    if (recordingCalls()) {
        record("glScalef", {real(x), real(y), real(z)});
    }
}

// Recorded as the one call it is: the GL calls GLU makes inside go to the library directly and not
// through these wrappers, so they do not appear a second time.
void gluLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX, GLdouble centerY,
               GLdouble centerZ, GLdouble upX, GLdouble upY, GLdouble upZ) {
    ::gluLookAt(eyeX, eyeY, eyeZ, centerX, centerY, centerZ, upX, upY, upZ);
    if (recordingCalls()) {
        record("gluLookAt",
               {precise(eyeX), precise(eyeY), precise(eyeZ), precise(centerX), precise(centerY),
                precise(centerZ), precise(upX), precise(upY), precise(upZ)});
    }
}

// Recording makes no GL calls itself, which is why the wrappers can be used between glBegin and
// glEnd, where GL allows few calls.
void glBegin(GLenum mode) {
    ::glBegin(mode);
    if (recordingCalls()) {
        record("glBegin", {primitive(mode)});
    }
}

void glEnd() {
    ::glEnd();
    if (recordingCalls()) {
        record("glEnd", {});
    }
}

// The three values get no name, so they are written inside the call as an array literal.
void glVertex3fv(const GLfloat* v) {
    ::glVertex3fv(v);
    if (recordingCalls()) {
        record("glVertex3fv", {floats(v, 3)});
    }
}

void glVertex3dv(const GLdouble* v) {
    ::glVertex3dv(v);
    if (recordingCalls()) {
        record("glVertex3dv", {doubles(v, 3)});
    }
}

void glVertex3iv(const GLint* v) {
    ::glVertex3iv(v);
    if (recordingCalls()) {
        record("glVertex3iv", {ints(v, 3)});
    }
}

void glColor3f(GLfloat red, GLfloat green, GLfloat blue) {
    ::glColor3f(red, green, blue);
    if (recordingCalls()) {
        record("glColor3f", {real(red), real(green), real(blue)});
    }
}

void glColor3fv(const GLfloat* v) {
    ::glColor3fv(v);
    if (recordingCalls()) {
        record("glColor3fv", {floats(v, 3)});
    }
}

void glColor3dv(const GLdouble* v) {
    ::glColor3dv(v);
    if (recordingCalls()) {
        record("glColor3dv", {doubles(v, 3)});
    }
}

// Reads four floats where the glColor3 functions read three; the count must match the function's
// suffix.
void glColor4fv(const GLfloat* v) {
    ::glColor4fv(v);
    if (recordingCalls()) {
        record("glColor4fv", {floats(v, 4)});
    }
}

void glNormal3fv(const GLfloat* v) {
    ::glNormal3fv(v);
    if (recordingCalls()) {
        record("glNormal3fv", {floats(v, 3)});
    }
}

void glMap1f(GLenum target, GLfloat u1, GLfloat u2, GLint stride, GLint order,
             const GLfloat* points) {
    ::glMap1f(target, u1, u2, stride, order, points);
    if (recordingCalls()) {
        const int dimension = mapDimension(target);
        // Offset of the last point plus its values: 4 points of 3 floats with stride 3 give 3 * 3
        // + 3 = 12, shaped 4 by 3. With stride 4 it is 3 * 4 + 3 = 15, and the array stays flat so
        // that the recorded stride still fits it.
        const int span = (order - 1) * stride + dimension;
        const std::vector<int> shape =
            stride == dimension ? std::vector<int>{order, dimension} : std::vector<int>{span};
        record("glMap1f", {enumerant(target), real(u1), real(u2), integer(stride), integer(order),
                           namedFloats(mapArrayName(target), points, shape, span)});
    }
}

void glMap2f(GLenum target, GLfloat u1, GLfloat u2, GLint ustride, GLint uorder, GLfloat v1,
             GLfloat v2, GLint vstride, GLint vorder, const GLfloat* points) {
    ::glMap2f(target, u1, u2, ustride, uorder, v1, v2, vstride, vorder, points);
    if (recordingCalls()) {
        // v is the outer direction and u the inner, so the nested shape comes about when u runs
        // fastest: orders 4 and 4 with ustride 3 and vstride 12 give [4][4][3]. With the strides
        // exchanged the same 48 floats are kept flat.
        record("glMap2f", {enumerant(target), real(u1), real(u2), integer(ustride), integer(uorder),
                           real(v1), real(v2), integer(vstride), integer(vorder),
                           gridPoints(mapArrayName(target), points, mapDimension(target), vorder,
                                      vstride, uorder, ustride)});
    }
}

void glMapGrid1f(GLint un, GLfloat u1, GLfloat u2) {
    ::glMapGrid1f(un, u1, u2);
    if (recordingCalls()) {
        record("glMapGrid1f", {integer(un), real(u1), real(u2)});
    }
}

void glMapGrid2f(GLint un, GLfloat u1, GLfloat u2, GLint vn, GLfloat v1, GLfloat v2) {
    ::glMapGrid2f(un, u1, u2, vn, v1, v2);
    if (recordingCalls()) {
        record("glMapGrid2f", {integer(un), real(u1), real(u2), integer(vn), real(v1), real(v2)});
    }
}

// The mode is GL_POINT or GL_LINE, which are not the numbers of glBegin's GL_POINTS and GL_LINES,
// so it is an enumerant and not a primitive.
void glEvalMesh1(GLenum mode, GLint i1, GLint i2) {
    ::glEvalMesh1(mode, i1, i2);
    if (recordingCalls()) {
        record("glEvalMesh1", {enumerant(mode), integer(i1), integer(i2)});
    }
}

void glEvalMesh2(GLenum mode, GLint i1, GLint i2, GLint j1, GLint j2) {
    ::glEvalMesh2(mode, i1, i2, j1, j2);
    if (recordingCalls()) {
        record("glEvalMesh2",
               {enumerant(mode), integer(i1), integer(i2), integer(j1), integer(j2)});
    }
}

GLUquadric* gluNewQuadric() {
    // The object has to exist before it can be recorded, as its address is the key under which the
    // name is stored.
    auto* quad = reinterpret_cast<GLUquadric*>(::gluNewQuadric());
    if (recordingCalls()) {
        recordMade("gluNewQuadric", "GLUquadric*", quad, "quadric");
    }
    return quad;
}

void gluDeleteQuadric(GLUquadric* quad) {
    ::gluDeleteQuadric(gluObject(quad));
    if (recordingCalls()) {
        // The name is looked up before it is forgotten; the other way round, object would enter
        // the dead address again. Forgetting matters because a new object may get the same address
        // and needs an entry of its own.
        record("gluDeleteQuadric", {object(quad, "quadric")});
        forgetObject(quad);
    }
}

void gluQuadricNormals(GLUquadric* quad, GLenum normal) {
    ::gluQuadricNormals(gluObject(quad), normal);
    if (recordingCalls()) {
        record("gluQuadricNormals", {object(quad, "quadric"), enumerant(normal)});
    }
}

void gluQuadricOrientation(GLUquadric* quad, GLenum orientation) {
    ::gluQuadricOrientation(gluObject(quad), orientation);
    if (recordingCalls()) {
        record("gluQuadricOrientation", {object(quad, "quadric"), enumerant(orientation)});
    }
}

void gluQuadricDrawStyle(GLUquadric* quad, GLenum draw) {
    ::gluQuadricDrawStyle(gluObject(quad), draw);
    if (recordingCalls()) {
        record("gluQuadricDrawStyle", {object(quad, "quadric"), enumerant(draw)});
    }
}

// The vertices GLU sends for the sphere bypass the wrappers, so the record holds this single line
// and a replay tessellates anew.
void gluSphere(GLUquadric* quad, GLdouble radius, GLint slices, GLint stacks) {
    ::gluSphere(gluObject(quad), radius, slices, stacks);
    if (recordingCalls()) {
        record("gluSphere",
               {object(quad, "quadric"), precise(radius), integer(slices), integer(stacks)});
    }
}

void gluCylinder(GLUquadric* quad, GLdouble base, GLdouble top, GLdouble height, GLint slices,
                 GLint stacks) {
    ::gluCylinder(gluObject(quad), base, top, height, slices, stacks);
    if (recordingCalls()) {
        record("gluCylinder", {object(quad, "quadric"), precise(base), precise(top),
                               precise(height), integer(slices), integer(stacks)});
    }
}

void gluDisk(GLUquadric* quad, GLdouble inner, GLdouble outer, GLint slices, GLint loops) {
    ::gluDisk(gluObject(quad), inner, outer, slices, loops);
    if (recordingCalls()) {
        record("gluDisk", {object(quad, "quadric"), precise(inner), precise(outer), integer(slices),
                           integer(loops)});
    }
}

GLUnurbs* gluNewNurbsRenderer() {
    auto* nurb = reinterpret_cast<GLUnurbs*>(::gluNewNurbsRenderer());
    if (recordingCalls()) {
        recordMade("gluNewNurbsRenderer", "GLUnurbs*", nurb, "renderer");
    }
    return nurb;
}

void gluDeleteNurbsRenderer(GLUnurbs* nurb) {
    ::gluDeleteNurbsRenderer(gluObject(nurb));
    if (recordingCalls()) {
        record("gluDeleteNurbsRenderer", {object(nurb, "renderer")});
        // Also frees the name, so a renderer made later in the frame can be "renderer" again.
        forgetObject(nurb);
    }
}

void gluNurbsProperty(GLUnurbs* nurb, GLenum property, GLfloat value) {
    ::gluNurbsProperty(gluObject(nurb), property, value);
    if (recordingCalls()) {
        // The property decides how the value is written: for GLU_DISPLAY_MODE as a name, for
        // GLU_CULLING as GL_TRUE or GL_FALSE, otherwise as a number.
        record("gluNurbsProperty", {object(nurb, "renderer"), enumerant(property),
                                    nurbsPropertyValue(property, value)});
    }
}

void gluBeginSurface(GLUnurbs* nurb) {
    ::gluBeginSurface(gluObject(nurb));
    if (recordingCalls()) {
        record("gluBeginSurface", {object(nurb, "renderer")});
    }
}

void gluEndSurface(GLUnurbs* nurb) {
    ::gluEndSurface(gluObject(nurb));
    if (recordingCalls()) {
        record("gluEndSurface", {object(nurb, "renderer")});
    }
}

void gluNurbsSurface(GLUnurbs* nurb, GLint sKnotCount, GLfloat* sKnots, GLint tKnotCount,
                     GLfloat* tKnots, GLint sStride, GLint tStride, GLfloat* control, GLint sOrder,
                     GLint tOrder, GLenum type) {
    ::gluNurbsSurface(gluObject(nurb), sKnotCount, sKnots, tKnotCount, tKnots, sStride, tStride,
                      control, sOrder, tOrder, type);
    if (recordingCalls()) {
        // A direction has as many control points as knots less the order: 8 knots and order 4 give
        // 4 points. s is the outer direction and t the inner, so strides 12 and 3 make 4 by 4
        // points of 3 floats a nested array. The braces are evaluated left to right, so the s
        // knots are named first; equal t knots share that name, different ones get the next
        // number.
        record("gluNurbsSurface",
               {object(nurb, "renderer"), integer(sKnotCount),
                namedFloats("knots", sKnots, {sKnotCount}, sKnotCount), integer(tKnotCount),
                namedFloats("knots", tKnots, {tKnotCount}, tKnotCount), integer(sStride),
                integer(tStride),
                gridPoints("ctrl", control, mapDimension(type), sKnotCount - sOrder, sStride,
                           tKnotCount - tOrder, tStride),
                integer(sOrder), integer(tOrder), enumerant(type)});
    }
}

// The teapot is recorded as one call, like the GLU shapes, because GLUT draws it without passing
// through the wrappers.
void glutSolidTeapot(GLdouble size) {
    ::glutSolidTeapot(size);
    if (recordingCalls()) {
        record("glutSolidTeapot", {precise(size)});
    }
}

void glutWireTeapot(GLdouble size) {
    ::glutWireTeapot(size);
    if (recordingCalls()) {
        record("glutWireTeapot", {precise(size)});
    }
}

} // namespace recorded
