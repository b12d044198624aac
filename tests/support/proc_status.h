// What the kernel reports of a running process in /proc.
#pragma once

#include <fstream>
#include <string>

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
