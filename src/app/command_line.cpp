/*
 * Answers the options that need no window: the arguments are scanned in order, and the first
 * information option prints its text to standard output and yields an exit status. The usage text
 * puts its key table together from two fixed lists with the offered switches between them, so a
 * switch's key and help come from its own entry. With no such option nothing is printed and the
 * caller goes on to GLUT.
 */
#include "app/command_line.h"

#include "core/edition.h"
#include "core/switches.h"
#include "platform/usage_words.h"

#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <string>
#include <string_view>

namespace {

struct KeyLine {
    const char* keys;
    const char* does;
};

// Before the switches, which follow in their own order.
const KeyLine STEP_KEY_LINES[] = {
    {"c / C", "next / previous object"},
    {"+ / -", "level of detail up / down"},
};

const KeyLine OTHER_KEY_LINES[] = {
    {"Ctrl+S", "save the window as a PNG file in the current directory"},
    {"Ctrl+E", "write the frame as a C program in the current directory"},
    {"Up / Down", "camera up / down"},
    {"Left / Right", "turn the object"},
    {"Home", "the start view back: camera, zoom and turn"},
    {"PgUp / PgDn", "frame interval shorter / longer"},
    {"F11", "full screen on and off"},
    {"Esc, Alt+F4", "end the program"},
};

// The longest entry, "Left / Right", has 12 characters, which leaves two spaces before the
// description. A longer one would not be cut but would push its description out of line.
constexpr int KEY_COLUMN_WIDTH = 14;

void printKeyLine(const std::string& keys, const char* does) {
    // setw holds for the next item only, so it is given again for each line, and keys must come
    // straight after it.
    std::cout << "  " << std::left << std::setw(KEY_COLUMN_WIDTH) << keys << does << '\n';
}

void printUsage() {
    const char* program = EDITION.programName;
    std::cout << program << ": " << EDITION.summary << ".\n\n"
              << "Usage: " << program << " [GLUT OPTIONS]\n"
              << "       " << program << " --help | -h | --version\n\n"
              << GLUT_OPTIONS_USAGE << "The console reports every change.\n\n"
              << "Keys:\n";
    for (const KeyLine& line : STEP_KEY_LINES) {
        printKeyLine(line.keys, line.does);
    }
    for (const Switch* s : offeredSwitches()) {
        printKeyLine(std::string(1, char(s->key)), s->help);
    }
    for (const KeyLine& line : OTHER_KEY_LINES) {
        printKeyLine(line.keys, line.does);
    }
    std::cout << "Mouse: a left drag turns, a Shift+left drag and the wheel zoom, the right\n"
              << "button opens the menu.\n\n"
              << "More: " << furtherDocumentation(program) << '\n';
}

void printVersion() {
    std::cout << EDITION.programName << ' ' << VISTAL_VERSION << '\n';
}

// A usage that could not be written (standard output closed, or a full disk) is no success.
int exitStatusOfOutput() {
    // Buffered text may fail only when it is written out, so the flush has to come before the
    // stream is tested.
    std::cout.flush();
    return std::cout ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

// Starts at 1 to skip the program's name. Only whole arguments match, and the first match decides:
// "--version --help" prints just the version.
std::optional<int> answerInformationOption(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            printUsage();
            return exitStatusOfOutput();
        }
        if (argument == "--version") {
            printVersion();
            return exitStatusOfOutput();
        }
    }
    return std::nullopt;
}
