// Text and binary streams with the workstation's line ends (see textstream.h).
//
// A text stream is a glibc cookie stream over a binary stream of the file: the
// cookie's write function turns each LF into CR LF, its read function turns
// each CR LF into LF.
#include "platform/crt/textstream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/crt/regular_file.h"

namespace crt {
namespace {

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

// The open(2) flags of a stream mode: "r", "w" or "a", each with or without
// '+'; -1 for any other mode.
int openFlagsOf(const char* mode) {
    bool update = std::strchr(mode, '+') != nullptr;
    switch (mode[0]) {
        case 'r':
            return update ? O_RDWR : O_RDONLY;
        case 'w':
            return (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
        case 'a':
            return (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
        default:
            return -1;
    }
}

}  // namespace

FILE* fopen(const char* path, const char* mode) {
    int flags = mode != nullptr ? openFlagsOf(mode) : -1;
    if (path == nullptr || flags == -1) {
        errno = EINVAL;
        return nullptr;
    }
    int descriptor = openRegularFile(path, flags);
    if (descriptor == -1) return nullptr;
    return crt::fdopen(descriptor, mode);
}

FILE* fdopen(int descriptor, const char* mode) {
    if (mode == nullptr || openFlagsOf(mode) == -1) {
        ::close(descriptor);
        errno = EINVAL;
        return nullptr;
    }
    FILE* file = ::fdopen(descriptor, cookieMode(mode).c_str());
    if (file == nullptr) {
        ::close(descriptor);
        return nullptr;
    }
    if (isBinaryMode(mode)) return file;
    return openTextStream(file, mode);
}

}  // namespace crt
