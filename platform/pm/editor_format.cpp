// The multi-line edit's file format (see editor_format.h).
#include "platform/pm/editor_format.h"

namespace pm::editor {

// One pass, since the file may be large: a CR is dropped when the next byte
// that is not 0x1A is an LF.
std::string textFromFileBytes(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        if (byte == EndOfFile) continue;
        if (byte == '\n' && !text.empty() && text.back() == '\r') text.pop_back();
        text += byte;
    }
    return text;
}

std::string fileBytesFromText(const std::string& text) {
    if (text.empty()) return {};
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 8 + 1);
    for (char character : text) {
        if (character == '\n') bytes += '\r';
        bytes += character;
    }
    bytes += EndOfFile;
    return bytes;
}

std::size_t lineStart(const std::string& text, unsigned lineNumber) {
    std::size_t position = 0;
    for (unsigned line = 1; line < lineNumber; ++line) {
        std::size_t lineEnd = text.find('\n', position);
        if (lineEnd == std::string::npos) return std::string::npos;
        position = lineEnd + 1;
    }
    return position;
}

}  // namespace pm::editor
