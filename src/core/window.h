// The viewer's window as GLUT opens it: the frames are double-buffered, with alpha and depth.
#pragma once

#include <GL/freeglut.h>

constexpr unsigned int DISPLAY_MODE = GLUT_RGBA | GLUT_DOUBLE | GLUT_ALPHA | GLUT_DEPTH;
constexpr const char* WINDOW_TITLE = "Objetos en Glut";

// Where the window opens, and how large, unless -geometry says otherwise.
constexpr int START_WINDOW_X = 50;
constexpr int START_WINDOW_Y = 50;
