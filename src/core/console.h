// The console convention: one report per line on standard output, flushed at once.
#pragma once

#include "core/viewer_state.h"

#include <GL/gl.h>
#include <iostream>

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

} // namespace console_detail

// Writes the pieces as one line whatever infoOutput says: for the few reports that are always due.
template <typename... Pieces> void printLineAlways(const Pieces&... pieces) {
    (console_detail::writePiece(std::cout, pieces), ...);
    std::cout << std::endl;
}

// Writes the pieces as one line while console reporting is on.
template <typename... Pieces> void printLine(const Pieces&... pieces) {
    if (viewer.infoOutput) {
        printLineAlways(pieces...);
    }
}
