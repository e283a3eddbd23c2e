// Copying extended attributes to a replacement (see extended_attributes.h).
#include "platform/crt/extended_attributes.h"

#include <sys/types.h>
#include <sys/xattr.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace crt {
namespace {

// The system namespace holds the access lists (given beside) and what a file
// system keeps of its own; the kernel drops file capabilities on any write.
bool isKept(const std::string& name) {
    return name.rfind("system.", 0) != 0 && name != "security.capability";
}

// What a call that fills a buffer of a given size gives, asked first for the
// size; asked again when the value grew in between.
template <typename Read>
std::optional<std::string> readWhole(Read read) {
    for (;;) {
        ssize_t size = read(nullptr, 0);
        if (size == -1) return std::nullopt;
        std::string bytes(static_cast<std::size_t>(size), '\0');
        ssize_t length = read(bytes.data(), bytes.size());
        if (length >= 0) {
            bytes.resize(static_cast<std::size_t>(length));
            return bytes;
        }
        if (errno != ERANGE) return std::nullopt;
    }
}

// The names of the file's attributes; none where the file system keeps none.
std::optional<std::vector<std::string>> attributeNamesOf(const char* path) {
    std::optional<std::string> list =
        readWhole([&](char* buffer, std::size_t size) { return llistxattr(path, buffer, size); });
    if (!list) {
        if (errno == ENOTSUP) return std::vector<std::string>{};
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (std::size_t start = 0; start < list->size();) {
        std::size_t end = list->find('\0', start);
        if (end == std::string::npos) end = list->size();
        names.push_back(list->substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// True also when the attribute went from the old file since it was listed.
bool giveAttribute(int descriptor, const char* path, const std::string& name) {
    std::optional<std::string> value = readWhole(
        [&](void* buffer, std::size_t size) { return lgetxattr(path, name.c_str(), buffer, size); });
    if (!value) return errno == ENODATA;
    std::optional<std::string> own = readWhole(
        [&](void* buffer, std::size_t size) { return fgetxattr(descriptor, name.c_str(), buffer, size); });
    if (own == value) return true;
    return fsetxattr(descriptor, name.c_str(), value->data(), value->size(), 0) == 0;
}

}  // namespace

bool giveAttributesOf(int descriptor, const char* path) {
    std::optional<std::vector<std::string>> names = attributeNamesOf(path);
    if (!names) return false;
    for (const std::string& name : *names)
        if (isKept(name) && !giveAttribute(descriptor, path, name)) return false;
    return true;
}

}  // namespace crt
