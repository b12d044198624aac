// One OpenGL call written as C: "glFrustum(-0.96, 0.96, -0.72, 0.72, 2, 8);". Numbers are
// written as the call receives them, to six significant digits; enumerants and placeholders
// (quadric, an array's name and shape) are passed as the words to write.
#pragma once

#include <GL/gl.h>

#include <string>
#include <vector>

using CallLines = std::vector<std::string>;

std::string callArgument(double value);
std::string callArgument(const char* word);
std::string callArgument(const std::string& word);

std::string joinCall(const char* function, const std::vector<std::string>& arguments);

template <typename... Args> std::string call(const char* function, const Args&... args) {
    return joinCall(function, {callArgument(args)...});
}

// A small array written out as a C compound literal: "(GLfloat[]){2, 1, 5, 1}".
template <typename T> std::string valueArray(const char* type, const T* values, int count) {
    std::string text = std::string("(") + type + "[]){";
    for (int i = 0; i < count; ++i) {
        text += (i == 0 ? "" : ", ") + callArgument(double(values[i]));
    }
    return text + "}";
}
inline std::string floatArray(const GLfloat* values, int count) {
    return valueArray("GLfloat", values, count);
}
inline std::string doubleArray(const GLdouble* values, int count) {
    return valueArray("GLdouble", values, count);
}
inline std::string intArray(const GLint* values, int count) {
    return valueArray("GLint", values, count);
}

// A large array shortened to its name and shape: "ctrl[4][4][3]".
std::string arrayShape(const char* name, std::initializer_list<int> extents);

// A C comment line; the panel's headings and the notes on the passes.
std::string comment(const std::string& text);
