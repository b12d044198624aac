#include "core/console.h"

#include <iostream>

namespace {
std::string lastLine;
} // namespace

// Once a write has failed (the console has gone away, a pipe's reader has ended) the stream
// stays failed and nothing more is written; the line is still kept for the overlay.
void console_detail::writeLine(const std::string& line) {
    if (std::cout) {
        std::cout << line << std::endl;
    }
    lastLine = line;
}

const std::string& lastConsoleLine() {
    return lastLine;
}

void resetConsole() {
    lastLine.clear();
}
