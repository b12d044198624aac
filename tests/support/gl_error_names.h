// The names under which vistal reports GL errors on its console, one per line: what a test looks
// for to see that no error was named.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>

inline const std::string GL_ERROR_NAMES[] = {"GL_INVALID_ENUM",      "GL_INVALID_VALUE",
                                             "GL_INVALID_OPERATION", "GL_STACK_OVERFLOW",
                                             "GL_STACK_UNDERFLOW",   "GL_OUT_OF_MEMORY"};

inline bool namesGlError(const std::string& line) {
    return std::find(std::begin(GL_ERROR_NAMES), std::end(GL_ERROR_NAMES), line) !=
           std::end(GL_ERROR_NAMES);
}
