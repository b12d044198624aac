// The options the programs answer themselves, before GLUT (and so before any display) is asked.
#pragma once

#include <optional>

// Prints the usage for --help or -h, or the name and version for --version, and returns the exit
// status; nothing, printing nothing, when the command line holds neither and goes to GLUT.
std::optional<int> answerInformationOption(int argc, char** argv);
