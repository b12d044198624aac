/*
 * Turns the current GL context's state into a map from a readable name to a list of floats, so
 * that two moments can be compared by name. Tables of enums with their spellings drive the
 * queries: the snapshot function walks them one after the other and the small query helpers size
 * each result. Keys from the enable, material and light tables carry a prefix, while the plain
 * values are keyed by the bare enum name; the filtering function builds the same keys again to
 * erase them. The queries need a current context, whereas filtering and comparing work on the maps
 * alone.
 */
#include "support/gl_state_snapshot.h"

#include <GL/gl.h>
#include <sstream>

namespace {

// The # operator takes the argument as spelled, before expansion, so the text stays "GL_LIGHTING"
// although gl.h defines that name as a number; the first use does expand to the number. Writing
// the name once keeps key and query from drifting apart.
#define GL_NAMED(name)                                                                             \
    { name, #name }

struct Named {
    GLenum pname;
    const char* name;
};

const Named CAPABILITIES[] = {
    GL_NAMED(GL_LIGHTING),
    GL_NAMED(GL_LIGHT0),
    GL_NAMED(GL_LIGHT1),
    GL_NAMED(GL_COLOR_MATERIAL),
    GL_NAMED(GL_DEPTH_TEST),
    GL_NAMED(GL_BLEND),
    GL_NAMED(GL_SCISSOR_TEST),
    GL_NAMED(GL_CULL_FACE),
    GL_NAMED(GL_NORMALIZE),
    GL_NAMED(GL_AUTO_NORMAL),
    GL_NAMED(GL_POINT_SMOOTH),
    GL_NAMED(GL_LINE_SMOOTH),
    GL_NAMED(GL_POLYGON_SMOOTH),
    GL_NAMED(GL_POLYGON_OFFSET_FILL),
    GL_NAMED(GL_POLYGON_OFFSET_LINE),
    GL_NAMED(GL_ALPHA_TEST),
    GL_NAMED(GL_STENCIL_TEST),
    GL_NAMED(GL_FOG),
    GL_NAMED(GL_TEXTURE_2D),
    GL_NAMED(GL_LINE_STIPPLE),
    GL_NAMED(GL_POLYGON_STIPPLE),
    GL_NAMED(GL_DITHER),
    GL_NAMED(GL_COLOR_LOGIC_OP),
    GL_NAMED(GL_MAP1_VERTEX_3),
    GL_NAMED(GL_MAP1_COLOR_4),
    GL_NAMED(GL_MAP2_VERTEX_3),
    GL_NAMED(GL_MAP2_NORMAL),
};

// Each queried with glGetFloatv into as many values as it has.
struct NamedValues {
    GLenum pname;
    const char* name;
    // At most 16, the size of the buffer in floats(), and no more than the query fills, or the
    // rest would be recorded as zeros.
    int count;
};

const NamedValues VALUES[] = {
    {GL_ATTRIB_STACK_DEPTH, "GL_ATTRIB_STACK_DEPTH", 1},
    {GL_CLIENT_ATTRIB_STACK_DEPTH, "GL_CLIENT_ATTRIB_STACK_DEPTH", 1},
    {GL_TEXTURE_STACK_DEPTH, "GL_TEXTURE_STACK_DEPTH", 1},
    {GL_TEXTURE_BINDING_2D, "GL_TEXTURE_BINDING_2D", 1},
    {GL_MODELVIEW_STACK_DEPTH, "GL_MODELVIEW_STACK_DEPTH", 1},
    {GL_PROJECTION_STACK_DEPTH, "GL_PROJECTION_STACK_DEPTH", 1},
    {GL_MATRIX_MODE, "GL_MATRIX_MODE", 1},
    {GL_MODELVIEW_MATRIX, "GL_MODELVIEW_MATRIX", 16},
    {GL_PROJECTION_MATRIX, "GL_PROJECTION_MATRIX", 16},
    {GL_CURRENT_COLOR, "GL_CURRENT_COLOR", 4},
    {GL_CURRENT_NORMAL, "GL_CURRENT_NORMAL", 3},
    {GL_CURRENT_RASTER_POSITION, "GL_CURRENT_RASTER_POSITION", 4},
    {GL_CURRENT_RASTER_COLOR, "GL_CURRENT_RASTER_COLOR", 4},
    {GL_COLOR_MATERIAL_FACE, "GL_COLOR_MATERIAL_FACE", 1},
    {GL_COLOR_MATERIAL_PARAMETER, "GL_COLOR_MATERIAL_PARAMETER", 1},
    {GL_LIGHT_MODEL_AMBIENT, "GL_LIGHT_MODEL_AMBIENT", 4},
    {GL_LIGHT_MODEL_TWO_SIDE, "GL_LIGHT_MODEL_TWO_SIDE", 1},
    {GL_LIGHT_MODEL_LOCAL_VIEWER, "GL_LIGHT_MODEL_LOCAL_VIEWER", 1},
    {GL_SHADE_MODEL, "GL_SHADE_MODEL", 1},
    {GL_FRONT_FACE, "GL_FRONT_FACE", 1},
    {GL_CULL_FACE_MODE, "GL_CULL_FACE_MODE", 1},
    {GL_POLYGON_MODE, "GL_POLYGON_MODE", 2},
    {GL_POLYGON_OFFSET_FACTOR, "GL_POLYGON_OFFSET_FACTOR", 1},
    {GL_POLYGON_OFFSET_UNITS, "GL_POLYGON_OFFSET_UNITS", 1},
    {GL_BLEND_SRC, "GL_BLEND_SRC", 1},
    {GL_BLEND_DST, "GL_BLEND_DST", 1},
    {GL_DEPTH_FUNC, "GL_DEPTH_FUNC", 1},
    {GL_DEPTH_WRITEMASK, "GL_DEPTH_WRITEMASK", 1},
    {GL_COLOR_WRITEMASK, "GL_COLOR_WRITEMASK", 4},
    {GL_COLOR_CLEAR_VALUE, "GL_COLOR_CLEAR_VALUE", 4},
    {GL_LINE_WIDTH, "GL_LINE_WIDTH", 1},
    {GL_POINT_SIZE, "GL_POINT_SIZE", 1},
    {GL_VIEWPORT, "GL_VIEWPORT", 4},
    {GL_SCISSOR_BOX, "GL_SCISSOR_BOX", 4},
    {GL_READ_BUFFER, "GL_READ_BUFFER", 1},
    {GL_DRAW_BUFFER, "GL_DRAW_BUFFER", 1},
    {GL_UNPACK_ALIGNMENT, "GL_UNPACK_ALIGNMENT", 1},
    {GL_PACK_ALIGNMENT, "GL_PACK_ALIGNMENT", 1},
};

const Named MATERIAL_PARAMETERS[] = {GL_NAMED(GL_AMBIENT), GL_NAMED(GL_DIFFUSE),
                                     GL_NAMED(GL_SPECULAR), GL_NAMED(GL_EMISSION),
                                     GL_NAMED(GL_SHININESS)};

const Named LIGHT_PARAMETERS[] = {GL_NAMED(GL_AMBIENT), GL_NAMED(GL_DIFFUSE), GL_NAMED(GL_SPECULAR),
                                  GL_NAMED(GL_POSITION)};

#undef GL_NAMED

// glGetFloatv writes as many values as pname has, whatever count says, so the buffer has room for
// a 4 x 4 matrix, the largest entry in VALUES. The cut to count comes afterwards: GL_POLYGON_MODE
// fills two floats and keeps two.
std::vector<float> floats(GLenum pname, int count) {
    std::vector<float> values(16, 0.0f);
    glGetFloatv(pname, values.data());
    values.resize(size_t(count));
    return values;
}

// The face must be GL_FRONT or GL_BACK, since the query does not accept both at once. Shininess is
// a single number, so its three unused zeros are cut off; the other parameters have four
// components.
std::vector<float> material(GLenum face, GLenum pname) {
    std::vector<float> values(4, 0.0f);
    glGetMaterialfv(face, pname, values.data());
    if (pname == GL_SHININESS) {
        values.resize(1);
    }
    return values;
}

// GL gives the position in eye coordinates, as transformed when it was set, so a later change of
// the modelview matrix alone does not show up here.
std::vector<float> light(GLenum pname) {
    std::vector<float> values(4, 0.0f);
    glGetLightfv(GL_LIGHT0, pname, values.data());
    return values;
}

// Numbers print with the stream's default six significant digits, so two floats that differ only
// beyond those read the same in a report although they compare as different.
std::string joined(const std::vector<float>& values) {
    std::ostringstream text;
    for (size_t i = 0; i < values.size(); ++i) {
        text << (i == 0 ? "" : " ") << values[i];
    }
    return text.str();
}

} // namespace

GlStateSnapshot glStateSnapshot() {
    GlStateSnapshot snapshot;
    for (const Named& capability : CAPABILITIES) {
        snapshot[std::string("enabled ") + capability.name] = {
            float(glIsEnabled(capability.pname))};
    }
    for (const NamedValues& value : VALUES) {
        snapshot[value.name] = floats(value.pname, value.count);
    }
    for (const Named& parameter : MATERIAL_PARAMETERS) {
        snapshot[std::string("front ") + parameter.name] = material(GL_FRONT, parameter.pname);
        snapshot[std::string("back ") + parameter.name] = material(GL_BACK, parameter.pname);
    }
    for (const Named& parameter : LIGHT_PARAMETERS) {
        snapshot[std::string("light 0 ") + parameter.name] = light(parameter.pname);
    }
    return snapshot;
}

GlStateSnapshot withoutDrawnValues(GlStateSnapshot snapshot) {
    // These spellings must match the names in VALUES: erasing a key that is not in the map does
    // nothing and would leave the entry in without notice.
    for (const char* name : {"GL_CURRENT_COLOR", "GL_CURRENT_NORMAL", "GL_CURRENT_RASTER_POSITION",
                             "GL_CURRENT_RASTER_COLOR"}) {
        snapshot.erase(name);
    }
    for (const Named& parameter : MATERIAL_PARAMETERS) {
        snapshot.erase(std::string("front ") + parameter.name);
        snapshot.erase(std::string("back ") + parameter.name);
    }
    return snapshot;
}

// Compares only names that both maps hold, so filter both snapshots the same way. Floats are
// compared exactly, and the lines come out in the map's alphabetical order.
std::string describeDifferences(const GlStateSnapshot& before, const GlStateSnapshot& after) {
    std::string text;
    for (const auto& [name, values] : before) {
        const auto found = after.find(name);
        if (found != after.end() && found->second != values) {
            text += name + ": " + joined(values) + " -> " + joined(found->second) + "\n";
        }
    }
    return text;
}
