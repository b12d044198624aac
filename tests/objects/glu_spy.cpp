/*
 * Counts GLU quadrics and NURBS renderers separately, with one spy for each kind. The creation
 * wrappers ask refuses(), which either uses up a pending refusal or counts the creation; the
 * deletion wrappers count and then forward to GLU.
 */
#include "objects/glu_spy.h"

#include <GL/glu.h>

GluObjectSpy quadricSpy;
GluObjectSpy nurbsSpy;

void expectTheDrawOwnsOneObject(const GluObjectSpy& spy, const PassCase& passes) {
    const int createdBefore = spy.created;
    drawWithPasses(passes);
    EXPECT_EQ(spy.created, createdBefore + 1) << "created in the draw";
    EXPECT_EQ(spy.deleted, spy.created) << "deleted of " << spy.created << " created";
}

namespace {

// True when this creation is to fail.
bool refuses(GluObjectSpy& spy) {
    // With refusalsToCome at 1, the first call drops it to 0 and answers true; the second counts a
    // creation and answers false.
    if (spy.refusalsToCome > 0) {
        --spy.refusalsToCome;
        return true;
    }
    ++spy.created;
    return false;
}

} // namespace

extern "C" {

GLUquadric* __real_gluNewQuadric();
void __real_gluDeleteQuadric(GLUquadric* quadric);
GLUnurbs* __real_gluNewNurbsRenderer();
void __real_gluDeleteNurbsRenderer(GLUnurbs* renderer);

GLUquadric* __wrap_gluNewQuadric() {
    return refuses(quadricSpy) ? nullptr : __real_gluNewQuadric();
}

void __wrap_gluDeleteQuadric(GLUquadric* quadric) {
    ++quadricSpy.deleted;
    __real_gluDeleteQuadric(quadric);
}

GLUnurbs* __wrap_gluNewNurbsRenderer() {
    return refuses(nurbsSpy) ? nullptr : __real_gluNewNurbsRenderer();
}

void __wrap_gluDeleteNurbsRenderer(GLUnurbs* renderer) {
    ++nurbsSpy.deleted;
    __real_gluDeleteNurbsRenderer(renderer);
}
}
