// Keyboard commands: each key toggles one mode or steps one setting, reports it and redraws.
#pragma once

#include <string>

void onKey(unsigned char key, int x, int y);

// Stores glutGetModifiers() in viewer.modifiers and returns it; valid inside input callbacks.
short readModifiers();

// The report of the toggle on this key for the state it is in now ("Lineas" or "Sin Lineas"), or
// nullptr when the key toggles nothing in this edition.
const char* switchStateText(unsigned char key);
// The report of the level of detail, "Nivel de detalle: 16".
std::string detailLevelText();
