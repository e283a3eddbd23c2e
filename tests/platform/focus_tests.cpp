// Focus and activation: the order of WM_ACTIVATE and the controls' focus
// notifications, and which frame becomes active when the active one goes.
#include <gtest/gtest.h>

#include "tests/support/message_trace.h"
#include "platform/pm/window_system.h"
#include "platform/testing/headless_desktop.h"
#include "test_resources.h"

namespace {

using namespace pm;
namespace ids = test_resources;

// The trace writes each message under the name its frame was given, and take hands over what has
// gathered and empties it, so every expected string covers only the calls since the last take.
class Focus : public ::testing::Test {
  protected:
    // Watching starts after the dialog is loaded, so messages from loading do not appear in the
    // trace.
    Handle loadWatched(const std::string& name) {
        Handle frame = loadDialog(ids::EntryFrame, DesktopHandle, NullHandle);
        trace.watch(frame, name);
        return frame;
    }

    headless::Desktop desktop;
    MessageTrace trace;
};

// The trace is taken after both calls, so the single activation shows that showing the frame added
// none of its own.
TEST_F(Focus, FocusingAHiddenFrameActivatesItAndShowingItSendsNothingMore) {
    Handle frame = loadWatched("main");
    setFocus(frame);
    showWindow(frame, true);
    EXPECT_EQ(trace.take(), "main.activate(1)");
    EXPECT_EQ(activeWindow(), frame);
    EXPECT_EQ(focusWindow(), frame);
    setFocus(frame);
    EXPECT_EQ(trace.take(), "") << "activating the active frame sends nothing";
}

// The order is fixed: the old control loses the focus, its frame is deactivated, the new frame is
// activated, and last the new control gains the focus. Inside one frame only the two control
// notifications are sent.
TEST_F(Focus, ActivationMovesFromTheOldFrameToTheNewOne) {
    Handle first = loadWatched("first");
    Handle second = loadWatched("second");
    Handle firstField = childWithId(first, ids::EntryField);
    Handle firstEditor = childWithId(first, ids::Editor);
    Handle secondButton = childWithId(second, ids::OkButton);

    setFocus(firstField);
    EXPECT_EQ(trace.take(), "first.activate(1) first.control(101,setfocus)");
    setFocus(firstEditor);
    EXPECT_EQ(trace.take(), "first.control(101,killfocus) first.control(103,setfocus)");
    setFocus(secondButton);
    EXPECT_EQ(
        trace.take(),
        "first.control(103,killfocus) first.activate(0) second.activate(1) second.control(102,setfocus)");
    // Focusing the active frame itself takes the focus from its button without any activation. No
    // control holds the focus after that, so the next move starts with the deactivation and has no
    // killfocus.
    setFocus(second);
    EXPECT_EQ(trace.take(), "second.control(102,killfocus)");
    setFocus(firstField);
    EXPECT_EQ(trace.take(), "second.activate(0) first.activate(1) first.control(101,setfocus)")
        << "a control in a frame that is not active activates that frame";
    EXPECT_EQ(activeWindow(), first);
    EXPECT_EQ(focusWindow(), firstField);
}

// Sets up one frame for each reason to be chosen or passed over: "hidden" is given the focus but
// never shown, and "never" is shown but never given the focus.
TEST_F(Focus, DestroyingTheActiveFrameActivatesTheMostRecentlyActiveVisibleOne) {
    Handle oldest = loadWatched("oldest");
    Handle hidden = loadWatched("hidden");
    Handle newest = loadWatched("newest");
    Handle neverActive = loadWatched("never");
    for (Handle frame : {oldest, newest, neverActive}) showWindow(frame, true);
    setFocus(oldest);
    setFocus(hidden);
    setFocus(newest);
    // Throws away the messages of the setup, so the next take begins with the destruction.
    trace.take();

    // The destroyed frame gets its destroy message but no deactivation, and the successor is
    // activated after it.
    destroyWindow(newest);
    EXPECT_EQ(trace.take(), "newest.destroy oldest.activate(1)")
        << "the hidden frame was active more recently but is not visible";
    EXPECT_EQ(activeWindow(), oldest);
    EXPECT_EQ(focusWindow(), oldest);

    // What remains is a frame that is not visible and one that was never active, so neither
    // qualifies and both the active window and the focus become null.
    destroyWindow(oldest);
    EXPECT_EQ(trace.take(), "oldest.destroy") << "no remaining visible frame was ever active";
    EXPECT_EQ(activeWindow(), NullHandle);
    EXPECT_EQ(focusWindow(), NullHandle);
}

// The other frame was active earlier and is in the history, yet its going sends only its own
// destroy message, because a successor is sought only when the active frame goes.
TEST_F(Focus, DestroyingAFrameThatIsNotActiveLeavesTheActivation) {
    Handle active = loadWatched("active");
    Handle other = loadWatched("other");
    setFocus(other);
    setFocus(childWithId(active, ids::EntryField));
    trace.take();
    destroyWindow(other);
    EXPECT_EQ(trace.take(), "other.destroy");
    EXPECT_EQ(activeWindow(), active);
    EXPECT_EQ(focusWindow(), childWithId(active, ids::EntryField));
}

// The focus passes to the frame silently: the destroyed field sends no killfocus, and the frame
// was active already, so it gets no activation.
TEST_F(Focus, DestroyingTheFocusedControlLeavesTheFocusWithItsFrame) {
    Handle frame = loadWatched("frame");
    Handle field = childWithId(frame, ids::EntryField);
    setFocus(field);
    trace.take();
    destroyWindow(field);
    EXPECT_EQ(focusWindow(), frame);
    EXPECT_EQ(activeWindow(), frame);
    EXPECT_EQ(trace.take(), "");
}

// typing and pressing move the focus themselves before they act. The button therefore gains the
// focus first and sends its command last, and that command is already in the trace when press
// returns.
TEST_F(Focus, HeadlessDesktopFocusesWhatAPersonClicksOrTypesInto) {
    Handle first = loadWatched("first");
    Handle second = loadWatched("second");
    desktop.activate(first);
    desktop.type(childWithId(second, ids::EntryField), "x");
    desktop.press(first, ids::OkButton);
    EXPECT_EQ(
        trace.take(),
        "first.activate(1) first.activate(0) second.activate(1) second.control(101,setfocus) "
        "second.control(101,killfocus) second.activate(0) first.activate(1) first.control(102,setfocus) "
        "first.command(102,button)");
}

}  // namespace
