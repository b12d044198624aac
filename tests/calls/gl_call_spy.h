// Linked with -Wl,--wrap for every GL, GLU and GLUT function that the viewer records
// (calls/recorded_gl.h): each call the viewer makes is kept with its arguments as the library
// receives them, then forwarded to the real library. Calls made inside GLU and GLUT are theirs,
// not the viewer's, and are not seen.
#pragma once

#include <string>
#include <vector>

// One argument: a number, the values read through a pointer, or the address of a GLU object;
// `floats` where the library receives GLfloat.
struct SpiedArgument {
    std::vector<double> values;
    bool floats = false;
};

struct SpiedCall {
    std::string name;
    std::vector<SpiedArgument> arguments;
    const void* made = nullptr; // the GLU object a call made
};

// The marks the GLUT spy puts in the log: where a frame is swapped, where a redisplay is asked.
extern const char* const SWAP_MARK;
extern const char* const REDISPLAY_MARK;

struct GlCallSpy {
    std::vector<SpiedCall> calls;
};
extern GlCallSpy glCallSpy;

// The value of a GL, GLU or GLUT enumerant by its name; false for a name the spy does not know.
bool enumerantValue(const std::string& name, double& value);
