// The model's pure decisions, each checked as a table.
#include <gtest/gtest.h>

#include "platform/pm/decisions.h"

namespace {

using namespace pm;
using namespace pm::decisions;

// The decision needs both the class and the message. The rows keep Frame while the message
// changes, then keep WM_CLOSE while the class changes, so a decision that looked at only one of
// them would fail.
TEST(Decisions, DefaultProcessingDestroysOnlyAClosedFrame) {
    struct Case {
        const char* name;
        WindowClass windowClass;
        std::uint32_t messageId;
        DefaultAction expected;
    };
    const Case cases[] = {
        {"frame close", WindowClass::Frame, WM_CLOSE, DefaultAction::DestroyWindow},
        {"frame command", WindowClass::Frame, WM_COMMAND, DefaultAction::Nothing},
        {"frame timer", WindowClass::Frame, WM_TIMER, DefaultAction::Nothing},
        {"frame activate", WindowClass::Frame, WM_ACTIVATE, DefaultAction::Nothing},
        {"frame destroy", WindowClass::Frame, WM_DESTROY, DefaultAction::Nothing},
        {"frame init menu", WindowClass::Frame, WM_INITMENU, DefaultAction::Nothing},
        {"entry field close", WindowClass::EntryField, WM_CLOSE, DefaultAction::Nothing},
        {"push button close", WindowClass::PushButton, WM_CLOSE, DefaultAction::Nothing},
        {"desktop close", WindowClass::Desktop, WM_CLOSE, DefaultAction::Nothing},
    };
    // EXPECT lets the remaining rows run after a failure, and the row's name tells which one
    // failed.
    for (const Case& row : cases) {
        EXPECT_EQ(defaultAction(row.windowClass, row.messageId), row.expected) << "case " << row.name;
    }
}

// Checks two decisions in sequence: whether a window counts as keeping the program running, and
// whether its going ends the program. A window counts when its parent is the desktop and its owner
// is null or the desktop itself.
TEST(Decisions, OnlyTheLastUnownedTopLevelWindowEndsTheProgram) {
    struct Case {
        const char* name;
        Handle parent;
        Handle owner;
        // The window in question is not included, so 0 means that no other counting window is
        // open.
        std::size_t othersKeepingProgramRunning;
        bool keepsRunning;
        bool ends;
    };
    // The last three rows have no other window open and still end nothing, because a window that
    // does not count cannot be the last one that does.
    const Case cases[] = {
        {"last top-level without owner", DesktopHandle, NullHandle, 0, true, true},
        {"last top-level owned by the desktop", DesktopHandle, DesktopHandle, 0, true, true},
        {"another unowned window still open", DesktopHandle, NullHandle, 1, true, false},
        {"top-level with an owner", DesktopHandle, 7, 0, false, false},
        {"client frame of a frame", 5, 5, 0, false, false},
        {"control of a frame", 5, NullHandle, 0, false, false},
    };
    for (const Case& row : cases) {
        bool keepsRunning = keepsProgramRunning(row.parent, row.owner);
        EXPECT_EQ(keepsRunning, row.keepsRunning) << "case " << row.name;
        // The computed answer is passed on rather than the row's expected one, so the two
        // functions are checked as they work together.
        EXPECT_EQ(endsProgram(keepsRunning, row.othersKeepingProgramRunning), row.ends)
            << "case " << row.name;
    }
}

// The history runs from the oldest to the most recent, so the search goes from its back to the
// first handle that is also visible. With history 2, 3, 4 and only 2 and 3 visible, 4 is skipped
// and 3 is chosen. A visible frame that is not in the history is never a candidate, even when it
// is the only one left.
TEST(Decisions, TheMostRecentlyActiveRemainingVisibleFrameBecomesActive) {
    struct Case {
        const char* name;
        std::vector<Handle> history;
        std::vector<Handle> visibleFrames;
        Handle expected;
    };
    const Case cases[] = {
        {"most recent candidate", {2, 3, 4}, {2, 3, 4}, 4},
        {"most recent is hidden", {2, 3, 4}, {2, 3}, 3},
        {"only an old one remains", {2, 3, 4}, {2, 9}, 2},
        {"never active frames are not chosen", {2}, {9, 10}, NullHandle},
        {"nothing remains", {2, 3}, {}, NullHandle},
        {"no history", {}, {2}, NullHandle},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(nextActiveFrame(row.history, row.visibleFrames), row.expected) << "case " << row.name;
    }
}

// The next tick is the previous due time plus the period, so a small delay does not add up: due at
// 5000 and taken at 5300, it is 10000 and not 10300. Once that time has been reached, the count
// starts afresh from now. The limit lies exactly there: 9999 still gives 10000, while 10000 gives
// 15000. Ticks missed in between are not made up for.
TEST(Decisions, TheNextTickFollowsThePreviousDueTimeUnlessTheLoopFellBehind) {
    struct Case {
        const char* name;
        std::uint64_t previousDue, period, now, expected;
    };
    const Case cases[] = {
        {"taken on time", 5000, 5000, 5000, 10000},
        {"taken a little late keeps the rhythm", 5000, 5000, 5300, 10000},
        {"taken just before the next was due", 5000, 5000, 9999, 10000},
        {"a whole period behind: one period from now", 5000, 5000, 10000, 15000},
        {"several periods behind: one period from now", 1000, 1000, 5500, 6500},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(nextTickDue(row.previousDue, row.period, row.now), row.expected) << "case " << row.name;
    }
}

// The answer is the smaller of the characters offered and the room left. The sizes are unsigned,
// so a text of 12 under a limit of 10 needs its own handling: a plain subtraction would wrap round
// to a huge room instead of 0. A limit of 0 means no typing, not unlimited typing.
TEST(Decisions, AnEntryFieldTakesTypingUpToItsLimit) {
    struct Case {
        const char* name;
        std::size_t textLength, limit, offered, expected;
    };
    const Case cases[] = {
        {"room for all", 2, 10, 5, 5}, {"room for some", 8, 10, 5, 2},
        {"full", 10, 10, 3, 0},        {"over the limit already", 12, 10, 3, 0},
        {"zero limit", 0, 0, 3, 0},    {"nothing offered", 0, 10, 0, 0},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(charactersAccepted(row.textLength, row.limit, row.offered), row.expected)
            << "case " << row.name;
    }
}

}  // namespace
