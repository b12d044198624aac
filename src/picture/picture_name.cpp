/*
 * Joins the program's name, the object's name and a local time stamp with hyphens; only the
 * object's name is filtered, the program's goes in as given.
 */
#include "picture/picture_name.h"

#include "platform/new_file.h"

#include <array>

namespace {

constexpr const char* TIME_FORMAT = "%Y%m%d-%H%M%S";
// sizeof counts the terminating null too: 15 characters and the null make 16.
constexpr size_t TIME_TEXT_SIZE = sizeof "YYYYMMDD-HHMMSS";

// Judged byte by byte, so an accented letter of two UTF-8 bytes becomes two underscores.
bool keptInFileName(char c) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    return letter || digit || c == '-' || c == '_';
}

std::string localTimeText(std::time_t when) {
    const std::tm local = localTime(when);
    std::array<char, TIME_TEXT_SIZE> text = {};
    std::strftime(text.data(), text.size(), TIME_FORMAT, &local);
    return text.data();
}

} // namespace

std::string fileNameSafe(const std::string& text) {
    std::string safe = text;
    for (char& c : safe) {
        if (!keptInFileName(c)) {
            c = '_';
        }
    }
    return safe;
}

std::string pictureBaseName(const std::string& program, const std::string& object,
                            std::time_t when) {
    return program + "-" + fileNameSafe(object) + "-" + localTimeText(when);
}
