// Code page 437, the code page of every text the programs hold and show, to
// and from Unicode. Bytes 01-1F and 7F stand for their code page 437 glyphs
// (smileys, card suits, arrows, the house), so that no byte of a record breaks
// a line on screen; byte 00 is U+0000, 20-7E are ASCII, 80-FF the code page's
// accented letters, box-drawing and mathematical characters.
//
// A multi-line edit keeps "\n" as its line end; its texts cross with
// LineFeed::LineEnd, which keeps byte 0A a line feed instead of the glyph ◙.
#pragma once

#include <string>

namespace crt {

enum class LineFeed { Glyph, LineEnd };

char32_t cp437ToUnicode(unsigned char byte);
std::u32string cp437ToUnicode(const std::string& bytes, LineFeed lineFeed = LineFeed::Glyph);
// The byte for a character; '?' when code page 437 has no such character. Each
// glyph gives its byte back, and so do the control characters U+0000-U+001F and
// U+007F themselves (a line feed is always byte 0A).
unsigned char unicodeToCp437(char32_t character);

std::string cp437ToUtf8(const std::string& bytes, LineFeed lineFeed = LineFeed::Glyph);
// Invalid UTF-8 and characters outside code page 437 give '?'.
std::string utf8ToCp437(const std::string& utf8);

}  // namespace crt
