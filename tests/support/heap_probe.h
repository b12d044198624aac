// The bytes that a program's malloc holds in use, asked of the program itself while it runs:
// heap_probe_preload.cpp, loaded into programs started while a HeapProbe exists.
#pragma once

#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

class HeapProbe {
  public:
    // Programs started from now on load the probe and answer on their end of a socket pair.
    explicit HeapProbe(const char* preloadLibrary) {
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends_) != 0) {
            ends_[0] = ends_[1] = -1;
            return;
        }
        fcntl(ends_[1], F_SETFD, 0); // the program's end outlives exec
        setenv("LD_PRELOAD", preloadLibrary, 1);
        setenv("VISTAL_HEAP_PROBE_FD", std::to_string(ends_[1]).c_str(), 1);
    }
    ~HeapProbe() {
        unsetenv("LD_PRELOAD");
        unsetenv("VISTAL_HEAP_PROBE_FD");
        for (const int end : ends_) {
            if (end >= 0) {
                close(end);
            }
        }
    }
    HeapProbe(const HeapProbe&) = delete;
    HeapProbe& operator=(const HeapProbe&) = delete;

    // The bytes in use now, or -1 when no program answers within the timeout.
    long long bytesInUse(int timeoutMs = 5000) {
        const char request = '?';
        if (ends_[0] < 0 || write(ends_[0], &request, 1) != 1) {
            return -1;
        }
        std::string line;
        pollfd answer = {ends_[0], POLLIN, 0};
        for (char c = 0; c != '\n';) {
            if (poll(&answer, 1, timeoutMs) != 1 || read(ends_[0], &c, 1) != 1) {
                return -1;
            }
            line += c;
        }
        last = line;
        return std::atoll(line.c_str());
    }

    std::string last;

  private:
    int ends_[2] = {-1, -1};
};
