// Linked with -Wl,--wrap for the creation and deletion of GLU quadric objects and NURBS
// renderers: counts what the viewer creates and deletes, and can refuse creations to stand for a
// GLU that is out of memory.
#pragma once

#include "objects/object_probes.h"

struct GluObjectSpy {
    int created = 0;
    int deleted = 0;
    int refusalsToCome = 0; // the next creations that answer null
};
extern GluObjectSpy quadricSpy;
extern GluObjectSpy nurbsSpy;

// Draws the selected entry with these passes and checks that the draw created one object of the
// spy's kind and that every one created so far has been deleted.
void expectTheDrawOwnsOneObject(const GluObjectSpy& spy, const PassCase& passes);
