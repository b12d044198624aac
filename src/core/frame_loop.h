// The display, idle and reshape callbacks that drive the frames.
#pragma once

void renderFrame();
void onIdle();
void onReshape(int width, int height);

// Registers onIdle as GLUT's idle callback, or clears it.
void setIdleCallback(bool registered);

// Milliseconds since GLUT started; replaceable so that pacing can be checked exactly.
extern int (*readClockMs)();
