// ORVCLOCK as a person uses it, on the headless desktop: the strip's refresh,
// its three buttons, the about and Magic 8-Ball windows with their picked
// texts, one of each at a time, and the program's end with its last window.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "clock/about_window.h"
#include "clock/clock_window.h"
#include "clock/eight_ball_window.h"
#include "clock_session.h"
#include "platform/crt/random.h"

namespace {

// Drives the program through button presses and the virtual clock, then checks its windows, fields
// and globals. A press on an opening button picks the text at once, and a later tick of the opened
// window puts it into the field. A session starts the generator at seed 1 and a refresh of the
// strip reseeds it, so the expected texts hold for picks made before the first refresh at 5
// seconds. Control ids are unique only within a template: 1001 is the days field on the strip but
// the Close button in the about window.
constexpr unsigned hoursField = 1000;
constexpr unsigned daysField = 1001;
constexpr unsigned aboutButton = 1004;
constexpr unsigned closeButton = 1005;
constexpr unsigned eightBallButton = 1006;

constexpr unsigned aboutCloseButton = 1001;
constexpr unsigned reasonField = 1006;
constexpr unsigned eightBallCloseButton = 1003;
constexpr unsigned answerField = 1002;

// The generator's first two values from its start seed 1 are 16838 and 5758.
const char* const line25 = "25. You're moving your applications to a Nintendo.";
// The names carry the index picked. Rounded down, 16838 * 50 / 32767 is 25 and 5758 * 50 / 32767
// is 8; for the answers, 16838 * 8 / 32767 is 4 and 5758 * 8 / 32767 is 1.
const char* const line8 = "8. You don't really need computers.";
const char* const answer4 = "It's too early to say";
const char* const answer1 = "Try again";

pm::Handle stripHandle(const ClockWindow& strip) { return static_cast<pm::Handle>(strip.handle()); }

TEST(ClockStrip, FieldsStayEmptyUntilTheFirstRefreshThenShowDaysLeftAndHoursRight) {
    ClockSession session;
    // The first refresh, 5 s after the start, falls one whole hour before the target.
    session.desktop.setCalendarTime(calendarTimeOf({1999, 12, 31, 22, 59, 54}, 0));
    pm::Handle strip = stripHandle(session.startClock());
    EXPECT_TRUE(pm::isVisible(strip));
    EXPECT_EQ(pm::windowRect(strip).x, 0);
    EXPECT_EQ(pm::windowRect(strip).y, 0);

    // Stopping one millisecond short and then adding it pins the refresh to exactly 5000 ms.
    session.desktop.advance(4999);
    EXPECT_EQ(session.fieldText(ClockSession::stripTemplate, daysField), "");
    EXPECT_EQ(session.fieldText(ClockSession::stripTemplate, hoursField), "");

    session.desktop.advance(1);
    EXPECT_EQ(session.fieldText(ClockSession::stripTemplate, daysField), "0");
    EXPECT_EQ(session.fieldText(ClockSession::stripTemplate, hoursField), "1");

    session.desktop.advance(4999);
    EXPECT_EQ(session.fieldText(ClockSession::stripTemplate, hoursField), "1");
    // The second refresh falls at 23:00:04, 3595 seconds before the target, and less than a whole
    // hour shows as 0.
    session.desktop.advance(1);
    EXPECT_EQ(session.fieldText(ClockSession::stripTemplate, hoursField), "0");
}

TEST(AboutWindow, FirstPickBeforeTheFirstRefreshShowsLine25AfterThreeSeconds) {
    ClockSession session;
    session.desktop.press(stripHandle(session.startClock()), aboutButton);

    // The reason is already picked at the press; only its display waits for the window's tick at
    // 3000 ms.
    session.desktop.advance(2999);
    EXPECT_EQ(session.fieldText(ClockSession::aboutTemplate, reasonField), "");
    session.desktop.advance(1);
    EXPECT_EQ(session.fieldText(ClockSession::aboutTemplate, reasonField), line25);
}

TEST(EightBallWindow, FirstPickBeforeTheFirstRefreshShowsAnswer4AfterOneSecond) {
    ClockSession session;
    session.desktop.press(stripHandle(session.startClock()), eightBallButton);

    session.desktop.advance(999);
    EXPECT_EQ(session.fieldText(ClockSession::eightBallTemplate, answerField), "");
    session.desktop.advance(1);
    EXPECT_EQ(session.fieldText(ClockSession::eightBallTemplate, answerField), answer4);
}

TEST(ClockStrip, BothPickersDrawFromOneGenerator) {
    struct Case {
        const char* name;
        unsigned firstButton, secondButton;
        const char* expectedReason;
        const char* expectedAnswer;
    };
    const Case cases[] = {
        {"about first", aboutButton, eightBallButton, line25, answer1},
        {"8-Ball first", eightBallButton, aboutButton, line8, answer4},
    };
    for (const Case& row : cases) {
        ClockSession session;
        pm::Handle strip = stripHandle(session.startClock());
        session.desktop.press(strip, row.firstButton);
        session.desktop.press(strip, row.secondButton);
        // Long enough for the answer's tick at 1 second and the reason's at 3 seconds.
        session.desktop.advance(3000);

        EXPECT_EQ(session.fieldText(ClockSession::aboutTemplate, reasonField), row.expectedReason)
            << row.name;
        EXPECT_EQ(session.fieldText(ClockSession::eightBallTemplate, answerField), row.expectedAnswer)
            << row.name;
    }
}

// What differs between the two kinds of window, so that one test body serves both. The flag and
// pickedText members point at the program's own globals and are read at each check, so they show
// the current state and not a copy taken when the table was built.
struct WindowKind {
    const char* name;
    unsigned templateId;
    unsigned openButton;
    unsigned ownCloseButton;
    const int* flag;
    const char* pickedText;
    const char* firstPick;
    const char* secondPick;
};

const WindowKind windowKinds[] = {
    {"about", ClockSession::aboutTemplate, aboutButton, aboutCloseButton, &aboutOpen, reasonText, line25,
     line8},
    {"8-Ball", ClockSession::eightBallTemplate, eightBallButton, eightBallCloseButton, &eightBallOpen,
     answerText, answer4, answer1},
};

// One way for a user to close a window; close must return with the closing done, because the test
// looks at the window and its flag straight afterwards.
struct CloseWay {
    const char* name;
    std::function<void(ClockSession&, const WindowKind&, pm::Handle)> close;
};

const CloseWay closeWays[] = {
    {"its Close button", [](ClockSession& session, const WindowKind& kind,
                            pm::Handle window) { session.desktop.press(window, kind.ownCloseButton); }},
    {"the system menu",
     [](ClockSession& session, const WindowKind&, pm::Handle window) { session.desktop.close(window); }},
    {"the window list",
     [](ClockSession& session, const WindowKind&, pm::Handle window) {
         // A posted message waits in the queue, so settle has to run before the window can be
         // expected gone.
         pm::postMessage(window, pm::WM_CLOSE);
         session.desktop.settle();
     }},
};

// Each pairing of kind and closing way gets a fresh session, six in all, so each starts with flag
// 0 and seed 1. The flag then goes 0, 1 while open, 5 once closed, and 1 again on reopening. The
// clock is never advanced here, so no timed refresh is asked for between the two picks.
TEST(ClockStrip, OneWindowOfEachKindAtATimeUntilItClosesAnyWay) {
    for (const WindowKind& kind : windowKinds) {
        for (const CloseWay& way : closeWays) {
            std::string where = std::string(kind.name) + " closed by " + way.name;
            ClockSession session;
            pm::Handle strip = stripHandle(session.startClock());
            EXPECT_EQ(*kind.flag, 0) << where;

            session.desktop.press(strip, kind.openButton);
            EXPECT_EQ(*kind.flag, 1) << where;
            EXPECT_STREQ(kind.pickedText, kind.firstPick) << where;
            session.desktop.press(strip, kind.openButton);
            ASSERT_EQ(session.openWindows(kind.templateId).size(), 1u) << where;
            EXPECT_STREQ(kind.pickedText, kind.firstPick) << where << ": nothing picked while open";

            way.close(session, kind, session.onlyWindow(kind.templateId));
            EXPECT_TRUE(session.openWindows(kind.templateId).empty()) << where;
            // A closed window leaves 5, not the starting 0, and the press below must open a window
            // from that value too.
            EXPECT_EQ(*kind.flag, 5) << where;

            session.desktop.press(strip, kind.openButton);
            EXPECT_EQ(session.openWindows(kind.templateId).size(), 1u) << where;
            EXPECT_EQ(*kind.flag, 1) << where;
            // Getting the second value here also proves that the refused press drew nothing; had
            // it drawn one, this pick would use the third.
            EXPECT_STREQ(kind.pickedText, kind.secondPick) << where;
        }
    }
}

TEST(EightBallWindow, TypingIntoTheAnswerIsUndoneAtTheNextTick) {
    ClockSession session;
    session.desktop.press(stripHandle(session.startClock()), eightBallButton);
    session.desktop.advance(1000);
    pm::Handle field =
        session.desktop.control(session.onlyWindow(ClockSession::eightBallTemplate), answerField);
    ASSERT_EQ(session.desktop.text(field), answer4);

    session.desktop.setCursor(field, 0);
    // All four characters fit: the answer has 21, which makes 25 against the field's limit of 32.
    EXPECT_EQ(session.desktop.type(field, "No: "), 4u);
    EXPECT_EQ(session.desktop.text(field), std::string("No: ") + answer4);
    // The answer's ticks are a second apart, so the typed text must last until just before 2000
    // ms.
    session.desktop.advance(999);
    EXPECT_EQ(session.desktop.text(field), std::string("No: ") + answer4);
    session.desktop.advance(1);
    EXPECT_EQ(session.desktop.text(field), answer4);
}

TEST(ClockStrip, XAloneEndsTheProgram) {
    ClockSession session;
    session.desktop.press(stripHandle(session.startClock()), closeButton);

    EXPECT_TRUE(session.desktop.windows().empty());
    EXPECT_TRUE(session.desktop.quitPosted());
}

// Closing the strip must not end the program while other windows remain; the quit is posted only
// once the last one has closed.
TEST(ClockStrip, XWithOtherWindowsOpenEndsTheProgramWithTheLastOfThem) {
    ClockSession session;
    pm::Handle strip = stripHandle(session.startClock());
    session.desktop.press(strip, aboutButton);
    session.desktop.press(strip, eightBallButton);

    session.desktop.press(strip, closeButton);
    EXPECT_FALSE(session.desktop.isOpen(strip));
    EXPECT_EQ(session.desktop.windows().size(), 2u);
    EXPECT_FALSE(session.desktop.quitPosted());

    session.desktop.advance(6000);  // the other windows keep ticking without the strip
    // The about window took the first value, so the 8-Ball holds answer 1, picked at the press and
    // unchanged by its later ticks.
    EXPECT_EQ(session.fieldText(ClockSession::eightBallTemplate, answerField), answer1);

    session.desktop.close(session.onlyWindow(ClockSession::aboutTemplate));
    EXPECT_FALSE(session.desktop.quitPosted());
    session.desktop.close(session.onlyWindow(ClockSession::eightBallTemplate));
    EXPECT_TRUE(session.desktop.windows().empty());
    EXPECT_TRUE(session.desktop.quitPosted());
}

}  // namespace
