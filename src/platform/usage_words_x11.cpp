/*
 * Supplies the usage's X11 wording: the display can be named, and a man page documents the
 * program.
 */
#include "platform/usage_words.h"

const char* const GLUT_OPTIONS_USAGE =
    "GLUT's own options are honoured, such as -geometry 960x720+10+10 (the window's\n"
    "size and place) and -display host:0 (the X display).\n";

std::string furtherDocumentation(const std::string& program) {
    return "man " + program;
}
