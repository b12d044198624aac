// Linked with -Wl,--wrap for gluNewQuadric and gluDeleteQuadric: counts the quadric objects the
// viewer creates and deletes, and can refuse creations to stand for a GLU that is out of memory.
#pragma once

#include "objects/object_probes.h"

struct GluQuadricSpy {
    int created = 0;
    int deleted = 0;
    int refusalsToCome = 0; // the next creations that answer null
};
extern GluQuadricSpy quadricSpy;

// Draws the selected entry with these passes and checks that the draw created one quadric object
// and that every quadric created so far has been deleted.
void expectTheDrawOwnsOneQuadric(const PassCase& passes);
