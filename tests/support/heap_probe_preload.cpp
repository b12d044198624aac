// Loaded into a program under test with LD_PRELOAD, it answers how many bytes the program's
// malloc holds in use: for every byte the test writes to the socket whose descriptor
// VISTAL_HEAP_PROBE_FD names, one line with the number. Resident memory counts the pages malloc
// keeps after their blocks were freed too, and which it keeps depends on the order of
// allocations, which the timing of the input decides; the bytes in use do not.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <pthread.h>
#include <unistd.h>

namespace {

void* answerRequests(void* descriptor) {
    const int fd = int(reinterpret_cast<intptr_t>(descriptor));
    char request = 0;
    while (read(fd, &request, 1) == 1) {
        const struct mallinfo2 heap = mallinfo2();
        char line[32];
        const int length = std::snprintf(line, sizeof line, "%zu\n", heap.uordblks + heap.hblkhd);
        if (write(fd, line, size_t(length)) != length) {
            break;
        }
    }
    return nullptr;
}

// Runs before the program's main: the answering thread only reads and writes its socket, so the
// program goes on as it would without it.
__attribute__((constructor)) void startHeapProbe() {
    const char* text = std::getenv("VISTAL_HEAP_PROBE_FD");
    if (text == nullptr) {
        return;
    }
    pthread_t thread;
    if (pthread_create(&thread, nullptr, answerRequests,
                       reinterpret_cast<void*>(intptr_t(std::atoi(text)))) == 0) {
        pthread_detach(thread);
    }
}

} // namespace
