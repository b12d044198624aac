// The words of the usage (--help) that hold on one system only: the GLUT options it names, and
// where the rest is documented. Each system has its own file in this folder, chosen in
// CMakeLists.txt: usage_words_x11.cpp (GLUT on an X display, with man pages),
// usage_words_windows.cpp (freeglut on Windows, with the read-me in the program's folder).
#pragma once

#include <string>

// GLUT's options worth naming, as whole lines of at most 79 columns.
extern const char* const GLUT_OPTIONS_USAGE;

// Where the rest about `program` is told, for the usage's line "More: ...".
std::string furtherDocumentation(const std::string& program);
