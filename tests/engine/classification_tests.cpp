// Nibble and byte classes of a record position, from the values two sampled
// records hold there.
#include <gtest/gtest.h>

#include <string>

#include "engine/analysis.h"
#include "engine/classification.h"
#include "engine/records.h"
#include "tests/engine/engine_test_support.h"

using Classification = EngineTest;

// The same nibbles can class differently by side: C with D gives s on the left (0xC1, 0xD4) but a
// on the right (0x1C, 0x2D). Blank and minus consist of digit nibbles, yet their byte class is a
// blank or a minus and not b, so the byte class does not follow from the two nibble classes alone.
TEST_F(Classification, ClassesOfOnePositionFromTheBytesOfTwoRecords) {
    struct Case {
        const char* label;
        int first;
        int second;
        char left;
        char right;
        char byte;
    } cases[] = {
        {"zoned digits", 0xF1, 0xF9, 'f', '9', 'Z'},
        {"letters of zones C and D", 0xC1, 0xD4, 's', '9', 'A'},
        {"letters of zone E", 0xE2, 0xE3, 'a', '9', 'A'},
        {"letter zone E with C", 0xC5, 0xE5, 'a', '9', 'A'},
        {"digit and letter", 0xF1, 0xC1, 's', '9', 'Z'},
        {"packed signs C and D", 0x1C, 0x2D, '9', 'a', 'S'},
        {"packed sign F", 0x3F, 0x3F, '9', 'f', 'S'},
        {"packed digits", 0x19, 0x97, '9', '9', 'b'},
        {"zero bytes", 0x00, 0x00, '9', '9', 'b'},
        {"blanks", 0x40, 0x40, '9', '9', ' '},
        {"letter and blank", 0xC1, 0x40, ' ', '9', ' '},
        {"minus", 0x60, 0x60, '9', '9', '-'},
        {"slash and digit", 0x61, 0xF5, ' ', '9', '/'},
        {"slash and minus", 0x61, 0x60, '9', '9', '/'},
        {"minus and blank", 0x60, 0x40, '9', '9', ' '},
        {"lower-case a and i", 0x81, 0x89, '9', '9', 'b'},
        {"lower-case s and z", 0xA2, 0xA9, ' ', '9', ' '},
        {"zone E with F", 0xE5, 0xF5, ' ', '9', ' '},
        {"zones C and D over signs", 0xCC, 0xDD, 's', 'a', ' '},
        {"F over F", 0xFF, 0xFF, 'f', 'f', ' '},
        {"zone A", 0xAA, 0xAA, ' ', ' ', ' '},
        {"digits over F", 0x0F, 0x9F, '9', 'f', 'S'},
    };
    for (const Case& item : cases) {
        // The braces build a string of exactly two bytes, zero bytes included; a C string would
        // end at the first 0x00.
        writeFile("host/ONE", std::string{static_cast<char>(item.first), static_cast<char>(item.second)});
        setDataSetName("ONE");
        // With a record length of 1 each byte is a record, so both values meet in position 0.
        AnalysisParameters = {1, 2};
        analyzeDataSet();
        EXPECT_EQ(AnalysisWorkArea.leftNibbleRow[0], item.left) << item.label;
        EXPECT_EQ(AnalysisWorkArea.rightNibbleRow[0], item.right) << item.label;
        EXPECT_EQ(AnalysisWorkArea.byteClassRow[0], item.byte) << item.label;
    }
}

// Needs no fixture, as the function works only on the set and the array passed to it.
TEST(NibbleSetMatch, SeenValuesMustBeANonEmptySubset) {
    unsigned char seen[16] = {};
    EXPECT_EQ(nibbleSetMatches(SignNibbles, seen), 0) << "nothing seen matches no set";
    EXPECT_EQ(nibbleSetMatches(DigitNibbles, seen), 0);
    // C and F are both signs, but F is no letter zone and C is not in the F set, so one value
    // outside a set is enough to reject it.
    seen[0xC] = 1;
    seen[0xF] = 1;
    EXPECT_EQ(nibbleSetMatches(SignNibbles, seen), 1);
    EXPECT_EQ(nibbleSetMatches(LetterZoneNibbles, seen), 0);
    EXPECT_EQ(nibbleSetMatches(FNibble, seen), 0);
    // Takes C back, which leaves F alone and makes the narrower set match.
    seen[0xC] = 0;
    EXPECT_EQ(nibbleSetMatches(FNibble, seen), 1);
    for (int value = 0; value < 10; ++value) {
        // A fresh array each round keeps a single value seen, so every digit proves its own
        // membership.
        unsigned char digit[16] = {};
        digit[value] = 1;
        EXPECT_EQ(nibbleSetMatches(DigitNibbles, digit), 1) << value;
    }
    unsigned char tenAndNine[16] = {};
    tenAndNine[9] = 1;
    tenAndNine[10] = 1;
    EXPECT_EQ(nibbleSetMatches(DigitNibbles, tenAndNine), 0);
}
