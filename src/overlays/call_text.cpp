#include "overlays/call_text.h"

#include <cstdio>

std::string callArgument(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string callArgument(const char* word) {
    return word;
}

std::string callArgument(const std::string& word) {
    return word;
}

std::string joinCall(const char* function, const std::vector<std::string>& arguments) {
    std::string text = std::string(function) + "(";
    for (size_t i = 0; i < arguments.size(); ++i) {
        text += (i == 0 ? "" : ", ") + arguments[i];
    }
    return text + ");";
}

std::string arrayShape(const char* name, std::initializer_list<int> extents) {
    std::string text = name;
    // Piece by piece: g++ 12 warns falsely (-Wrestrict) about "[" + std::string once it inlines
    // the sum, as it does when building for Windows.
    for (int extent : extents) {
        text += '[';
        text += std::to_string(extent);
        text += ']';
    }
    return text;
}

std::string comment(const std::string& text) {
    return "/* " + text + " */";
}
