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
#include <random>
#include <string>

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

// The file a write to a path replaces, and the permission bits it has (none
// when there is no such file yet).
struct ReplacedFile {
    std::string path;
    std::optional<mode_t> permissions;
};

// The path itself, or the file that a symbolic link of that name leads to.
std::optional<std::string> resolvedPathOf(const char* path) {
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

// Looked at, never opened: opening a file only to see whether it may be
// written would still reach a device's open routine or wake a file's
// watchers. None when the file exists and is not a regular file that may be
// written.
std::optional<ReplacedFile> replacedFileOf(const char* path) {
    std::optional<std::string> resolved = resolvedPathOf(path);
    if (!resolved) return std::nullopt;
    struct stat status {};
    if (stat(resolved->c_str(), &status) != 0) {
        if (errno == ENOENT) return ReplacedFile{*resolved, std::nullopt};
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : ENODEV;
        return std::nullopt;
    }
    if (faccessat(AT_FDCWD, resolved->c_str(), W_OK, AT_EACCESS) != 0) return std::nullopt;
    return ReplacedFile{*resolved, status.st_mode & 07777};
}

// ".NAME." and six random letters or digits, in the folder of the replaced file.
std::string temporaryPathFor(const std::string& replacedPath) {
    static const char symbols[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof symbols - 2);
    std::string::size_type slash = replacedPath.rfind('/');
    std::string folder = slash == std::string::npos ? "" : replacedPath.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? replacedPath : replacedPath.substr(slash + 1);
    std::string path = folder + "." + name + ".";
    for (int letter = 0; letter < 6; ++letter) path += symbols[pick(generator)];
    return path;
}

// A new file beside the replaced one, made as any new file is (0666 less the
// umask); its name is never one that exists.
int createTemporaryFile(const std::string& replacedPath, std::string& temporaryPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = temporaryPathFor(replacedPath);
        int descriptor = ::open(temporaryPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor != -1 || errno != EEXIST) return descriptor;
    }
    return -1;
}

// The rename never lands on anything but a regular file or a free name, even
// when the path was changed while the text was written.
bool mayBeRenamedOver(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

bool renameOver(const PendingReplacement& replacement) {
    if (!mayBeRenamedOver(replacement.replacedPath)) {
        errno = ENODEV;
        return false;
    }
    return std::rename(replacement.temporaryPath.c_str(), replacement.replacedPath.c_str()) == 0;
}

}  // namespace

FILE* openReplacement(const char* path, const char* mode) {
    if (path == nullptr || mode == nullptr || mode[0] != 'w') {
        errno = EINVAL;
        return nullptr;
    }
    std::optional<ReplacedFile> replaced = replacedFileOf(path);
    if (!replaced) return nullptr;
    std::string temporaryPath;
    int descriptor = createTemporaryFile(replaced->path, temporaryPath);
    if (descriptor == -1) return nullptr;
    if (replaced->permissions && fchmod(descriptor, *replaced->permissions) != 0) {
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
    pendingReplacements()[stream] = PendingReplacement{temporaryPath, replaced->path, descriptor};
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
    if (synced && closed && renameOver(replacement)) return true;
    int failure = errno;
    unlink(replacement.temporaryPath.c_str());
    errno = failure;
    return false;
}

}  // namespace crt
