// A bicubic Bezier patch from the two-dimensional evaluator: lit with automatic normals in the fill
// pass; its wire mesh and its 4 x 4 control net with the control points in the line pass.
#include "calls/recorded_gl.h"
#include "core/viewer_state.h"
#include "objects/catalogue.h"
#include "objects/objects.h"

// Row i, column j: x = -1.5 + j, y = -1.5 + i. u runs along a row, v across the rows.
const GLfloat BEZIER_SURFACE_POINTS[PATCH_ORDER][PATCH_ORDER][PATCH_POINT_STRIDE] = {
    {{-1.5f, -1.5f, 4.0f}, {-0.5f, -1.5f, 2.0f}, {0.5f, -1.5f, -1.0f}, {1.5f, -1.5f, 2.0f}},
    {{-1.5f, -0.5f, 1.0f}, {-0.5f, -0.5f, 3.0f}, {0.5f, -0.5f, 0.0f}, {1.5f, -0.5f, -1.0f}},
    {{-1.5f, 0.5f, 4.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 3.0f}, {1.5f, 0.5f, 4.0f}},
    {{-1.5f, 1.5f, -2.0f}, {-0.5f, 1.5f, -2.0f}, {0.5f, 1.5f, 0.0f}, {1.5f, 1.5f, -1.0f}},
};
const GLfloat PATCH_COLOR[4] = {0.2f, 0.3f, 0.4f, 0.5f};

namespace recorded {

namespace {

constexpr int LAST = PATCH_ORDER - 1;

const GLfloat* netPoint(int i, int j) {
    return BEZIER_SURFACE_POINTS[i][j];
}

void drawFilledPatch() {
    setColorModeColor(PATCH_COLOR);
    // Evaluated quads wind clockwise seen from +z: that side receives the front material.
    glFrontFace(GL_CW);
    glEnable(GL_AUTO_NORMAL);
    glEnable(GL_NORMALIZE);
    glEnable(GL_LIGHTING);
    glEvalMesh2(GL_FILL, 0, viewer.detailLevel, 0, viewer.detailLevel);
}

// Each cell draws the L from its point to the neighbours in the next row and column, and the
// points that no later cell owns; the closing strip adds the last row and column. So each of the
// 24 segments and 16 points is drawn once.
void drawNetCell(int i, int j) {
    glColor4fv(CONTROL_POLYGON_COLOR);
    glBegin(GL_LINE_STRIP);
    glVertex3fv(netPoint(i + 1, j));
    glVertex3fv(netPoint(i, j));
    glVertex3fv(netPoint(i, j + 1));
    glEnd();

    glColor4fv(CONTROL_POINT_COLOR);
    glBegin(GL_POINTS);
    glVertex3fv(netPoint(i, j));
    if (j == LAST - 1) {
        glVertex3fv(netPoint(i, LAST));
    }
    if (i == LAST - 1) {
        glVertex3fv(netPoint(LAST, j));
        if (j == LAST - 1) {
            glVertex3fv(netPoint(LAST, LAST));
        }
    }
    glEnd();
}

void drawNetClosingStrip() {
    glColor4fv(CONTROL_POLYGON_COLOR);
    glBegin(GL_LINE_STRIP);
    for (int j = 0; j <= LAST; ++j) {
        glVertex3fv(netPoint(LAST, j));
    }
    for (int i = LAST - 1; i >= 0; --i) {
        glVertex3fv(netPoint(i, LAST));
    }
    glEnd();
}

void drawMeshAndNet() {
    glDisable(GL_NORMALIZE);
    glDisable(GL_AUTO_NORMAL);
    glDisable(GL_LIGHTING);
    glColor4fv(LINE_COLOR);
    glEvalMesh2(GL_LINE, 0, viewer.detailLevel, 0, viewer.detailLevel);
    for (int i = 0; i < LAST; ++i) {
        for (int j = 0; j < LAST; ++j) {
            drawNetCell(i, j);
        }
    }
    drawNetClosingStrip();
}

} // namespace

void drawBezierSurface() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glMap2f(GL_MAP2_VERTEX_3, PARAMETER_START, PARAMETER_END, PATCH_POINT_STRIDE, PATCH_ORDER,
            PARAMETER_START, PARAMETER_END, PATCH_ROW_STRIDE, PATCH_ORDER,
            &BEZIER_SURFACE_POINTS[0][0][0]);
    glEnable(GL_MAP2_VERTEX_3);
    glScalef(PATCH_SCALE, PATCH_SCALE, PATCH_SCALE);
    glMapGrid2f(viewer.detailLevel, PARAMETER_START, PARAMETER_END, viewer.detailLevel,
                PARAMETER_START, PARAMETER_END);
    if (viewer.filledFaces) {
        drawFilledPatch();
    }
    if (viewer.showLines) {
        drawMeshAndNet();
    }
    glPopAttrib();
    glPopMatrix();
}

} // namespace recorded
