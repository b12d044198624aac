// A cubic Bezier curve from the one-dimensional evaluators, its colour blended from four control
// colours by a second evaluator, with its control polygon and points. It has no fill or line pass:
// everything is drawn on every call, unlit and without depth test.
#include "calls/recorded_gl.h"
#include "core/viewer_state.h"
#include "objects/catalogue.h"
#include "objects/objects.h"

const GLfloat BEZIER_CURVE_POINTS[CURVE_ORDER][CURVE_POINT_STRIDE] = {
    {-4.0f, -4.0f, 0.0f},
    {-2.0f, 4.0f, 1.0f},
    {2.0f, -4.0f, 0.0f},
    {4.0f, 4.0f, 1.0f},
};
// Blue at the first point, red at the last.
const GLfloat BEZIER_CURVE_COLORS[CURVE_ORDER][CURVE_COLOR_STRIDE] = {
    {0.0f, 0.0f, 1.0f, 1.0f},
    {0.0f, 1.0f, 1.0f, 1.0f},
    {1.0f, 1.0f, 0.0f, 1.0f},
    {1.0f, 0.0f, 0.0f, 1.0f},
};

namespace recorded {

namespace {

void defineEvaluators() {
    glMap1f(GL_MAP1_VERTEX_3, PARAMETER_START, PARAMETER_END, CURVE_POINT_STRIDE, CURVE_ORDER,
            &BEZIER_CURVE_POINTS[0][0]);
    glEnable(GL_MAP1_VERTEX_3);
    glMap1f(GL_MAP1_COLOR_4, PARAMETER_START, PARAMETER_END, CURVE_COLOR_STRIDE, CURVE_ORDER,
            &BEZIER_CURVE_COLORS[0][0]);
    glEnable(GL_MAP1_COLOR_4);
}

void drawControlVertices(GLenum mode, const GLfloat color[4]) {
    glColor4fv(color);
    glBegin(mode);
    for (const GLfloat* point : BEZIER_CURVE_POINTS) {
        glVertex3fv(point);
    }
    glEnd();
}

} // namespace

void drawBezierCurve() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    defineEvaluators();
    glScalef(CURVE_SCALE, CURVE_SCALE, CURVE_SCALE);
    glDisable(GL_LIGHTING);
    // Without depth test the order decides what covers what: points over polygon over curve.
    glDisable(GL_DEPTH_TEST);
    glMapGrid1f(viewer.detailLevel, PARAMETER_START, PARAMETER_END);
    glEvalMesh1(GL_LINE, 0, viewer.detailLevel);
    drawControlVertices(GL_LINE_STRIP, CONTROL_POLYGON_COLOR);
    drawControlVertices(GL_POINTS, CONTROL_POINT_COLOR);
    glPopAttrib();
    glPopMatrix();
}

} // namespace recorded
