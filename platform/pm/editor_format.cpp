// The multi-line edit's file format (see editor_format.h).
#include "platform/pm/editor_format.h"

namespace pm::editor {

// The 0x1A bytes go in a pass of their own, so that a CR and a LF with one between them still
// count as a pair: CR 0x1A LF becomes a single line end.
std::string textFromFileBytes(const std::string& bytes) {
    std::string withoutEndOfFile;
    withoutEndOfFile.reserve(bytes.size());
    for (char byte : bytes) {
        if (byte != EndOfFile) withoutEndOfFile += byte;
    }
    std::string text;
    text.reserve(withoutEndOfFile.size());
    for (std::size_t index = 0; index < withoutEndOfFile.size(); ++index) {
        bool crLf = withoutEndOfFile[index] == '\r' && index + 1 < withoutEndOfFile.size() &&
                    withoutEndOfFile[index + 1] == '\n';
        // Only the CR of a pair is skipped; the next round appends its LF. A CR without a LF
        // behind it is kept.
        if (!crLf) text += withoutEndOfFile[index];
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
