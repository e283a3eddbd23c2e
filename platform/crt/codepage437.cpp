// The code page 437 table and the UTF-8 conversions over it (see codepage437.h).
#include "platform/crt/codepage437.h"

#include <array>
#include <cstdint>

namespace crt {
namespace {

// The character of each byte, eight bytes a row.
// clang-format off
constexpr std::array<char32_t, 256> unicodeOfByte = {
    // 00-1F: NUL, then the glyphs of the control bytes
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    // 20-7F: ASCII, and the house for 7F
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    // 80-BF
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    // C0-FF
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};
// clang-format on

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr unsigned char Unmappable = '?';

bool isControlCharacter(char32_t character) { return character < 0x20 || character == 0x7F; }

char32_t unicodeOf(unsigned char byte, LineFeed lineFeed) {
    if (byte == '\n' && lineFeed == LineFeed::LineEnd) return U'\n';
    return cp437ToUnicode(byte);
}

void appendUtf8(std::string& out, char32_t character) {
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        out += static_cast<char>(0xC0 | (character >> 6));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        out += static_cast<char>(0xE0 | (character >> 12));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (character >> 18));
        out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
}

// Decodes the UTF-8 sequence at `position` and moves past it; an invalid
// sequence gives the replacement character and moves one byte on.
char32_t decodeUtf8(const std::string& utf8, std::size_t& position) {
    auto byteAt = [&utf8](std::size_t index) { return static_cast<unsigned char>(utf8[index]); };
    unsigned char lead = byteAt(position);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    if (length == 0 || position + length > utf8.size()) {
        ++position;
        return ReplacementCharacter;
    }
    static constexpr unsigned char leadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t character = lead & leadMask[length];
    for (std::size_t index = 1; index < length; ++index) {
        unsigned char continuation = byteAt(position + index);
        if ((continuation & 0xC0) != 0x80) {
            ++position;
            return ReplacementCharacter;
        }
        character = (character << 6) | (continuation & 0x3F);
    }
    static constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    bool overlong = character < smallestOfLength[length];
    bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (overlong || surrogate || character > 0x10FFFF) {
        ++position;
        return ReplacementCharacter;
    }
    position += length;
    return character;
}

}  // namespace

char32_t cp437ToUnicode(unsigned char byte) { return unicodeOfByte[byte]; }

std::u32string cp437ToUnicode(const std::string& bytes, LineFeed lineFeed) {
    std::u32string text;
    text.reserve(bytes.size());
    for (char byte : bytes) text += unicodeOf(static_cast<unsigned char>(byte), lineFeed);
    return text;
}

unsigned char unicodeToCp437(char32_t character) {
    if (isControlCharacter(character)) return static_cast<unsigned char>(character);
    for (std::size_t byte = 0; byte < unicodeOfByte.size(); ++byte) {
        if (unicodeOfByte[byte] == character) return static_cast<unsigned char>(byte);
    }
    return Unmappable;
}

std::string cp437ToUtf8(const std::string& bytes, LineFeed lineFeed) {
    std::string utf8;
    utf8.reserve(bytes.size() * 3);
    for (char byte : bytes) appendUtf8(utf8, unicodeOf(static_cast<unsigned char>(byte), lineFeed));
    return utf8;
}

std::string utf8ToCp437(const std::string& utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    std::size_t position = 0;
    while (position < utf8.size()) {
        char32_t character = decodeUtf8(utf8, position);
        bytes += static_cast<char>(unicodeToCp437(character));
    }
    return bytes;
}

}  // namespace crt
