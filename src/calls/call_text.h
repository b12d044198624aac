// A recorded call written as C: "glFrustum(-0.96, 0.96, -0.72, 0.72, 2, 8);". Every number is
// written as the call received it, to as many digits as it takes to give back the same value.
#pragma once

#include "calls/call.h"

#include <string>

// Where the call is written. In the calls panel an array declared apart is written by its name and
// shape ("ctrl[4][4][3]") and a GLU object is declared where it is made; in a program the array is
// passed as the address of its first element ("&ctrl[0][0][0]") and the object is declared apart;
// in full, as in the panel but with every array's values ("(GLfloat[4][3]){{1, 2, 3}, ...}").
enum class CallWriting { IN_PANEL, IN_PROGRAM, IN_FULL };

std::string callText(const Call& call, CallWriting writing);

std::string argumentText(const Argument& argument, CallWriting writing);

// A number as C writes it: a float to as many digits as give the same float back ("0.1"), a
// double likewise, but one that holds a float exactly as that float's literal ("0.1f").
std::string floatText(float value);
std::string doubleText(double value);

// The values of an array in braces, nested by its shape: "{{1, 2}, {3, 4}}".
std::string arrayValuesText(const Argument& array);

// The C type of an array's elements: "GLfloat".
const char* elementTypeName(ElementType type);
