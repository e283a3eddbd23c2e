// The multi-line edit's text format and line arithmetic. In a file a line ends
// with CR LF and the text is followed by one end-of-file byte 0x1A; in the
// editor a line ends with "\n". Pure conversions, no file access.
#pragma once

#include <cstddef>
#include <string>

namespace pm::editor {

constexpr char EndOfFile = 0x1A;

// The editor text for a file's bytes: every 0x1A is dropped and every CR LF
// becomes a line end; any other byte stays as it is.
std::string textFromFileBytes(const std::string& bytes);
// The file bytes for an editor text: every line end becomes CR LF and one 0x1A
// follows. An empty text gives no bytes at all.
std::string fileBytesFromText(const std::string& text);

// Where line `lineNumber` (1 = first; 0 counts as 1) starts in the text, or
// std::string::npos when the text has fewer lines.
std::size_t lineStart(const std::string& text, unsigned lineNumber);

}  // namespace pm::editor
