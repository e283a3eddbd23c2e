// Whole-file replacement through a temporary twin, or a write in place where
// no twin can be made (see file_replacement.h).
#include "platform/crt/file_replacement.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "platform/crt/access_list.h"
#include "platform/crt/extended_attributes.h"
#include "platform/crt/in_place_write.h"
#include "platform/crt/pending_files.h"
#include "platform/crt/regular_file.h"
#include "platform/crt/textstream.h"

namespace crt {
namespace {

// The file a write to a path replaces, and what it is (none when there is no
// such file yet).
struct ReplacedFile {
    std::string path;
    std::optional<struct stat> status;
};

// How the text reaches the file: a temporary twin renamed over it, or the old
// file written in place from a copy of the text in memory.
enum class Way { Rename, InPlace };

struct PendingReplacement {
    ReplacedFile replaced;
    Way way = Way::Rename;
    std::string temporaryPath;  // none in place
    int descriptor = -1;        // the temporary file's, or the copy's in memory
    int pendingSlot = -1;
};

std::map<FILE*, PendingReplacement>& pendingReplacements() {
    static std::map<FILE*, PendingReplacement> pending;
    return pending;
}

void closeKeepingErrno(int descriptor) {
    int failure = errno;
    ::close(descriptor);
    errno = failure;
}

bool isTheSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// The path of the open file as the kernel reached it, when that path still
// names it: the folder of a symbolic link's target comes from where the
// kernel followed the link, never from reading the link here.
std::optional<std::string> pathOfOpenFile(int file, const struct stat& reached) {
    std::string entry = "/proc/self/fd/" + std::to_string(file);
    char target[PATH_MAX];
    ssize_t length = readlink(entry.c_str(), target, sizeof target);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target) {
        if (length >= 0) errno = ENAMETOOLONG;
        return std::nullopt;
    }
    std::string path(target, static_cast<std::size_t>(length));
    struct stat named {};
    if (path[0] != '/' || lstat(path.c_str(), &named) != 0 || !isTheSameFile(named, reached)) {
        errno = ESTALE;
        return std::nullopt;
    }
    return path;
}

// The file that a plain open of the path for writing reaches, the link
// followed by the kernel with the protections it keeps for shared sticky
// folders. The path is looked at first, so that no device's open routine
// runs, and a link that leads nowhere is refused before an open could make
// its target. Without O_TRUNC the open changes nothing; the descriptor is
// the file to replace or to write in place. A path that does not exist is
// not opened: it becomes a new file as any other.
std::optional<ReplacedFile> replacedFileOf(const char* path) {
    struct stat named {};
    if (lstat(path, &named) != 0) {
        if (errno == ENOENT) return ReplacedFile{path, std::nullopt};
        return std::nullopt;
    }
    struct stat followed {};
    if (stat(path, &followed) != 0) return std::nullopt;
    int file = openRegularFile(path, O_WRONLY | O_CREAT);
    if (file == -1) return std::nullopt;
    struct stat reached {};
    std::optional<std::string> reachedPath;
    if (fstat(file, &reached) == 0)
        reachedPath = isTheSameFile(named, reached) ? std::string(path) : pathOfOpenFile(file, reached);
    closeKeepingErrno(file);
    if (!reachedPath) return std::nullopt;
    return ReplacedFile{*reachedPath, reached};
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

// A twin of the replaced file: its owner and group. Root can always give
// them; a user only where they own the file and are in its group. Looked at
// after the change, since a file system may take it without doing it.
bool becameTwinOf(int descriptor, const struct stat& old) {
    struct stat given {};
    return fchown(descriptor, old.st_uid, old.st_gid) == 0 && fstat(descriptor, &given) == 0 &&
           given.st_uid == old.st_uid && given.st_gid == old.st_gid;
}

// Refusals that no file may be made in the folder or renamed over the old
// one: in place the old file can still take the text.
bool refusedByTheFolder(int error) { return error == EACCES || error == EPERM; }

// No temporary file can be made beside the old one, also for want of a free
// inode or of the writer's quota.
bool noFileCanBeMade(int error) { return refusedByTheFolder(error) || error == ENOSPC || error == EDQUOT; }

// No rename can land on the old file: also where it is a mount point (a file
// bind-mounted from elsewhere, as a container's volume) or on another file
// system than its folder's.
bool noRenameCanLand(int error) { return refusedByTheFolder(error) || error == EBUSY || error == EXDEV; }

// Removes a temporary file that is not to replace anything, keeping errno.
void discard(const std::string& temporaryPath, int pendingSlot) {
    int failure = errno;
    unlink(temporaryPath.c_str());
    forgetPendingFile(pendingSlot);
    errno = failure;
}

void discardTwin(const PendingReplacement& replacement) {
    closeKeepingErrno(replacement.descriptor);
    discard(replacement.temporaryPath, replacement.pendingSlot);
}

enum class Twin { Made, CannotBe, Failed };

// A temporary file that replaces a file becomes its twin, then takes its
// extended attributes, access list and permission bits without setuid,
// setgid and sticky. Owner and group go first: changing them would clear the
// bits again; the attributes go while the file is still its owner's to
// change. A new file keeps what its creation gave it. A temporary file that
// cannot be the twin is removed at once.
Twin makeTwin(PendingReplacement& replacement) {
    const ReplacedFile& replaced = replacement.replaced;
    replacement.descriptor = createTemporaryFile(replaced, replacement.temporaryPath, replacement.pendingSlot);
    if (replacement.descriptor == -1)
        return replaced.status && noFileCanBeMade(errno) ? Twin::CannotBe : Twin::Failed;
    if (!replaced.status) return Twin::Made;
    if (!becameTwinOf(replacement.descriptor, *replaced.status) ||
        !giveAttributesOf(replacement.descriptor, replaced.path.c_str())) {
        discardTwin(replacement);
        return Twin::CannotBe;
    }
    if (!giveAccessOf(replacement.descriptor, replaced.path.c_str(), replaced.status->st_mode)) {
        discardTwin(replacement);
        return Twin::Failed;
    }
    return Twin::Made;
}

// The text of a write in place is kept in memory until the stream closes.
bool keepTextInMemory(PendingReplacement& replacement) {
    replacement.way = Way::InPlace;
    replacement.temporaryPath.clear();
    replacement.pendingSlot = -1;
    replacement.descriptor = memfd_create("replacement text", MFD_CLOEXEC);
    return replacement.descriptor != -1;
}

bool prepare(PendingReplacement& replacement) {
    switch (makeTwin(replacement)) {
        case Twin::Made:
            return true;
        case Twin::CannotBe:
            return keepTextInMemory(replacement);
        case Twin::Failed:
            break;
    }
    return false;
}

// The rename never lands on anything but a regular file or a free name, even
// when the path was changed while the text was written.
bool mayBeRenamedOver(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

bool renameOver(const PendingReplacement& replacement) {
    if (!mayBeRenamedOver(replacement.replaced.path)) {
        errno = ENODEV;
        return false;
    }
    return std::rename(replacement.temporaryPath.c_str(), replacement.replaced.path.c_str()) == 0;
}

bool writtenInPlace(int text, const ReplacedFile& replaced) {
    return replaced.status && writeInPlace(text, replaced.path.c_str(), *replaced.status);
}

bool flushed(FILE* stream) { return std::fflush(stream) == 0 && !std::ferror(stream); }

// Every write, the flush, the sync and the close must have worked before the
// rename. Where the rename is refused (a sticky folder, a security module)
// or cannot land (a mount point), the synced text is written in place from
// a descriptor kept past the close.
bool closeByRename(FILE* stream, const PendingReplacement& replacement) {
    bool synced = flushed(stream) && fsync(replacement.descriptor) == 0;
    int text = synced ? fcntl(replacement.descriptor, F_DUPFD_CLOEXEC, 0) : -1;
    bool closed = std::fclose(stream) == 0;
    bool renamed = synced && closed && renameOver(replacement);
    bool inPlace = !renamed && synced && closed && noRenameCanLand(errno) && text != -1 &&
                   writtenInPlace(text, replacement.replaced);
    if (text != -1) closeKeepingErrno(text);
    if (renamed) {
        forgetPendingFile(replacement.pendingSlot);
        return true;
    }
    discard(replacement.temporaryPath, replacement.pendingSlot);
    return inPlace;
}

bool closeInPlace(FILE* stream, const PendingReplacement& replacement) {
    bool written = flushed(stream) && writtenInPlace(replacement.descriptor, replacement.replaced);
    int failure = errno;
    bool closed = std::fclose(stream) == 0;
    errno = failure;
    return written && closed;
}

}  // namespace

FILE* openReplacement(const char* path, const char* mode) {
    if (path == nullptr || mode == nullptr || mode[0] != 'w') {
        errno = EINVAL;
        return nullptr;
    }
    std::optional<ReplacedFile> replaced = replacedFileOf(path);
    if (!replaced) return nullptr;
    PendingReplacement replacement;
    replacement.replaced = *replaced;
    if (!prepare(replacement)) return nullptr;
    FILE* stream = crt::fdopen(replacement.descriptor, mode);
    if (stream == nullptr) {
        if (replacement.way == Way::Rename) discard(replacement.temporaryPath, replacement.pendingSlot);
        return nullptr;
    }
    pendingReplacements()[stream] = replacement;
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
    if (replacement.way == Way::InPlace) return closeInPlace(stream, replacement);
    return closeByRename(stream, replacement);
}

}  // namespace crt
