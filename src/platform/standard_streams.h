// The standard streams as the viewer needs them: always open, and a console that may go away.
// The calls differ between POSIX systems and Windows: standard_streams_posix.cpp,
// standard_streams_windows.cpp, chosen in CMakeLists.txt.
#pragma once

// Gives each closed standard descriptor (input, output, error) the null device, before anything
// opens a descriptor of its own: the X connection would otherwise take the lowest free one, and the
// console's lines would be written into it. Also lets a write to a console that has gone away (a
// pipe whose reader has ended) fail instead of ending the program: the window does not depend on
// the console.
void prepareStandardStreams();
