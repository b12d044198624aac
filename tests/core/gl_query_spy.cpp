/*
 * Stands between callers and glGetIntegerv through the linker's wrap names; one global flag picks
 * the echo or the real query.
 */
#include "core/gl_query_spy.h"

#include <GL/gl.h>

bool integerQueriesAnswerTheirEnumerant = false;

extern "C" {

void __real_glGetIntegerv(GLenum pname, GLint* values);

void __wrap_glGetIntegerv(GLenum pname, GLint* values) {
    if (integerQueriesAnswerTheirEnumerant) {
        values[0] = GLint(pname);
        return;
    }
    __real_glGetIntegerv(pname, values);
}
}
