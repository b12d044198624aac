// The states in which the tests hold a recorded frame against what the frame made: every switch,
// the light with a camera move, levels of detail, a wheel notch, a turn, a drag, a resize and the
// finger in the middle of its animation, each set by the inputs a user would give.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

struct FrameState {
    const char* name;
    std::function<void()> setUp; // the inputs, after the object is selected
    bool scissored = false;      // outside the rectangle the window holds an earlier frame
};

// The states of this edition: the colour-material switch where it has one.
const std::vector<FrameState>& frameStates();

// The start state, nothing pressed.
const FrameState& startState();

// A state and the catalogue entry it is held in.
struct FrameCase {
    std::string object;
    const FrameState* state;
};

// Every entry in the start state, and every state in every entry.
std::vector<FrameCase> everyEntryInEveryState();

// Every entry in the start state, and every state in the entries it shows best in.
std::vector<FrameCase> everyEntryAndEveryState();

std::string caseName(const FrameCase& frameCase);
// Test names and failure messages name a case so.
void PrintTo(const FrameCase& frameCase, std::ostream* out);
