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
bool isTheCheckedFile(const struct stat& status, const struct stat& checked) {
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

// `offset` tells how far the write got, also when it failed.
bool writeAllAt(int file, const char* bytes, std::size_t count, off_t& offset) {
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

// The text's bytes from `offset` up to `end`, at the same offsets of the
// file; `offset` tells how far the copy got.
bool copyText(int text, int file, off_t& offset, off_t end) {
    char buffer[65536];
    while (offset < end) {
        std::size_t wanted = static_cast<std::size_t>(std::min<off_t>(sizeof buffer, end - offset));
        ssize_t count = pread(text, buffer, wanted, offset);
        if (count == -1 && errno == EINTR) continue;
        if (count <= 0) {
            if (count == 0) errno = EIO;
            return false;
        }
        if (!writeAllAt(file, buffer, static_cast<std::size_t>(count), offset)) return false;
    }
    return true;
}

// The part of a longer text past the old end goes first and is synced, so a
// full disk where no space could be reserved is met before an old byte is
// written over.
bool writePastTheOldEnd(int text, int file, off_t oldLength, off_t length) {
    off_t offset = oldLength;
    return length <= oldLength || (copyText(text, file, offset, length) && fsync(file) == 0);
}

// `overwritten` tells how many old bytes the text took, also when it failed.
bool writeOverTheOldText(int text, int file, off_t oldLength, off_t length, off_t& overwritten) {
    return copyText(text, file, overwritten, std::min(oldLength, length)) && ftruncate(file, length) == 0 &&
           fsync(file) == 0;
}

// Until the first old byte is written over, a failure cuts the file back to
// its old length, which gives back what was reserved or written past the end.
bool overwrite(int text, int file, off_t oldLength, off_t length) {
    off_t overwritten = 0;
    if (reserveSpaceFor(file, length) && writePastTheOldEnd(text, file, oldLength, length) &&
        writeOverTheOldText(text, file, oldLength, length, overwritten))
        return true;
    int failure = errno;
    if (overwritten == 0) {
        while (ftruncate(file, oldLength) != 0 && errno == EINTR) {
        }
    }
    errno = failure;
    return false;
}

// Whether the open file is the checked one and may grow to the text's length;
// its length as it is now.
bool mayBeWritten(int file, const struct stat& checked, off_t length, off_t& oldLength) {
    struct stat status {};
    if (fstat(file, &status) != 0 || !isTheCheckedFile(status, checked) || !fitsTheFileSizeLimit(length))
        return false;
    oldLength = status.st_size;
    return true;
}

}  // namespace

bool writeInPlace(int text, const char* path, const struct stat& checked) {
    off_t length = lengthOf(text);
    if (length == -1) return false;
    int file = openRegularFile(path, O_WRONLY);
    if (file == -1) return false;
    off_t oldLength = 0;
    bool written = mayBeWritten(file, checked, length, oldLength) &&
                   writeUninterrupted([&] { return overwrite(text, file, oldLength, length); });
    int failure = errno;
    ::close(file);
    errno = failure;
    return written;
}

}  // namespace crt
