// What the input callbacks share about the input itself: the modifier keys held at the event being
// handled, and the drag under way.
#pragma once

// Stores glutGetModifiers() in viewer.modifiers and returns it; valid inside input callbacks.
short readModifiers();

bool dragUnderWay();

// Counts an input event as it arrives: what shows what the latest input changed tells by it.
void noteInput();

// The spin setting as it holds once no drag is under way: autoSpin itself, or during a drag,
// while autoSpin is held false, the value that the release gives back.
bool& settledAutoSpin();
