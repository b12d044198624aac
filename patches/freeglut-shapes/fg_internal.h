/*
 * What freeglut's shapes and fonts (fg_geometry.c, fg_teapot.c, fg_font.c, fg_font_data.c,
 * fg_stroke_roman.c, fg_stroke_mono_roman.c) take from freeglut's internal header, for the web
 * build, where Emscripten's GLUT stands in for the rest of freeglut. Its names and layouts are
 * freeglut 3.4's own; only what those files use is here.
 */
#ifndef FREEGLUT_INTERNAL_H
#define FREEGLUT_INTERNAL_H

#include <GL/freeglut.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#define FREEGLUT_MAX_MENUS 3

/* The window's shader attributes, which freeglut's GL 2 path would draw with. */
typedef struct tagSFG_PlatformContext {
    GLint attribute_v_coord;
    GLint attribute_v_normal;
    GLint attribute_v_texture;
} SFG_Context;

typedef struct tagSFG_WindowState {
    GLboolean VisualizeNormals;
} SFG_WindowState;

typedef struct tagSFG_Window {
    SFG_Context Window;
    SFG_WindowState State;
} SFG_Window;

typedef struct tagSFG_Structure {
    SFG_Window* CurrentWindow;
} SFG_Structure;

typedef struct tagSFG_State {
    GLboolean Initialised;
    GLboolean HasOpenGL20;
    GLboolean StrokeFontDrawJoinDots;
} SFG_State;

extern SFG_Structure fgStructure;
extern SFG_State fgState;

void fgError(const char* fmt, ...);
void fgWarning(const char* fmt, ...);

#define FREEGLUT_EXIT_IF_NOT_INITIALISED(string)                                                 \
    if (!fgState.Initialised) {                                                                  \
        fgError(" ERROR:  Function <%s> called without first calling 'glutInit'.", (string));   \
    }

#define freeglut_return_if_fail(expr)                                                            \
    if (!(expr))                                                                                 \
    return
#define freeglut_return_val_if_fail(expr, val)                                                   \
    if (!(expr))                                                                                 \
    return (val)

/* The bitmap font structure */
typedef struct tagSFG_Font SFG_Font;
struct tagSFG_Font {
    char* Name;                 /* The source font name             */
    int Quantity;               /* Number of chars in font          */
    int Height;                 /* Height of the characters         */
    const GLubyte** Characters; /* The characters mapping           */
    float xorig, yorig;         /* Relative origin of the character */
};

/* The stroke font structures */
typedef struct tagSFG_StrokeVertex SFG_StrokeVertex;
struct tagSFG_StrokeVertex {
    GLfloat X, Y;
};

typedef struct tagSFG_StrokeStrip SFG_StrokeStrip;
struct tagSFG_StrokeStrip {
    int Number;
    const SFG_StrokeVertex* Vertices;
};

typedef struct tagSFG_StrokeChar SFG_StrokeChar;
struct tagSFG_StrokeChar {
    GLfloat Right;
    int Number;
    const SFG_StrokeStrip* Strips;
};

typedef struct tagSFG_StrokeFont SFG_StrokeFont;
struct tagSFG_StrokeFont {
    char* Name;                        /* The source font name      */
    int Quantity;                      /* Number of chars in font   */
    GLfloat Height;                    /* Height of the characters  */
    const SFG_StrokeChar** Characters; /* The characters mapping    */
};

#endif
