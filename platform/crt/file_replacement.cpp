// Whole-file replacement through a temporary file (see file_replacement.h).
#include "platform/crt/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "platform/crt/regular_file.h"
#include "platform/crt/textstream.h"

namespace crt {
namespace {

struct PendingReplacement {
    std::string temporaryPath;
    std::string replacedPath;
    int descriptor;
};

std::map<FILE*, PendingReplacement>& pendingReplacements() {
    static std::map<FILE*, PendingReplacement> pending;
    return pending;
}

// The file a write to path replaces: path itself, or the file that a
// symbolic link of that name leads to.
std::optional<std::string> replacedFileOf(const char* path) {
    struct stat linkStatus {};
    if (lstat(path, &linkStatus) != 0) {
        if (errno == ENOENT) return std::string(path);
        return std::nullopt;
    }
    if (!S_ISLNK(linkStatus.st_mode)) return std::string(path);
    char resolved[PATH_MAX];
    if (realpath(path, resolved) == nullptr) return std::nullopt;
    return std::string(resolved);
}

// The permission bits of the new file: the old file's, or those a new file
// gets under the umask. None when the old file may not be written or is not
// a regular file; opening it to find out neither blocks nor changes it.
std::optional<mode_t> permissionsFor(const std::string& replacedPath) {
    int descriptor = openRegularFile(replacedPath.c_str(), O_WRONLY);
    if (descriptor == -1) {
        if (errno != ENOENT) return std::nullopt;
        mode_t mask = umask(0);
        umask(mask);
        return 0666 & ~mask;
    }
    struct stat status {};
    bool known = fstat(descriptor, &status) == 0;
    ::close(descriptor);
    if (!known) return std::nullopt;
    return status.st_mode & 07777;
}

// ".NAME.XXXXXX" in the folder of the replaced file, for mkstemp.
std::string temporaryPattern(const std::string& replacedPath) {
    std::string::size_type slash = replacedPath.rfind('/');
    std::string folder = slash == std::string::npos ? "" : replacedPath.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? replacedPath : replacedPath.substr(slash + 1);
    return folder + "." + name + ".XXXXXX";
}

}  // namespace

FILE* openReplacement(const char* path, const char* mode) {
    if (path == nullptr || mode == nullptr || mode[0] != 'w') {
        errno = EINVAL;
        return nullptr;
    }
    std::optional<std::string> replacedPath = replacedFileOf(path);
    if (!replacedPath) return nullptr;
    std::optional<mode_t> permissions = permissionsFor(*replacedPath);
    if (!permissions) return nullptr;
    std::string temporaryPath = temporaryPattern(*replacedPath);
    int descriptor = mkostemp(temporaryPath.data(), O_CLOEXEC);
    if (descriptor == -1) return nullptr;
    if (fchmod(descriptor, *permissions) != 0) {
        int failure = errno;
        ::close(descriptor);
        unlink(temporaryPath.c_str());
        errno = failure;
        return nullptr;
    }
    FILE* stream = crt::fdopen(descriptor, mode);
    if (stream == nullptr) {
        unlink(temporaryPath.c_str());
        return nullptr;
    }
    pendingReplacements()[stream] = PendingReplacement{temporaryPath, *replacedPath, descriptor};
    return stream;
}

bool closeReplacement(FILE* stream) {
    auto found = pendingReplacements().find(stream);
    if (found == pendingReplacements().end()) {
        errno = EINVAL;
        return false;
    }
    PendingReplacement replacement = found->second;
    pendingReplacements().erase(found);
    bool flushed = std::fflush(stream) == 0 && !std::ferror(stream);
    bool synced = flushed && fsync(replacement.descriptor) == 0;
    bool closed = std::fclose(stream) == 0;
    if (synced && closed &&
        std::rename(replacement.temporaryPath.c_str(), replacement.replacedPath.c_str()) == 0)
        return true;
    int failure = errno;
    unlink(replacement.temporaryPath.c_str());
    errno = failure;
    return false;
}

}  // namespace crt
