// What the calls panel says: the OpenGL calls that make the current frame, as C with their live
// arguments, grouped under short headings in the order the viewer makes them. Every value is read
// from where the viewer's own calls read it.
#pragma once

#include "overlays/call_text.h"

struct CallGroup {
    std::string heading;
    CallLines calls; // calls, and comment lines that note a pass
};

// Projection, camera and light, the state the switches set, and the current object.
std::vector<CallGroup> callGroups();

// The groups as the panel's lines, each heading a comment above its calls.
CallLines callsPanelLines();
