// The GL, GLU and GLUT calls that make the picture, each made and recorded in one place: every
// function here calls the library's function of the same name with the same arguments and, while
// the record wants it, writes the call into the record (calls/call_record.h), from which the
// calls panel lists the frame and Ctrl+E writes it out as a program.
//
// The code that draws the objects and sets the GL state is written inside this namespace, where
// these functions hide the library's: it reads as plain OpenGL and makes the calls it reads. Its
// headers declare what the rest of the viewer calls inside the namespace too, and end by making
// the namespace's names plain names (`using namespace recorded`). So code outside the namespace
// that includes this header and calls one of these functions by its plain name does not compile:
// the call could be either. What makes the picture's calls lives inside.
#pragma once

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glu.h>

namespace recorded {

// GLU's objects, declared again in this namespace: a call that passes one finds only the recording
// function, where the library's would otherwise be found beside it through the argument's type.
struct GLUquadric;
struct GLUnurbs;

// State
void glEnable(GLenum cap);
void glDisable(GLenum cap);
void glShadeModel(GLenum mode);
void glHint(GLenum target, GLenum mode);
void glFrontFace(GLenum mode);
void glCullFace(GLenum mode);
void glDepthFunc(GLenum func);
void glPolygonMode(GLenum face, GLenum mode);
void glPolygonOffset(GLfloat factor, GLfloat units);
void glLineWidth(GLfloat width);
void glPointSize(GLfloat size);
void glBlendFunc(GLenum sfactor, GLenum dfactor);
void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha);
void glScissor(GLint x, GLint y, GLsizei width, GLsizei height);
void glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha);
void glPushAttrib(GLbitfield bits);
void glPopAttrib();

// Lights and materials
void glLightfv(GLenum light, GLenum pname, const GLfloat* params);
void glLightModeli(GLenum pname, GLint param);
void glMaterialfv(GLenum face, GLenum pname, const GLfloat* params);
void glMateriali(GLenum face, GLenum pname, GLint param);
void glColorMaterial(GLenum face, GLenum mode);

// The frame
void glClear(GLbitfield bits);
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height);

// Matrices
void glMatrixMode(GLenum mode);
void glLoadIdentity();
void glPushMatrix();
void glPopMatrix();
void glFrustum(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear,
               GLdouble zFar);
void glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear,
             GLdouble zFar);
void glTranslated(GLdouble x, GLdouble y, GLdouble z);
void glRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z);
void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z);
void glScaled(GLdouble x, GLdouble y, GLdouble z);
void glScalef(GLfloat x, GLfloat y, GLfloat z);
void gluLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX, GLdouble centerY,
               GLdouble centerZ, GLdouble upX, GLdouble upY, GLdouble upZ);

// Vertices
void glBegin(GLenum mode);
void glEnd();
void glVertex3fv(const GLfloat* v);
void glVertex3dv(const GLdouble* v);
void glVertex3iv(const GLint* v);
void glColor3f(GLfloat red, GLfloat green, GLfloat blue);
void glColor3fv(const GLfloat* v);
void glColor3dv(const GLdouble* v);
void glColor4fv(const GLfloat* v);
void glNormal3fv(const GLfloat* v);

// Evaluators
void glMap1f(GLenum target, GLfloat u1, GLfloat u2, GLint stride, GLint order,
             const GLfloat* points);
void glMap2f(GLenum target, GLfloat u1, GLfloat u2, GLint ustride, GLint uorder, GLfloat v1,
             GLfloat v2, GLint vstride, GLint vorder, const GLfloat* points);
void glMapGrid1f(GLint un, GLfloat u1, GLfloat u2);
void glMapGrid2f(GLint un, GLfloat u1, GLfloat u2, GLint vn, GLfloat v1, GLfloat v2);
void glEvalMesh1(GLenum mode, GLint i1, GLint i2);
void glEvalMesh2(GLenum mode, GLint i1, GLint i2, GLint j1, GLint j2);

// GLU quadrics
GLUquadric* gluNewQuadric();
void gluDeleteQuadric(GLUquadric* quad);
void gluQuadricNormals(GLUquadric* quad, GLenum normal);
void gluQuadricOrientation(GLUquadric* quad, GLenum orientation);
void gluQuadricDrawStyle(GLUquadric* quad, GLenum draw);
void gluSphere(GLUquadric* quad, GLdouble radius, GLint slices, GLint stacks);
void gluCylinder(GLUquadric* quad, GLdouble base, GLdouble top, GLdouble height, GLint slices,
                 GLint stacks);
void gluDisk(GLUquadric* quad, GLdouble inner, GLdouble outer, GLint slices, GLint loops);

// GLU NURBS
GLUnurbs* gluNewNurbsRenderer();
void gluDeleteNurbsRenderer(GLUnurbs* nurb);
void gluNurbsProperty(GLUnurbs* nurb, GLenum property, GLfloat value);
void gluBeginSurface(GLUnurbs* nurb);
void gluEndSurface(GLUnurbs* nurb);
void gluNurbsSurface(GLUnurbs* nurb, GLint sKnotCount, GLfloat* sKnots, GLint tKnotCount,
                     GLfloat* tKnots, GLint sStride, GLint tStride, GLfloat* control, GLint sOrder,
                     GLint tOrder, GLenum type);

// GLUT
void glutSolidTeapot(GLdouble size);
void glutWireTeapot(GLdouble size);

} // namespace recorded
