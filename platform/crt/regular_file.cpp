// Non-blocking opens of regular files (see regular_file.h).
#include "platform/crt/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace crt {
namespace {

// The errno that tells why a file that opened is refused.
int refusalOf(const struct stat& status) { return S_ISDIR(status.st_mode) ? EISDIR : ENODEV; }

bool makeBlocking(int descriptor) {
    int flags = fcntl(descriptor, F_GETFL);
    return flags != -1 && fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != -1;
}

}  // namespace

// What the path names is looked at before the open, so that no device's
// open routine runs (a tape rewinds, a terminal could become the controlling
// one); the descriptor is looked at again, since the path may change between.
int openRegularFile(const char* path, int flags, mode_t mode) {
    struct stat named {};
    if (stat(path, &named) == 0 && !S_ISREG(named.st_mode)) {
        errno = refusalOf(named);
        return -1;
    }
    int descriptor = ::open(path, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (descriptor == -1) return -1;
    struct stat status {};
    int failure = 0;
    if (fstat(descriptor, &status) != 0) {
        failure = errno;
    } else if (!S_ISREG(status.st_mode)) {
        failure = refusalOf(status);
    } else if (!makeBlocking(descriptor)) {
        failure = errno;
    }
    if (failure == 0) return descriptor;
    ::close(descriptor);
    errno = failure;
    return -1;
}

}  // namespace crt
