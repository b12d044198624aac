/*
 * freeglut's state as its shapes and fonts read it in the web build: initialised (Emscripten's
 * glutInit has run before anything is drawn), no GL 2 path (the viewer draws with GL 1's
 * arrays), no join dots in stroke text; and its messages, written to standard error.
 */
#include "fg_internal.h"
#include "fg_gl2.h"

#include <stdarg.h>
#include <stdio.h>

SFG_Structure fgStructure = {NULL};
SFG_State fgState = {GL_TRUE, GL_FALSE, GL_FALSE};

FGH_PFNGLGENBUFFERSPROC fghGenBuffers;
FGH_PFNGLDELETEBUFFERSPROC fghDeleteBuffers;
FGH_PFNGLBINDBUFFERPROC fghBindBuffer;
FGH_PFNGLBUFFERDATAPROC fghBufferData;
FGH_PFNGLENABLEVERTEXATTRIBARRAYPROC fghEnableVertexAttribArray;
FGH_PFNGLDISABLEVERTEXATTRIBARRAYPROC fghDisableVertexAttribArray;
FGH_PFNGLVERTEXATTRIBPOINTERPROC fghVertexAttribPointer;

static void writeMessage(const char* fmt, va_list args) {
    fputs("freeglut: ", stderr);
    vfprintf(stderr, fmt, args);
    fputc('\n', stderr);
}

void fgError(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    writeMessage(fmt, args);
    va_end(args);
    exit(1);
}

void fgWarning(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    writeMessage(fmt, args);
    va_end(args);
}
