// The console convention: one report per line on standard output, flushed at once. The last line
// written is kept, so that the overlay can repeat it in the window.
#pragma once

#include "core/viewer_state.h"

#include <GL/gl.h>
#include <ostream>
#include <sstream>
#include <string>

namespace console_detail {

inline void writePiece(std::ostream& out, const char* text) {
    if (text != nullptr) {
        out << text;
    }
}

// GL and GLU strings may be null when the implementation has nothing to say.
inline void writePiece(std::ostream& out, const GLubyte* text) {
    writePiece(out, reinterpret_cast<const char*>(text));
}

template <typename Piece> void writePiece(std::ostream& out, const Piece& piece) {
    out << piece;
}

// Writes one assembled line and its end of line, flushing, and keeps it as the last line. A
// console that cannot be written to any more is left alone.
void writeLine(const std::string& line);

} // namespace console_detail

// Writes the pieces as one line whatever infoOutput says: for the few reports that are always due.
// The pieces are assembled in a stream of the same default format as standard output's.
template <typename... Pieces> void printLineAlways(const Pieces&... pieces) {
    std::ostringstream line;
    (console_detail::writePiece(line, pieces), ...);
    console_detail::writeLine(line.str());
}

// Writes the pieces as one line while console reporting is on.
template <typename... Pieces> void printLine(const Pieces&... pieces) {
    if (viewer.infoOutput) {
        printLineAlways(pieces...);
    }
}

// The line the console printed last; empty before the first.
const std::string& lastConsoleLine();

// Forgets the last line, as in a fresh process.
void resetConsole();
