// The catalogue of objects, the colours they share and the convention they all draw by:
//  1. glPushAttrib(GL_ALL_ATTRIB_BITS) (and glPushMatrix when transforming) first, popped
//     last, so that no object depends on what an earlier one changed;
//  2. a fill pass while filledFaces is set: lit surfaces with the start-up materials;
//  3. a line pass while showLines is set: lighting off, LINE_COLOR, the same geometry as lines.
//     Lines stay visible over the faces they outline because filled polygons are depth-offset
//     and the depth test passes on equal depth.
// The values the objects hand to GL, GLU and GLUT (sizes, orders, strides, colours) stand in
// objects/object_parameters.h, named once for the drawing routines and for the calls panel.
#pragma once

#include <GL/gl.h>

extern const GLfloat LINE_COLOR[4];
extern const GLfloat CONTROL_POLYGON_COLOR[4];
extern const GLfloat CONTROL_POINT_COLOR[4];

namespace recorded {

// Steps the selection by -1 or +1 and names the object now selected; the next frame draws it.
void stepObject(int step);

// Draws the selected object, from the start-up colour and normal.
void drawCurrentObject();

// Sets an object's own colour for colour-tracked lighting; nothing while materials light it.
void setColorModeColor(const GLfloat color[4]);

} // namespace recorded
using namespace recorded;
