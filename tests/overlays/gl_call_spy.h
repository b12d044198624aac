// Linked with -Wl,--wrap for the GL, GLU and GLUT calls that the calls panel lists: while
// recording, each call the viewer makes is kept with its arguments, then forwarded to the real
// library. Calls made inside GLU and GLUT are theirs, not the viewer's, and are not seen.
#pragma once

#include <string>
#include <vector>

// One argument: a number, the contents of a small array, or nothing for a pointer to data the
// panel shortens to its name (a quadric, a control net).
using CallArgument = std::vector<double>;

struct RecordedCall {
    std::string name;
    std::vector<CallArgument> arguments;
};

struct GlCallSpy {
    bool recording = false;
    std::vector<RecordedCall> calls;
};
extern GlCallSpy glCallSpy;

// The name of the marker the spy puts where a frame is swapped.
extern const char* const SWAP_MARK;

// Puts the swap marker in the log; called by the GLUT spy just before each swap.
void recordSwap();

// The value of a GL or GLU enumerant the panel may write, by its name; false for a name the spy
// does not know.
bool enumerantValue(const std::string& name, double& value);
