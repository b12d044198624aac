#include "platform/usage_words.h"

// freeglut on Windows has no display to name: -display is X's alone.
const char* const GLUT_OPTIONS_USAGE =
    "GLUT's own options are honoured, such as -geometry 960x720+10+10 (the window's\n"
    "size and place).\n";

// The ZIP's read-me is the only documentation a Windows user has.
std::string furtherDocumentation(const std::string&) {
    return "README-Windows.txt, in the program's folder";
}
