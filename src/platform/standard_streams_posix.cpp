#include "platform/standard_streams.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool isClosed(int fd) {
    return fcntl(fd, F_GETFD) == -1 && errno == EBADF;
}

} // namespace

void prepareStandardStreams() {
    // open() takes the lowest free descriptor: the closed one, since those below it are open by
    // now.
    if (isClosed(STDIN_FILENO)) {
        open("/dev/null", O_RDONLY);
    }
    if (isClosed(STDOUT_FILENO)) {
        open("/dev/null", O_WRONLY);
    }
    if (isClosed(STDERR_FILENO)) {
        open("/dev/null", O_WRONLY);
    }
    std::signal(SIGPIPE, SIG_IGN);
}
