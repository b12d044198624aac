// The names under which C code writes the GL, GLU and GLUT numbers the viewer passes.
#pragma once

#include <GL/gl.h>

#include <string>

// "GL_LIGHTING", "GLU_FILL"; a number the table does not know, in hexadecimal ("0x1b02").
std::string enumerantName(GLenum value);

// glBegin's modes, "GL_QUADS": their numbers name other things too (GL_LINES is GL_ONE).
std::string primitiveName(GLenum mode);

// Attribute or buffer bits: "GL_ALL_ATTRIB_BITS", "GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT".
std::string maskName(GLbitfield mask);

// GLUT's display mode bits, "GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH".
std::string displayModeName(unsigned int mode);
