// What the kernel reports of a running process in /proc.
#pragma once

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

// Resident memory in kB of a process ("self" or a pid), or -1 where it cannot be read.
inline long residentKb(const std::string& process) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// User plus system time in ms that a process ("self" or a pid) has used so far, all its threads
// together (llvmpipe rasterises on threads of its own), or -1 where it cannot be read. The kernel
// counts it in clock ticks, usually of 10 ms.
inline double processCpuMs(const std::string& process) {
    std::ifstream stat("/proc/" + process + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)),
                           std::istreambuf_iterator<char>());
    const size_t nameEnd = text.rfind(')'); // the command name may hold blanks and parentheses
    if (nameEnd == std::string::npos) {
        return -1;
    }
    // Fields 14 and 15, utime and stime, counted from the pid as field 1; field 3 follows the name.
    std::istringstream fields(text.substr(nameEnd + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14 || i == 15) {
            ticks += std::stol(field);
        }
    }
    return double(ticks) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}
