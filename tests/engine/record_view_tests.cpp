// The record view's three lines per record, the EBCDIC display table and the
// column ruler.
#include <gtest/gtest.h>

#include <string>

#include "engine/analysis.h"
#include "engine/record_view.h"
#include "engine/records.h"
#include "tests/engine/engine_test_support.h"

namespace {

// Each value is cast because codes from 0x80 up do not fit a signed char without narrowing.
// Appending one char at a time also keeps a 0x00 inside the string, which a C string literal would
// end at.
std::string bytes(std::initializer_list<int> values) {
    std::string result;
    for (int value : values) result += static_cast<char>(value);
    return result;
}

// The codes the table shows as '.', by ranges of the table's listing.
bool showsPeriod(int code) {
    // Both ends of a range belong to it, so a single code such as 0x4B is written as a range of
    // one. A change to the display table that adds or removes a period must be mirrored here.
    struct Range {
        int first;
        int last;
    } ranges[] = {{0x00, 0x00}, {0x04, 0x0A}, {0x0E, 0x3F}, {0x41, 0x49}, {0x4B, 0x4B}, {0x51, 0x5E},
                  {0x62, 0x6A}, {0x70, 0x79}, {0x80, 0x80}, {0x8A, 0x8A}, {0x8C, 0x90}, {0x9A, 0x9A},
                  {0x9C, 0xA1}, {0xAA, 0xAC}, {0xAE, 0xBC}, {0xBE, 0xBF}, {0xCA, 0xCF}, {0xDA, 0xDF},
                  {0xE1, 0xE1}, {0xEA, 0xEF}, {0xFA, 0xFF}};
    for (const Range& range : ranges)
        if (code >= range.first && code <= range.last) return true;
    return false;
}

}  // namespace

using RecordView = EngineTest;

TEST_F(RecordView, RecordsBecomeDisplayHighAndLowLines) {
    struct Case {
        // The three strings hold one column per record byte. In the packed case 0x99 shows as 'r'
        // with digits 9 and 9, 0x36 as '.' with 3 and 6, and 0x5C as '.' with 5 and C, which gives
        // "r..", "935" and "96C".
        const char* label;
        std::string record;
        std::string display;
        std::string high;
        std::string low;
    } cases[] = {
        {"HELLO 12", bytes({0xC8, 0xC5, 0xD3, 0xD3, 0xD6, 0x40, 0xF1, 0xF2}), "HELLO 12", "CCDDD4FF",
         "85336012"},
        {"packed 99 36 5C", bytes({0x99, 0x36, 0x5C}), "r..", "935", "96C"},
        {"cent, not and exclamation", bytes({0x4A, 0x5F, 0x5A}), "\x9B\xAA.", "455", "AFA"},
    };
    for (const Case& item : cases) {
        int length = static_cast<int>(item.record.size());
        // The same record is stored twice, so the lines from index 0 and those from index 3 must
        // hold the same three texts.
        writeFile("host/VIEW", item.record + item.record);
        setDataSetName("VIEW");
        AnalysisParameters = {length, 2};
        analyzeDataSet();
        for (int first : {0, 3}) {
            EXPECT_EQ(std::string(AnalysisWorkArea.RecordView[first]), item.display) << item.label;
            EXPECT_EQ(std::string(AnalysisWorkArea.RecordView[first + 1]), item.high) << item.label;
            EXPECT_EQ(std::string(AnalysisWorkArea.RecordView[first + 2]), item.low) << item.label;
        }
        // Only two records were asked for, so the three lines a third record would take must stay
        // empty.
        for (int line = 6; line < 9; ++line) EXPECT_EQ(std::string(AnalysisWorkArea.RecordView[line]), "");
    }
}

TEST(EbcdicDisplay, TableShowsItsCharactersAndPeriodsElsewhere) {
    struct Entry {
        int code;
        int shown;
    } entries[] = {
        {0x01, 0x01}, {0x02, 0x02}, {0x03, 0x03}, {0x0B, 0x0B}, {0x0C, 0x0C}, {0x0D, 0x0D}, {0x40, ' '},
        {0x4A, 0x9B}, {0x4B, '.'},  {0x4C, '<'},  {0x4D, '('},  {0x4E, '+'},  {0x4F, '|'},  {0x50, '&'},
        {0x5F, 0xAA}, {0x60, '-'},  {0x61, '/'},  {0x6B, ','},  {0x6C, '%'},  {0x6D, '_'},  {0x6E, '>'},
        {0x6F, '?'},  {0x7A, ':'},  {0x7B, '#'},  {0x7C, '@'},  {0x7D, '\''}, {0x7E, '='},  {0x7F, '"'},
        {0x81, 'a'},  {0x89, 'i'},  {0x8B, '{'},  {0x91, 'j'},  {0x99, 'r'},  {0x9B, '}'},  {0xA2, 's'},
        {0xA9, 'z'},  {0xAD, '['},  {0xBD, ']'},  {0xC0, '{'},  {0xC1, 'A'},  {0xC9, 'I'},  {0xD0, '}'},
        {0xD1, 'J'},  {0xD9, 'R'},  {0xE0, '\\'}, {0xE2, 'S'},  {0xE9, 'Z'},  {0xF0, '0'},  {0xF9, '9'}};
    // Codes such as 0x9B are compared as positive numbers, so the table's elements must not turn
    // negative above 0x7F.
    for (const Entry& entry : entries) EXPECT_EQ(EbcdicDisplayTable[entry.code], entry.shown) << entry.code;
    for (int code = 0; code < 256; ++code) {
        // The lines are read as C strings, so a table entry of zero would cut a record's display
        // line short. Code 0x00 itself therefore shows as a period.
        EXPECT_NE(EbcdicDisplayTable[code], 0) << code;
        if (code == 0x4B) continue;
        // The comparison works both ways: a period outside the ranges fails, and so does another
        // character inside them.
        EXPECT_EQ(EbcdicDisplayTable[code] == '.', showsPeriod(code)) << code;
    }
}

TEST(EbcdicDisplay, ConversionsEndTheirLineAfterTheLength) {
    // The conversion works in place. The filler after the two codes shows that the end mark is
    // written at index 2, because the array holds no zero beforehand.
    char line[8] = {'\xC1', '\xC2', 'x', 'x', 'x', 'x', 'x', 'x'};
    ebcdicToDisplay(line, 2);
    EXPECT_STREQ(line, "AB");
    // With length zero no byte is converted, yet the end mark must still be written at index 0.
    char empty[2] = {'x', 'x'};
    highNibblesToHex(empty, 0);
    EXPECT_STREQ(empty, "");
    // The array has room for exactly two digits and the end mark: 0x5A gives 'A', 0xFF gives 'F',
    // and the 'x' is overwritten by the zero.
    char digits[3] = {'\x5A', '\xFF', 'x'};
    lowNibblesToHex(digits, 2);
    EXPECT_STREQ(digits, "AF");
}

TEST(Ruler, HoldsTheSixtyFiveColumnRuler) {
    setRulerText();
    std::string expected;
    for (int column = 1; column <= 65; ++column) {
        char mark = '.';
        // The three conditions exclude each other, so their order does not matter. Column 1 gives
        // '1', column 15 gives 'v' and column 20 gives '2'; the last column, 65, ends the ruler on
        // a 'v'.
        if (column == 1) mark = '1';
        if (column % 10 == 5) mark = 'v';
        if (column % 10 == 0) mark = static_cast<char>('0' + column / 10);
        expected += mark;
    }
    EXPECT_EQ(std::string(DisplayText), expected);
    EXPECT_EQ(DisplayText, "1...v....1....v....2....v....3....v....4....v....5....v....6....v");
}
