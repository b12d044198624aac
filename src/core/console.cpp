#include "core/console.h"

#include <iostream>

namespace {
std::string lastLine;
} // namespace

void console_detail::writeLine(const std::string& line) {
    std::cout << line << std::endl;
    lastLine = line;
}

const std::string& lastConsoleLine() {
    return lastLine;
}
