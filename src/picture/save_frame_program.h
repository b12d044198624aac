// Ctrl+E: the frame written out as a C program in the current directory.
#pragma once

#include <string>

void saveFrameProgram();

// The program of the frame drawn last, which was recorded.
std::string programOfTheFrame();
