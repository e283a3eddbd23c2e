// Writing over a file in place (see in_place_write.h).
#include "platform/crt/in_place_write.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/crt/pending_files.h"
#include "platform/crt/regular_file.h"

namespace crt {
namespace {

off_t lengthOf(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 ? status.st_size : -1;
}

// The path may have been given to another file since it was checked.
bool isTheCheckedFile(int file, const struct stat& checked) {
    struct stat status {};
    if (fstat(file, &status) != 0) return false;
    if (status.st_dev == checked.st_dev && status.st_ino == checked.st_ino) return true;
    errno = ESTALE;
    return false;
}

// A write past the file-size limit would fail midway; it is refused first.
bool fitsTheFileSizeLimit(off_t length) {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return true;
    if (static_cast<rlim_t>(length) <= limit.rlim_cur) return true;
    errno = EFBIG;
    return false;
}

// Every block the text will take, holes of the old file among them, without
// changing the file's length; a full disk is then known before anything is
// written. A file system that cannot reserve space writes without it.
bool reserveSpaceFor(int file, off_t length) {
    if (length == 0) return true;
    int result = 0;
    do {
        result = fallocate(file, FALLOC_FL_KEEP_SIZE, 0, length);
    } while (result != 0 && errno == EINTR);
    return result == 0 || errno == EOPNOTSUPP || errno == ENOSYS;
}

bool writeAllAt(int file, const char* bytes, std::size_t count, off_t offset) {
    while (count > 0) {
        ssize_t written = pwrite(file, bytes, count, offset);
        if (written == -1 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
        offset += written;
    }
    return true;
}

bool copyText(int text, int file, off_t length) {
    char buffer[65536];
    off_t offset = 0;
    while (offset < length) {
        std::size_t wanted = static_cast<std::size_t>(std::min<off_t>(sizeof buffer, length - offset));
        ssize_t count = pread(text, buffer, wanted, offset);
        if (count == -1 && errno == EINTR) continue;
        if (count <= 0) {
            if (count == 0) errno = EIO;
            return false;
        }
        if (!writeAllAt(file, buffer, static_cast<std::size_t>(count), offset)) return false;
        offset += count;
    }
    return true;
}

bool overwrite(int text, int file, off_t length) {
    return copyText(text, file, length) && ftruncate(file, length) == 0 && fsync(file) == 0;
}

}  // namespace

bool writeInPlace(int text, const char* path, const struct stat& checked) {
    off_t length = lengthOf(text);
    if (length == -1) return false;
    int file = openRegularFile(path, O_WRONLY);
    if (file == -1) return false;
    bool written = isTheCheckedFile(file, checked) && fitsTheFileSizeLimit(length) &&
                   reserveSpaceFor(file, length) &&
                   writeUninterrupted([&] { return overwrite(text, file, length); });
    int failure = errno;
    ::close(file);
    errno = failure;
    return written;
}

}  // namespace crt
