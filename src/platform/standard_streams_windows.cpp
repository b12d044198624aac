#include "platform/standard_streams.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace {

// The C library gives a standard stream without a handle none of its own (the program started
// without a console, say): a file opened later would then take that descriptor.
bool isClosed(int fd) {
    return _get_osfhandle(fd) < 0;
}

} // namespace

// _open takes the lowest free descriptor: the closed one, since those below it are open by now.
// Windows has no signal for a console that has gone away: the write fails.
void prepareStandardStreams() {
    if (isClosed(_fileno(stdin))) {
        _open("NUL", _O_RDONLY);
    }
    if (isClosed(_fileno(stdout))) {
        _open("NUL", _O_WRONLY);
    }
    if (isClosed(_fileno(stderr))) {
        _open("NUL", _O_WRONLY);
    }
}
