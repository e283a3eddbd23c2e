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

#include "platform/crt/access_list.h"
#include "platform/crt/pending_files.h"
#include "platform/crt/textstream.h"

namespace crt {
namespace {

struct PendingReplacement {
    std::string temporaryPath;
    std::string replacedPath;
    int descriptor;
    int pendingSlot;
};

std::map<FILE*, PendingReplacement>& pendingReplacements() {
    static std::map<FILE*, PendingReplacement> pending;
    return pending;
}

// The file a write to a path replaces, and what it is (none when there is no
// such file yet).
struct ReplacedFile {
    std::string path;
    std::optional<struct stat> status;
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
    return ReplacedFile{*resolved, status};
}

// The longest file name the folder takes.
std::size_t fileNameLimitOf(const std::string& folder) {
    long limit = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

// At most `length` bytes of the name, never ending inside a UTF-8 character.
std::string nameCutTo(const std::string& name, std::size_t length) {
    if (name.size() <= length) return name;
    std::size_t end = length;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    return name.substr(0, end);
}

// ".NAME." and six random letters or digits, in the folder of the replaced
// file; NAME is cut so that the whole fits the folder's file-name limit.
std::string temporaryPathFor(const std::string& replacedPath) {
    static const char symbols[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 generator{std::random_device{}()};
    constexpr std::size_t addedLength = std::char_traits<char>::length("..xxxxxx");
    std::uniform_int_distribution<std::size_t> pick(0, sizeof symbols - 2);
    std::string::size_type slash = replacedPath.rfind('/');
    std::string folder = slash == std::string::npos ? "" : replacedPath.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? replacedPath : replacedPath.substr(slash + 1);
    std::size_t limit = fileNameLimitOf(folder);
    std::string path = folder + "." + nameCutTo(name, limit > addedLength ? limit - addedLength : 0) + ".";
    for (int letter = 0; letter < 6; ++letter) path += symbols[pick(generator)];
    return path;
}

// The mode a temporary file is made with. One that replaces a file is its
// owner's alone until it has the old file's access; one that makes a new
// file gets, as any new file of its folder, what the umask or the folder's
// default access list leaves of 0666, and keeps it.
mode_t creationModeFor(const ReplacedFile& replaced) { return replaced.status ? 0600 : 0666; }

// A new file beside the replaced one, whose path the termination handlers
// know from its creation on; its name is never one that exists.
int createTemporaryFile(const ReplacedFile& replaced, std::string& temporaryPath, int& pendingSlot) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = temporaryPathFor(replaced.path);
        int descriptor = createPendingFile(temporaryPath.c_str(), creationModeFor(replaced), pendingSlot);
        if (descriptor != -1 || errno != EEXIST) return descriptor;
    }
    return -1;
}

// The old file's owner and group where the writer may give them: root always,
// a user only a group they belong to. What may not be given stays the
// writer's, as editors that replace files leave it.
void keepOwnerAndGroup(int descriptor, const struct stat& old) {
    if (fchown(descriptor, old.st_uid, old.st_gid) == 0) return;
    [[maybe_unused]] bool groupKept = fchown(descriptor, static_cast<uid_t>(-1), old.st_gid) == 0;
}

// A replacement takes the old file's owner and group, then its access list
// and permission bits without setuid, setgid and sticky. Owner and group go
// first: changing them would clear the bits again. A new file keeps what its
// creation gave it.
bool giveFinalAttributes(int descriptor, const ReplacedFile& replaced) {
    if (!replaced.status) return true;
    keepOwnerAndGroup(descriptor, *replaced.status);
    return giveAccessOf(descriptor, replaced.path.c_str(), replaced.status->st_mode);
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

// Removes a temporary file that is not to replace anything, keeping errno.
void discard(const std::string& temporaryPath, int pendingSlot) {
    int failure = errno;
    unlink(temporaryPath.c_str());
    forgetPendingFile(pendingSlot);
    errno = failure;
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
    int pendingSlot = -1;
    int descriptor = createTemporaryFile(*replaced, temporaryPath, pendingSlot);
    if (descriptor == -1) return nullptr;
    if (!giveFinalAttributes(descriptor, *replaced)) {
        int failure = errno;
        ::close(descriptor);
        errno = failure;
        discard(temporaryPath, pendingSlot);
        return nullptr;
    }
    FILE* stream = crt::fdopen(descriptor, mode);
    if (stream == nullptr) {
        discard(temporaryPath, pendingSlot);
        return nullptr;
    }
    pendingReplacements()[stream] = PendingReplacement{temporaryPath, replaced->path, descriptor, pendingSlot};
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
    if (synced && closed && renameOver(replacement)) {
        forgetPendingFile(replacement.pendingSlot);
        return true;
    }
    discard(replacement.temporaryPath, replacement.pendingSlot);
    return false;
}

}  // namespace crt
