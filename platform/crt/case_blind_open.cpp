// Opens regardless of case (see case_blind_open.h).
#include "platform/crt/case_blind_open.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/crt/textstream.h"

namespace crt {
namespace {

char asciiLowerCase(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

// Only the letters A to Z fold, as on the file systems these names come from,
// and in every locale: the C library's case-insensitive compare follows the
// locale, and a Turkish one folds no I to i.
bool equalRegardlessOfAsciiCase(const char* one, const char* other) {
    for (; *one != '\0' && *other != '\0'; ++one, ++other) {
        if (asciiLowerCase(*one) != asciiLowerCase(*other)) return false;
    }
    return *one == *other;
}

// The names in the folder, other than `name` itself, that equal it
// regardless of case, in byte order.
std::vector<std::string> namesInOtherCase(const std::string& folder, const char* name) {
    std::vector<std::string> names;
    if (DIR* entries = opendir(folder.empty() ? "." : folder.c_str())) {
        while (const dirent* entry = readdir(entries)) {
            if (std::strcmp(entry->d_name, name) != 0 && equalRegardlessOfAsciiCase(entry->d_name, name))
                names.emplace_back(entry->d_name);
        }
        closedir(entries);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

FILE* fopenRegardlessOfCase(const char* path, const char* mode) {
    FILE* file = crt::fopen(path, mode);
    if (file != nullptr || errno != ENOENT) return file;
    const char* slash = std::strrchr(path, '/');
    std::string folder = slash != nullptr ? std::string(path, slash + 1) : std::string();
    const char* name = slash != nullptr ? slash + 1 : path;
    if (*name == '\0') return nullptr;
    std::vector<std::string> others = namesInOtherCase(folder, name);
    for (const std::string& other : others) {
        file = crt::fopen((folder + other).c_str(), mode);
        if (file != nullptr) return file;
    }
    if (others.empty()) errno = ENOENT;
    return nullptr;
}

}  // namespace crt
