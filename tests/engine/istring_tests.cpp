// IString: the class library string the engine's status and display texts use.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/classlib/istring.h"

TEST(IString, StartsEmptyAndNullIsEmpty) {
    IString empty;
    IString fromNull(nullptr);
    for (const IString* text : {&empty, &fromNull}) {
        EXPECT_TRUE(text->isEmpty());
        EXPECT_EQ(text->length(), 0u);
        ASSERT_NE(static_cast<const char*>(*text), nullptr);
        EXPECT_STREQ(static_cast<const char*>(*text), "");
    }
    // Assigning null to a string that already holds text must empty it, not leave "x" behind.
    IString assigned("x");
    assigned = static_cast<const char*>(nullptr);
    EXPECT_TRUE(assigned.isEmpty());
}

TEST(IString, AppendsAndConcatenatesInEveryForm) {
    IString status("Open failed on ");
    IString path("host/A.B");
    // Each sum is a temporary that lives until the comparison is done, so the character pointer
    // taken from it stays valid. The three lines cover string with string, string with text, and
    // text with string.
    EXPECT_STREQ(status + path, "Open failed on host/A.B");
    EXPECT_STREQ(status + "sysout.dat", "Open failed on sysout.dat");
    EXPECT_STREQ("x" + path, "xhost/A.B");
    IString text("a");
    text += IString("b");
    text += "c";
    // Appending null adds nothing, so the length below stays 3.
    text += static_cast<const char*>(nullptr);
    EXPECT_STREQ(text, "abc");
    EXPECT_EQ(text.length(), 3u);
    EXPECT_STREQ(status, "Open failed on ") << "operands are not changed";
}

TEST(IString, CopiesAreIndependent) {
    IString original("scopen");
    IString copy(original);
    IString assigned;
    assigned = original;
    // The change comes after both copies are made; a buffer shared between them would show "scopen
    // more" in the copies too.
    original += " more";
    EXPECT_STREQ(copy, "scopen");
    EXPECT_STREQ(assigned, "scopen");
}

TEST(IString, ComparesWithStringsAndTexts) {
    IString text("p1enib");
    EXPECT_TRUE(text == "p1enib");
    EXPECT_FALSE(text != "p1enib");
    EXPECT_TRUE(text != "p1eni");
    EXPECT_TRUE(text == IString("p1enib"));
    EXPECT_TRUE(text != IString("P1ENIB"));
    EXPECT_TRUE(IString() == static_cast<const char*>(nullptr));
    EXPECT_TRUE(IString() == "");
}

TEST(IString, HoldsEveryByteButNul) {
    std::string bytes;
    for (int value = 1; value < 256; ++value) bytes += static_cast<char>(value);
    IString text(bytes.c_str());
    EXPECT_EQ(text.length(), 255u);
    // The 256 bytes compared are the 255 values and the closing NUL, so a missing terminator fails
    // here too.
    EXPECT_EQ(std::memcmp(static_cast<const char*>(text), bytes.c_str(), 256), 0);
}
