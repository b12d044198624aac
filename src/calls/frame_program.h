// A recorded frame written out as a C program that opens a window like the viewer's and draws the
// same picture: the record's calls in full, every array with its values, in the order recorded.
#pragma once

#include "calls/call_record.h"

#include <string>
#include <vector>

struct ProgramWindow {
    int x, y, width, height;
    unsigned int displayMode; // GLUT's bits
    std::string title;
};

// `about` is the comment at the program's top, a line to each element.
std::string frameProgram(const std::vector<RecordedGroup>& record, const ProgramWindow& window,
                         const std::vector<std::string>& about);
