// A bicubic NURBS surface tessellated by GLU: a square sheet whose middle bulges towards +z. The
// control net is filled on the first draw; the renderer lives for one draw.
#include "calls/recorded_gl.h"
#include "core/viewer_state.h"
#include "objects/catalogue.h"
#include "objects/objects.h"

const GLfloat SURFACE_COLOR[4] = {0.6f, 0.3f, 0.4f, 0.5f};

namespace recorded {

namespace {

// Four-fold knots at both ends: one cubic patch over [0, 1] x [0, 1].
const GLfloat NURBS_KNOTS[KNOT_COUNT] = {PARAMETER_START, PARAMETER_START, PARAMETER_START,
                                         PARAMETER_START, PARAMETER_END,   PARAMETER_END,
                                         PARAMETER_END,   PARAMETER_END};
constexpr GLfloat NET_SPACING = 2.0f;
constexpr float NET_CENTRE = 1.5f;
constexpr GLfloat INNER_HEIGHT = 3.0f;
constexpr GLfloat BORDER_HEIGHT = -3.0f;

bool isInnerIndex(int index) {
    return index == 1 || index == 2;
}

void fillControlNet() {
    for (int i = 0; i < NURBS_NET_SIZE; ++i) {
        for (int j = 0; j < NURBS_NET_SIZE; ++j) {
            GLfloat* point = objectState.nurbsControlPoints[i][j];
            point[0] = (i - NET_CENTRE) * NET_SPACING;
            point[1] = (j - NET_CENTRE) * NET_SPACING;
            point[2] = isInnerIndex(i) && isInnerIndex(j) ? INNER_HEIGHT : BORDER_HEIGHT;
        }
    }
}

// Domain-distance steps are samples per unit of parameter length; the parameters span 1.
void configureRenderer(GLUnurbs* renderer) {
    gluNurbsProperty(renderer, GLU_SAMPLING_METHOD, GLU_DOMAIN_DISTANCE);
    gluNurbsProperty(renderer, GLU_U_STEP, GLfloat(viewer.detailLevel));
    gluNurbsProperty(renderer, GLU_V_STEP, GLfloat(viewer.detailLevel));
    gluNurbsProperty(renderer, GLU_CULLING, GL_TRUE);
}

// GLU declares the knots writable but only reads them.
void tessellateSurface(GLUnurbs* renderer) {
    GLfloat* knots = const_cast<GLfloat*>(NURBS_KNOTS);
    gluBeginSurface(renderer);
    gluNurbsSurface(renderer, KNOT_COUNT, knots, KNOT_COUNT, knots, NURBS_S_STRIDE, NURBS_T_STRIDE,
                    &objectState.nurbsControlPoints[0][0][0], SURFACE_ORDER, SURFACE_ORDER,
                    GL_MAP2_VERTEX_3);
    gluEndSurface(renderer);
}

void drawFilledSurface(GLUnurbs* renderer) {
    gluNurbsProperty(renderer, GLU_DISPLAY_MODE, GLU_FILL);
    glEnable(GL_LIGHTING);
    glEnable(GL_AUTO_NORMAL);
    glEnable(GL_NORMALIZE);
    setColorModeColor(SURFACE_COLOR);
    tessellateSurface(renderer);
}

void drawSurfaceOutlines(GLUnurbs* renderer) {
    glDisable(GL_LIGHTING);
    glDisable(GL_NORMALIZE);
    glDisable(GL_AUTO_NORMAL);
    glColor4fv(LINE_COLOR);
    gluNurbsProperty(renderer, GLU_DISPLAY_MODE, GLU_OUTLINE_POLYGON);
    tessellateSurface(renderer);
}

// Without a renderer this draw shows nothing; the next draw asks GLU again.
void drawWithRenderer() {
    GLUnurbs* renderer = gluNewNurbsRenderer();
    if (renderer == nullptr) {
        return;
    }
    configureRenderer(renderer);
    if (viewer.filledFaces) {
        drawFilledSurface(renderer);
    }
    if (viewer.showLines) {
        drawSurfaceOutlines(renderer);
    }
    gluDeleteNurbsRenderer(renderer);
}

} // namespace

void drawNurbsSurface() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    if (objectState.nurbsNeedsInit) {
        objectState.nurbsNeedsInit = false;
        fillControlNet();
    }
    glScalef(SURFACE_SCALE, SURFACE_SCALE, SURFACE_SCALE);
    drawWithRenderer();
    glPopAttrib();
    glPopMatrix();
}

} // namespace recorded
