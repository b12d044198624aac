// What the state overlay (h) says, made from the viewer's state alone: the selected object, every
// switch, the level of detail and the frame interval in the words the console prints for them, the
// line the console printed last, and a short list of the other keys in the menu's words.
#pragma once

#include <string>
#include <vector>

struct StateOverlayText {
    std::vector<std::string> stateLines; // shown in every window
    std::vector<std::string> keyLines;   // left out where the window is too small for them
    bool operator==(const StateOverlayText&) const = default;
};

StateOverlayText stateOverlayText();
