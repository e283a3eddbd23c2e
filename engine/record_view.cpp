// Record view and ruler (see record_view.h).
#include "engine/record_view.h"

#include <array>

#include "engine/records.h"

namespace {

// Every EBCDIC code without a display character of its own shows '.'.
constexpr std::array<unsigned char, 256> buildDisplayTable() {
    std::array<unsigned char, 256> table{};
    // The dots go in first, so the assignments that follow only need to name the codes with a
    // character of their own.
    for (auto& entry : table) entry = '.';
    auto showRange = [&](int firstCode, const char* shown) {
        for (int offset = 0; shown[offset] != '\0'; ++offset)
            table[firstCode + offset] = static_cast<unsigned char>(shown[offset]);
    };
    for (int code : {0x01, 0x02, 0x03, 0x0B, 0x0C, 0x0D}) table[code] = static_cast<unsigned char>(code);
    table[0x40] = ' ';
    table[0x4A] = 0x9B;  // cent sign of code page 437
    showRange(0x4B, ".<(+|&");
    table[0x5F] = 0xAA;  // not sign of code page 437
    showRange(0x60, "-/");
    showRange(0x6B, ",%_>?");
    showRange(0x7A, ":#@'=\"");
    // EBCDIC letters are not contiguous: 'i' is 0x89 but 'j' is 0x91, and 's' starts at 0xA2. Each
    // alphabet therefore takes three ranges.
    showRange(0x81, "abcdefghi");
    table[0x8B] = '{';
    showRange(0x91, "jklmnopqr");
    table[0x9B] = '}';
    showRange(0xA2, "stuvwxyz");
    table[0xAD] = '[';
    table[0xBD] = ']';
    // Both 0x8B and 0xC0 show as '{', so the table cannot be reversed to recover the byte.
    table[0xC0] = '{';
    showRange(0xC1, "ABCDEFGHI");
    table[0xD0] = '}';
    showRange(0xD1, "JKLMNOPQR");
    table[0xE0] = '\\';
    showRange(0xE2, "STUVWXYZ");
    showRange(0xF0, "0123456789");
    return table;
}

constexpr char HexDigits[] = "0123456789ABCDEF";

// char may be signed, and then 0xF1 would be -15 and index in front of the table; the cast gives
// 241.
unsigned char byteAt(const char* line, int index) { return static_cast<unsigned char>(line[index]); }

}  // namespace

const std::array<unsigned char, 256> EbcdicDisplayTable = buildDisplayTable();

void buildRecordView(int first) {
    // With first at 6 the three lines are 6, 7 and 8, the last of the view; a higher value would
    // write past it.
    if (first > 6) return;
    int length = analyzedRecordLength();
    char(&view)[RecordViewLines][MaximumPositions] = AnalysisWorkArea.RecordView;
    for (int position = 0; position < length; ++position) {
        char byte = static_cast<char>(recordBuffer[position]);
        // Each line gets its own copy of the raw byte because the conversions below overwrite
        // their line in place. A byte 0xC1 ends up as 'A', 'C' and '1'.
        view[first][position] = byte;
        view[first + 1][position] = byte;
        view[first + 2][position] = byte;
    }
    ebcdicToDisplay(view[first], length);
    highNibblesToHex(view[first + 1], length);
    lowNibblesToHex(view[first + 2], length);
}

void ebcdicToDisplay(char* line, int length) {
    for (int index = 0; index < length; ++index)
        line[index] = static_cast<char>(EbcdicDisplayTable[byteAt(line, index)]);
    // The NUL goes behind the last character, so the line must have room for length + 1 bytes. At
    // most 100 of the 200 positions are used.
    line[length] = '\0';
}

void highNibblesToHex(char* line, int length) {
    for (int index = 0; index < length; ++index) line[index] = HexDigits[byteAt(line, index) >> 4];
    line[length] = '\0';
}

void lowNibblesToHex(char* line, int length) {
    for (int index = 0; index < length; ++index) line[index] = HexDigits[byteAt(line, index) & 15];
    line[length] = '\0';
}

void setRulerText() { DisplayText = "1...v....1....v....2....v....3....v....4....v....5....v....6....v"; }
