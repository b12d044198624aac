/*
 * Translates numbers back into the identifiers C code uses for them. Each public function searches
 * a table of its own: enumerantName and primitiveName look for one equal value through nameIn,
 * maskName and displayModeName take a number apart bit by bit through bitsIn. The tables are
 * separate because the same number means different things in different places. A number or bit
 * missing from its table is written in hexadecimal, which is still valid C, so an incomplete table
 * costs readability and not correctness.
 */
#include "calls/gl_names.h"

#include <GL/freeglut.h>
#include <GL/glu.h>
#include <cstdio>
#include <initializer_list>

namespace {

struct Name {
    unsigned int value;
    const char* name;
};

// The # operator takes the argument as spelled, before macro expansion, so the text is the
// identifier while the value is its number. One mention in a table thus keeps the two in step.
#define NAME(enumerant)                                                                            \
    { enumerant, #enumerant }

// Every enumerant the viewer's recorded calls pass, but glBegin's modes and the bits.
const Name ENUMERANTS[] = {
    NAME(GL_LIGHTING),
    NAME(GL_LIGHT0),
    NAME(GL_DEPTH_TEST),
    NAME(GL_NORMALIZE),
    NAME(GL_AUTO_NORMAL),
    NAME(GL_POLYGON_OFFSET_FILL),
    NAME(GL_POINT_SMOOTH),
    NAME(GL_LINE_SMOOTH),
    NAME(GL_POLYGON_SMOOTH),
    NAME(GL_BLEND),
    NAME(GL_SCISSOR_TEST),
    NAME(GL_COLOR_MATERIAL),
    NAME(GL_CULL_FACE),
    NAME(GL_MAP1_VERTEX_3),
    NAME(GL_MAP1_VERTEX_4),
    NAME(GL_MAP1_COLOR_4),
    NAME(GL_MAP1_NORMAL),
    NAME(GL_MAP2_VERTEX_3),
    NAME(GL_MAP2_VERTEX_4),
    NAME(GL_MAP2_COLOR_4),
    NAME(GL_MAP2_NORMAL),
    NAME(GL_SMOOTH),
    NAME(GL_FLAT),
    NAME(GL_NEVER),
    NAME(GL_LESS),
    NAME(GL_EQUAL),
    NAME(GL_LEQUAL),
    NAME(GL_GREATER),
    NAME(GL_NOTEQUAL),
    NAME(GL_GEQUAL),
    NAME(GL_ALWAYS),
    NAME(GL_CW),
    NAME(GL_CCW),
    NAME(GL_FRONT),
    NAME(GL_BACK),
    NAME(GL_FRONT_AND_BACK),
    NAME(GL_POINT),
    NAME(GL_LINE),
    NAME(GL_FILL),
    NAME(GL_SRC_ALPHA),
    NAME(GL_ONE_MINUS_SRC_ALPHA),
    NAME(GL_DST_ALPHA),
    NAME(GL_ONE_MINUS_DST_ALPHA),
    NAME(GL_SRC_COLOR),
    NAME(GL_ONE_MINUS_SRC_COLOR),
    NAME(GL_DONT_CARE),
    NAME(GL_FASTEST),
    NAME(GL_NICEST),
    NAME(GL_POINT_SMOOTH_HINT),
    NAME(GL_LINE_SMOOTH_HINT),
    NAME(GL_POLYGON_SMOOTH_HINT),
    NAME(GL_PROJECTION),
    NAME(GL_MODELVIEW),
    NAME(GL_AMBIENT),
    NAME(GL_DIFFUSE),
    NAME(GL_SPECULAR),
    NAME(GL_POSITION),
    NAME(GL_EMISSION),
    NAME(GL_SHININESS),
    NAME(GL_AMBIENT_AND_DIFFUSE),
    NAME(GL_LIGHT_MODEL_TWO_SIDE),
    NAME(GL_LIGHT_MODEL_LOCAL_VIEWER),
    NAME(GL_LIGHT_MODEL_AMBIENT),
    NAME(GLU_SMOOTH),
    NAME(GLU_FLAT),
    NAME(GLU_NONE),
    NAME(GLU_OUTSIDE),
    NAME(GLU_INSIDE),
    NAME(GLU_FILL),
    NAME(GLU_LINE),
    NAME(GLU_POINT),
    NAME(GLU_SILHOUETTE),
    NAME(GLU_SAMPLING_METHOD),
    NAME(GLU_DOMAIN_DISTANCE),
    NAME(GLU_PATH_LENGTH),
    NAME(GLU_PARAMETRIC_TOLERANCE),
    NAME(GLU_SAMPLING_TOLERANCE),
    NAME(GLU_U_STEP),
    NAME(GLU_V_STEP),
    NAME(GLU_CULLING),
    NAME(GLU_DISPLAY_MODE),
    NAME(GLU_OUTLINE_POLYGON),
    NAME(GLU_OUTLINE_PATCH),
};

// GL_POINTS is 0 and GL_LINES 1, so these are looked up only for arguments known to be modes of
// glBegin. A zero value is fine here, since nameIn compares for equality.
const Name PRIMITIVES[] = {
    NAME(GL_POINTS),     NAME(GL_LINES),          NAME(GL_LINE_LOOP),    NAME(GL_LINE_STRIP),
    NAME(GL_TRIANGLES),  NAME(GL_TRIANGLE_STRIP), NAME(GL_TRIANGLE_FAN), NAME(GL_QUADS),
    NAME(GL_QUAD_STRIP), NAME(GL_POLYGON),
};

// Whole masks first: a mask of all the bits is written as one name.
const Name MASKS[] = {
    NAME(GL_ALL_ATTRIB_BITS), NAME(GL_COLOR_BUFFER_BIT), NAME(GL_DEPTH_BUFFER_BIT),
    NAME(GL_CURRENT_BIT),     NAME(GL_ENABLE_BIT),       NAME(GL_LIGHTING_BIT),
    NAME(GL_POLYGON_BIT),     NAME(GL_LINE_BIT),         NAME(GL_POINT_BIT),
    NAME(GL_TRANSFORM_BIT),   NAME(GL_VIEWPORT_BIT),     NAME(GL_SCISSOR_BIT),
    NAME(GL_HINT_BIT),        NAME(GL_EVAL_BIT),         NAME(GL_TEXTURE_BIT),
};

// GLUT_RGBA is 0, the colour mode every display mode without GLUT_INDEX has.
const Name DISPLAY_MODE_BITS[] = {
    NAME(GLUT_INDEX), NAME(GLUT_DOUBLE), NAME(GLUT_ALPHA), NAME(GLUT_DEPTH), NAME(GLUT_STENCIL),
};

#undef NAME

// The longest result, "0x" and eight digits for a 32-bit value, fits the buffer with room to
// spare.
std::string hexadecimal(unsigned int value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", value);
    return text;
}

template <size_t N> std::string nameIn(const Name (&names)[N], unsigned int value) {
    // The first match wins, so two identifiers with one value in a table would always give the
    // earlier.
    for (const Name& known : names) {
        if (known.value == value) {
            return known.name;
        }
    }
    return hexadecimal(value);
}

// The bits' names joined by " | ", any bit the table does not know in hexadecimal at the end.
template <size_t N>
std::string bitsIn(const Name (&names)[N], unsigned int bits, std::string text) {
    for (const Name& known : names) {
        // All the bits of an entry must be present, which keeps GL_ALL_ATTRIB_BITS from matching a
        // mask that has just some of them. A zero entry is passed over, as it would match any
        // number.
        if (known.value != 0 && (bits & known.value) == known.value) {
            text += (text.empty() ? "" : " | ") + std::string(known.name);
            // Bits already named are taken out, so a later entry does not name them again and what
            // remains at the end is what the table lacks. For 0x4100 the colour bit leaves 0x100,
            // the depth bit leaves 0.
            bits &= ~known.value;
        }
    }
    // A mask of 0 with no starting text still needs an argument and becomes "0x0"; with a starting
    // text it is that text alone.
    if (bits != 0 || text.empty()) {
        text += (text.empty() ? "" : " | ") + hexadecimal(bits);
    }
    return text;
}

} // namespace

std::string enumerantName(GLenum value) {
    return nameIn(ENUMERANTS, value);
}

std::string primitiveName(GLenum mode) {
    return nameIn(PRIMITIVES, mode);
}

std::string maskName(GLbitfield mask) {
    return bitsIn(MASKS, mask, "");
}

std::string displayModeName(unsigned int mode) {
    // The colour mode has no bit to find when it is RGBA, so it is given as the starting text. A
    // mode of GLUT_DOUBLE with the unlisted bit 0x80 becomes "GLUT_RGBA | GLUT_DOUBLE | 0x80".
    return bitsIn(DISPLAY_MODE_BITS, mode, (mode & GLUT_INDEX) != 0 ? "" : "GLUT_RGBA");
}
