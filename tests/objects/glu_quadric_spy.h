// Linked with -Wl,--wrap for gluNewQuadric and gluDeleteQuadric: counts the quadric objects the
// viewer creates and deletes, and can refuse creations to stand for a GLU that is out of memory.
#pragma once

struct GluQuadricSpy {
    int created = 0;
    int deleted = 0;
    int refusalsToCome = 0; // the next creations that answer null
};
extern GluQuadricSpy quadricSpy;
