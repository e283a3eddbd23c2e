// Text and binary streams with the workstation's line ends (see textstream.h).
//
// A text stream is a glibc cookie stream over a binary stream of the file: the
// cookie's write function turns each LF into CR LF, its read function turns
// each CR LF into LF.
#include "platform/crt/textstream.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace crt {
namespace {

bool namesFolder(FILE* file) {
    struct stat status {};
    return fstat(fileno(file), &status) == 0 && S_ISDIR(status.st_mode);
}

bool isBinaryMode(const char* mode) { return std::strchr(mode, 'b') != nullptr; }

// The mode for the cookie stream: its access letter and '+', nothing else.
std::string cookieMode(const char* mode) {
    std::string result(1, mode[0]);
    if (std::strchr(mode, '+') != nullptr) result += '+';
    return result;
}

ssize_t readText(void* cookie, char* buffer, size_t size) {
    FILE* file = static_cast<FILE*>(cookie);
    size_t count = 0;
    while (count < size) {
        int byte = std::getc(file);
        if (byte == EOF) break;
        if (byte == '\r') {
            int next = std::getc(file);
            if (next == '\n') {
                byte = '\n';
            } else if (next != EOF) {
                std::ungetc(next, file);
            }
        }
        buffer[count++] = static_cast<char>(byte);
    }
    if (count == 0 && std::ferror(file)) return -1;
    return static_cast<ssize_t>(count);
}

ssize_t writeText(void* cookie, const char* buffer, size_t size) {
    FILE* file = static_cast<FILE*>(cookie);
    std::string translated;
    translated.reserve(size + size / 8);
    for (size_t index = 0; index < size; ++index) {
        if (buffer[index] == '\n') translated += '\r';
        translated += buffer[index];
    }
    bool written = std::fwrite(translated.data(), 1, translated.size(), file) == translated.size();
    if (!written || std::fflush(file) != 0) return 0;
    return static_cast<ssize_t>(size);
}

int closeText(void* cookie) { return std::fclose(static_cast<FILE*>(cookie)) == 0 ? 0 : EOF; }

FILE* openTextStream(FILE* file, const char* mode) {
    cookie_io_functions_t functions{};
    functions.read = readText;
    functions.write = writeText;
    functions.close = closeText;
    FILE* stream = fopencookie(file, cookieMode(mode).c_str(), functions);
    if (stream == nullptr) std::fclose(file);
    return stream;
}

}  // namespace

FILE* fopen(const char* path, const char* mode) {
    if (path == nullptr || mode == nullptr || mode[0] == '\0') {
        errno = EINVAL;
        return nullptr;
    }
    FILE* file = std::fopen(path, mode);
    if (file == nullptr) return nullptr;
    if (namesFolder(file)) {
        std::fclose(file);
        errno = EISDIR;
        return nullptr;
    }
    if (isBinaryMode(mode)) return file;
    return openTextStream(file, mode);
}

}  // namespace crt
