// The three windows as their templates build them, seen through the model:
// where the strip stands and what it lacks, the texts every window shows, and
// the fields' limits and read-only state.
#include <gtest/gtest.h>

#include <string>

#include "clock/clock_window.h"
#include "clock_session.h"

namespace {

// Opens all three windows and compares what their templates built with tables of expected texts,
// limits, read-only states and frame flags. Each test starts the strip and presses its buttons
// 1004 and 1006, because the about and 8-Ball windows exist only after that. The lookups go
// through onlyWindow, which expects exactly one open window per template, so a window that failed
// to open is reported there as well.
TEST(ClockResources, WindowsShowTheirTexts) {
    ClockSession session;
    pm::Handle strip = static_cast<pm::Handle>(session.startClock().handle());
    session.desktop.press(strip, 1004);
    session.desktop.press(strip, 1006);

    struct Case {
        unsigned templateId, controlId;
        const char* text;
    };
    // The comparison is exact, so trailing and doubled spaces count. The fields that the program
    // fills while running are left out: 1000 and 1001 on the strip, 1006 in the about window and
    // 1002 in the 8-Ball window.
    const Case cases[] = {
        {256, 1002, "Days"},
        {256, 1003, "Hours"},
        {256, 1004, "?"},
        {256, 1005, "X"},
        {256, 1006, "8"},
        {257, 1000, "Ostrevan Co. "},
        {257, 1001, "Close"},
        {257, 1002, "Year 2000 Countdown Clock  V 0.55"},
        {257, 1003, "Computers will fail when 1999 becomes 2000"},
        {257, 1004, "Ostrevan offers  Y2K services and solutions."},
        {257, 1005, "ostrevan.example   email: orv@ostrevan.example"},
        {257, 1007, "KAVORIN - A Y2K Solution"},
        {257, 1008, "ORV Y2K Clock"},
        {257, 1010, "On OS/2, for MVS "},
        {258, 1000, "Magic 8-Ball"},
        {258, 1001, "Ostrevan Co.  Y2K Solutions"},
        {258, 1003, "Close"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(session.fieldText(row.templateId, row.controlId), row.text)
            << "template " << row.templateId << ", control " << row.controlId;
    }
}

TEST(ClockResources, FieldLimitsAndReadOnlyState) {
    ClockSession session;
    pm::Handle strip = static_cast<pm::Handle>(session.startClock().handle());
    session.desktop.press(strip, 1004);
    session.desktop.press(strip, 1006);

    struct Case {
        unsigned templateId, controlId, limit;
        bool readOnly;
    };
    // The 8-Ball's answer is the one field here that accepts typing; its window writes the answer
    // back at the next tick.
    const Case cases[] = {
        {256, 1000, 14, true},
        {256, 1001, 12, true},
        {257, 1006, 70, true},
        {258, 1002, 32, false},
    };
    for (const Case& row : cases) {
        pm::Handle field = session.desktop.control(session.onlyWindow(row.templateId), row.controlId);
        EXPECT_EQ(pm::textLimit(field), row.limit)
            << "template " << row.templateId << ", control " << row.controlId;
        EXPECT_EQ(pm::isReadOnly(field), row.readOnly)
            << "template " << row.templateId << ", control " << row.controlId;
    }
}

TEST(ClockResources, StripHasNoTitleBarSystemMenuOrWindowListEntry) {
    ClockSession session;
    pm::Handle strip = static_cast<pm::Handle>(session.startClock().handle());
    session.desktop.press(strip, 1004);
    session.desktop.press(strip, 1006);

    // The whole flag word is compared, so an extra flag fails the test just as a lost one does;
    // this is how the missing title bar, system menu and window-list entry are checked.
    EXPECT_EQ(pm::frameFlagsOf(strip), pm::FCF_BORDER | pm::FCF_NOBYTEALIGN);
    std::uint32_t windowFlags = pm::FCF_TITLEBAR | pm::FCF_SYSMENU | pm::FCF_MINBUTTON | pm::FCF_MAXBUTTON |
                                pm::FCF_BORDER | pm::FCF_TASKLIST | pm::FCF_NOBYTEALIGN;
    // Both other windows carry FCF_TASKLIST, which the strip lacks.
    EXPECT_EQ(pm::frameFlagsOf(session.onlyWindow(ClockSession::aboutTemplate)), windowFlags);
    EXPECT_EQ(pm::frameFlagsOf(session.onlyWindow(ClockSession::eightBallTemplate)), windowFlags);
}

}  // namespace
