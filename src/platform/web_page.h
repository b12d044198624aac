// The page around the program in the web build: what the C++ side of src/platform/ asks of the
// page's JavaScript (web_page.js), which holds the canvas, the console panel, the input, the menu
// and the timers.
#pragma once

extern "C" {

// The canvas made the window: its size, kept at what the page can hold, once the program has
// asked for one (glutInitWindowSize).
void setUpCanvas(int* width, int* height);

// Puts a frame on the canvas: RGBA rows, top first, of the canvas's size.
void showFrame(const unsigned char* rgba, int width, int height);

// The idle callback runs again once timeoutUs have passed, or sooner if input comes first.
void callIdleAgainAfter(int timeoutUs);

// Hands the finished file of the page's memory to the browser to save, under its name.
void offerDownload(const char* name);
}
