/*
 * Counts quadric objects by standing between the callers and GLU: the __wrap_ functions update
 * quadricSpy, then forward through the __real_ names.
 */
#include "objects/glu_quadric_spy.h"

#include <GL/glu.h>

GluQuadricSpy quadricSpy;

void expectTheDrawOwnsOneQuadric(const PassCase& passes) {
    const int createdBefore = quadricSpy.created;
    drawWithPasses(passes);
    EXPECT_EQ(quadricSpy.created, createdBefore + 1);
    EXPECT_EQ(quadricSpy.deleted, quadricSpy.created);
}

extern "C" {

GLUquadric* __real_gluNewQuadric();
void __real_gluDeleteQuadric(GLUquadric* quadric);

GLUquadric* __wrap_gluNewQuadric() {
    // A refusal returns before the count, so created holds only creations passed on to GLU.
    if (quadricSpy.refusalsToCome > 0) {
        --quadricSpy.refusalsToCome;
        return nullptr;
    }
    ++quadricSpy.created;
    return __real_gluNewQuadric();
}

void __wrap_gluDeleteQuadric(GLUquadric* quadric) {
    ++quadricSpy.deleted;
    __real_gluDeleteQuadric(quadric);
}
}
