// The runtime stand-ins: the sample generator, the calendar source and the
// code page 437 table.
#include <gtest/gtest.h>

#include "platform/crt/calendar.h"
#include "platform/crt/codepage437.h"
#include "platform/crt/random.h"
#include "platform/pm/window_system.h"
#include "platform/testing/headless_desktop.h"

namespace {

// Pins the exact results of the runtime functions: the numbers the generator gives for known
// seeds, the time and mktime calls, and the conversion between code page 437 and Unicode in both
// directions. The generator's seed and the calendar source are shared by the whole process, so the
// tests that change them put back seed 1 or the default source at their end. The code page tests
// are plain input and output comparisons.
TEST(SampleGenerator, StartsFromSeedOneAndRestartsOnReseed) {
    // This holds as long as nothing in the process has drawn a number or reseeded before. Seed 1
    // gives 1103515245 + 12345 = 1103527590, and bits 16 to 30 of that are 16838.
    EXPECT_EQ(crt::rand(), 16838) << "seed 1 before any srand";
    EXPECT_EQ(crt::rand(), 5758);
    EXPECT_EQ(crt::rand(), 10113);
    crt::srand(1);
    EXPECT_EQ(crt::rand(), 16838);
    // 42 * 1103515245 + 12345 = 46347652635 = 3397979675 (mod 2^32); bits 16 to 30: 19081.
    crt::srand(42);
    EXPECT_EQ(crt::rand(), 19081);
    // Leaves the generator in its starting state for whatever runs next.
    crt::srand(1);
}

// A constant result shows that the installed source was asked and not the system clock.
std::time_t fixedCalendarTime() { return 946684799; }

TEST(Calendar, TimeReadsTheInstalledSource) {
    crt::setCalendarSource(&fixedCalendarTime);
    std::time_t stored = 0;
    EXPECT_EQ(crt::time(&stored), 946684799);
    EXPECT_EQ(stored, 946684799);
    // A null pointer is allowed: the time is then just returned and not stored.
    EXPECT_EQ(crt::time(nullptr), 946684799);

    // Null brings back the system's time. The reading is checked between two direct ones, since
    // the second may change during the test.
    crt::setCalendarSource(nullptr);
    std::time_t before = std::time(nullptr);
    std::time_t now = crt::time(nullptr);
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::time(nullptr));
}

TEST(Calendar, SourceCanFollowTheModelsVirtualClock) {
    headless::Desktop desktop;
    desktop.setCalendarTime(946684000);
    crt::setCalendarSource([] { return pm::clock().calendarTime(); });
    // 2500 ms add two whole seconds to 946684000, and the half second is cut.
    desktop.advance(2500);
    EXPECT_EQ(crt::time(nullptr), 946684002);
    crt::setCalendarSource(nullptr);
}

TEST(Calendar, MktimeNormalisesLocalTime) {
    std::tm brokenDown{};
    brokenDown.tm_year = 99;
    brokenDown.tm_mon = 11;
    // Month 11 is December and year 99 is 1999, so day 32 runs over the end of both the month and
    // the year.
    brokenDown.tm_mday = 32;  // 1 January 2000
    // Leaves it to the library to find out whether daylight saving time applies.
    brokenDown.tm_isdst = -1;
    std::tm expected{};
    expected.tm_year = 100;
    expected.tm_mon = 0;
    expected.tm_mday = 1;
    expected.tm_isdst = -1;
    // The expected value comes from the same local time zone, so the comparison holds wherever the
    // test runs.
    EXPECT_EQ(crt::mktime(&brokenDown), std::mktime(&expected));
    EXPECT_EQ(brokenDown.tm_mday, 1);
    EXPECT_EQ(brokenDown.tm_mon, 0);
}

TEST(CodePage437, ControlBytesShowAsTheirGlyphs) {
    std::string controlBytes;
    for (int byte = 0x01; byte <= 0x1F; ++byte) controlBytes += static_cast<char>(byte);
    EXPECT_EQ(crt::cp437ToUtf8(controlBytes), "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼");
    EXPECT_EQ(crt::cp437ToUtf8("\x7F"), "⌂");
    // Byte 0 has no glyph here and stays a NUL. The string is built with a length because a plain
    // literal would end at that byte.
    EXPECT_EQ(crt::cp437ToUtf8(std::string(1, '\0')), std::string(1, '\0'));
}

TEST(CodePage437, TableSamplesBothWays) {
    struct Case {
        unsigned char byte;
        char32_t unicode;
        const char* utf8;
    };
    // The rows mix ASCII with high bytes. Bytes 0xF9 and 0xFA map to two dots that look alike but
    // are different characters, and 0xFF is the no-break space.
    const Case cases[] = {
        {0x20, U' ', " "}, {0x41, U'A', "A"},           {0x7E, U'~', "~"}, {0x80, U'Ç', "Ç"},
        {0x81, U'ü', "ü"}, {0x9B, U'¢', "¢"},           {0x9E, U'₧', "₧"}, {0xA9, U'⌐', "⌐"},
        {0xB0, U'░', "░"}, {0xB3, U'│', "│"},           {0xC9, U'╔', "╔"}, {0xDB, U'█', "█"},
        {0xE1, U'ß', "ß"}, {0xE6, U'µ', "µ"},           {0xF9, U'∙', "∙"}, {0xFA, U'·', "·"},
        {0xFE, U'■', "■"}, {0xFF, U'\u00A0', "\u00A0"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(crt::cp437ToUnicode(row.byte), row.unicode) << "byte " << int(row.byte);
        EXPECT_EQ(crt::cp437ToUtf8(std::string(1, static_cast<char>(row.byte))), row.utf8)
            << "byte " << int(row.byte);
        EXPECT_EQ(crt::utf8ToCp437(row.utf8), std::string(1, static_cast<char>(row.byte)))
            << "byte " << int(row.byte);
        EXPECT_EQ(crt::unicodeToCp437(row.unicode), row.byte) << "byte " << int(row.byte);
    }
}

TEST(CodePage437, EveryByteSurvivesTheRoundTrip) {
    std::string allBytes;
    for (int byte = 0; byte < 256; ++byte) allBytes += static_cast<char>(byte);
    EXPECT_EQ(crt::utf8ToCp437(crt::cp437ToUtf8(allBytes)), allBytes);
    // Both line feed modes must lead back to the same bytes, so the way back takes a newline as
    // well as the glyph for 0x0A.
    EXPECT_EQ(crt::utf8ToCp437(crt::cp437ToUtf8(allBytes, crt::LineFeed::LineEnd)), allBytes);
    std::u32string unicode = crt::cp437ToUnicode(allBytes);
    // One code point per byte is what lets the lines below use the byte value as an index.
    ASSERT_EQ(unicode.size(), 256u);
    EXPECT_EQ(unicode[0x0A], U'◙');
    EXPECT_EQ(crt::cp437ToUnicode(allBytes, crt::LineFeed::LineEnd)[0x0A], U'\n');
}

TEST(CodePage437, EditorModeKeepsLineFeedsAndOtherControlBytesAsGlyphs) {
    // The literal is split before the C because a hexadecimal escape takes all the hex digits that
    // follow, and C is one.
    const std::string record =
        "AB\x01\x0B\x0D"
        "C\nnext";
    EXPECT_EQ(crt::cp437ToUtf8(record, crt::LineFeed::LineEnd), "AB☺♂♪C\nnext");
    EXPECT_EQ(crt::cp437ToUtf8(record), "AB☺♂♪C◙next");
    EXPECT_EQ(crt::utf8ToCp437("AB☺♂♪C\nnext"), record);
    EXPECT_EQ(crt::utf8ToCp437("C◙next"), "C\nnext");
}

TEST(CodePage437, UnmappableOrInvalidTextBecomesQuestionMarks) {
    struct Case {
        const char* name;
        std::string utf8;
        std::string expected;
    };
    // A valid character without a counterpart gives one question mark however many bytes it takes:
    // the emoji has four. Invalid input gives one for each byte that cannot be used, so the cut
    // sequence gives two and the surrogate three. The tab passes through unchanged.
    const Case cases[] = {
        {"euro sign", "5 €", "5 ?"},
        {"two ideographs", "日本", "??"},
        {"emoji", "a😀b", "a?b"},
        {"cut sequence", "x\xE2\x98", "x??"},
        {"stray continuation", "\x80y", "?y"},
        {"overlong slash", "\xC0\xAF", "??"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"control character", "\t", "\t"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(crt::utf8ToCp437(row.utf8), row.expected) << "case " << row.name;
    }
}

}  // namespace
