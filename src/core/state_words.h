// The words in which the console reports the viewer's state and the overlays show it: the
// switches, the spin, the level of detail and the frame interval. Kept in one place, so that the
// window never says other than the console.
#pragma once

#include "core/viewer_state.h"

#include <string>
#include <vector>

// A switch of the keyboard: its key, the field it toggles and the words of its two states.
struct SwitchWords {
    unsigned char key; // lower case; the upper-case key acts the same
    bool ViewerState::*field;
    const char* whenOn;
    const char* whenOff;
};

// The switch on this key, in either case, or nullptr when the key toggles nothing in this edition.
const SwitchWords* findSwitchWords(unsigned char key);

// The words of the state that the switch on this key is in now ("Lineas" or "Sin Lineas"), the
// spin's for r, or nullptr when the key toggles nothing in this edition.
const char* switchStateText(unsigned char key);

// The words of the state every switch of this edition is in, in the order of its keys.
std::vector<std::string> switchStateTexts();

// "Gira" or "No Gira".
const char* spinStateText();

// "Nivel de detalle: 16".
std::string detailLevelText();

// The frame interval, "50fps" or "2s/frame)".
std::string frameRateText();
