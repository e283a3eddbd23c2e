// Messages: the queue, sending, default processing, destruction and the
// program's end when its last unowned top-level window goes.
#include <gtest/gtest.h>

#include "tests/support/message_trace.h"
#include "platform/pm/window_system.h"
#include "platform/testing/headless_desktop.h"
#include "test_resources.h"

namespace {

using namespace pm;
namespace ids = test_resources;

// Checks the path of a message from posting or sending, through the window's procedure and the
// default processing, to the destruction of windows and the quit that may follow. The fixture
// tests run on a headless desktop, where a MessageTrace or a procedure set by the test notes what
// arrives and the test compares the trace after pumping, settling or closing. Taking the trace
// empties it, so a later comparison sees just what came since. The two tests at the end do without
// the fixture: they reset the window system themselves and use the real clock.
Handle createFrame(const std::string& title, Handle owner = NullHandle, Handle parent = DesktopHandle) {
    WindowSpec spec;
    spec.windowClass = WindowClass::Frame;
    spec.parent = parent;
    spec.owner = owner;
    spec.text = title;
    spec.style = WS_VISIBLE;
    spec.frameFlags = FCF_TITLEBAR | FCF_SYSMENU;
    return createWindow(spec);
}

// googletest builds a new fixture for each test, so no window, queued message or trace entry is
// shared through these members. The trace is declared last and is therefore destroyed before the
// desktop.
class Messages : public ::testing::Test {
  protected:
    headless::Desktop desktop;
    MessageTrace trace;
};

TEST_F(Messages, PostedMessagesQueueInOrderAndSentOnesDispatchAtOnce) {
    Handle first = createFrame("first");
    Handle second = createFrame("second");
    trace.watch(first, "first");
    trace.watch(second, "second");

    postMessage(first, WM_COMMAND, 1);
    postMessage(second, WM_COMMAND, 2);
    postMessage(first, WM_COMMAND, 3);
    // The sent message is traced although three posted ones are still waiting, because sending
    // calls the procedure at once instead of joining the queue.
    sendMessage(second, WM_COMMAND, 4);
    EXPECT_EQ(trace.take(), "second.command(4,0)");

    EXPECT_EQ(pumpMessages(), 3u);
    EXPECT_EQ(trace.take(), "first.command(1,0) second.command(2,0) first.command(3,0)");
    EXPECT_EQ(pumpMessages(), 0u);
}

TEST_F(Messages, SendReportsWhetherTheProcedureHandledTheMessage) {
    Handle frame = createFrame("frame");
    EXPECT_FALSE(sendMessage(frame, WM_COMMAND, 1)) << "no procedure";
    // The return value of the procedure is what sendMessage gives back: 7 yields true, 8 yields
    // false.
    setWindowProcedure(frame, [](const Message& message) { return message.param1 == 7; });
    EXPECT_TRUE(sendMessage(frame, WM_COMMAND, 7));
    EXPECT_FALSE(sendMessage(frame, WM_COMMAND, 8));
}

TEST_F(Messages, MessageForAWindowThatDiedInTheQueueIsDropped) {
    Handle doomed = createFrame("doomed");
    Handle survivor = createFrame("survivor");
    trace.watch(doomed, "doomed");
    trace.watch(survivor, "survivor");
    postMessage(doomed, WM_COMMAND, 1);
    postMessage(survivor, WM_COMMAND, 2);
    // Both commands are already queued here, so the first one outlives its window.
    destroyWindow(doomed);
    EXPECT_EQ(trace.take(), "doomed.destroy");

    // The count is of messages taken from the queue, not of those delivered: the dead window's
    // command counts too, though the trace shows just the survivor's.
    EXPECT_EQ(pumpMessages(), 2u);
    EXPECT_EQ(trace.take(), "survivor.command(2,0)");
}

TEST_F(Messages, HandledCloseKeepsTheFrameAndUnhandledCloseDestroysIt) {
    Handle keeper = createFrame("keeper");
    Handle closer = createFrame("closer");
    setWindowProcedure(keeper, [this](const Message& message) {
        trace.add("keeper." + describe(message));
        // Returning true for WM_CLOSE marks it as handled and so holds off the default processing,
        // which would destroy the frame.
        return message.id == WM_CLOSE;
    });
    trace.watch(closer, "closer");
    WindowSpec buttonSpec;
    buttonSpec.windowClass = WindowClass::PushButton;
    buttonSpec.parent = closer;
    buttonSpec.owner = closer;
    Handle button = createWindow(buttonSpec);
    trace.watch(button, "button");

    desktop.close(keeper);
    desktop.close(closer);
    // The closer has no procedure that handles the close, so the default destroys it, and its
    // child button gets WM_DESTROY before the frame does.
    EXPECT_EQ(trace.take(), "keeper.close closer.close button.destroy closer.destroy");
    EXPECT_TRUE(isWindow(keeper));
    EXPECT_FALSE(isWindow(closer));
    EXPECT_FALSE(isWindow(button));
    EXPECT_FALSE(desktop.quitPosted()) << "the keeper is still open";
}

TEST_F(Messages, DestructionGoesChildrenFirstThenTimersThenDestroyThenObservers) {
    Handle frame = loadDialog(ids::EntryFrame, DesktopHandle, NullHandle);
    Handle field = childWithId(frame, ids::EntryField);
    Handle button = childWithId(frame, ids::OkButton);
    trace.watch(frame, "frame");
    trace.watch(field, "field");
    trace.watch(button, "button");
    struct Watcher : Observer {
        MessageTrace* trace = nullptr;
        Handle frame = NullHandle;
        void windowDestroyed(Handle window) override {
            // The frame's children are reported to observers as well, so the filter keeps the
            // trace to the one report under test.
            if (window == frame)
                trace->add(std::string("told(frame) timer running ") + (nextTimerDue() ? "yes" : "no") +
                           " alive " + (isWindow(window) ? "yes" : "no"));
        }
    } watcher;
    watcher.trace = &trace;
    watcher.frame = frame;
    addObserver(&watcher);
    // The timer is started just so that the watcher can ask whether it is still running when the
    // report comes.
    startTimer(frame, 1, 100);

    destroyWindow(frame);
    // The watcher is a local object registered by address, so it has to be taken out before the
    // test's scope ends.
    removeObserver(&watcher);
    // Two of the template's ten controls are watched, and they appear in template order. When the
    // observer is told, the timer is already gone but the handle still counts as a window; it is
    // dead once destroyWindow returns.
    EXPECT_EQ(trace.take(),
              "field.destroy button.destroy frame.destroy told(frame) timer running no alive yes");
    EXPECT_FALSE(isWindow(frame));
    EXPECT_FALSE(isWindow(field));
    EXPECT_TRUE(topLevelWindows().empty());
}

TEST_F(Messages, WindowDestroyedInsideItsOwnProcedureGetsNothingMore) {
    Handle frame = createFrame("frame");
    // A second unowned frame stays open, so the end of the first one does not post a quit as well.
    Handle other = createFrame("other");
    trace.watch(other, "other");
    setWindowProcedure(frame, [this, frame](const Message& message) {
        trace.add("frame." + describe(message));
        // Destroying on WM_COMMAND brings WM_DESTROY into this same procedure while the first call
        // is still running, and that calls destroyWindow again. The nested call must not produce a
        // second WM_DESTROY.
        if (message.id == WM_COMMAND || message.id == WM_DESTROY) destroyWindow(frame);
        return false;  // the default processing must not reach the dead window
    });
    // Of the messages and the user's close queued here, the first command alone reaches the
    // procedure, since it ends the window that the others are meant for.
    postMessage(frame, WM_COMMAND, 1);
    postMessage(frame, WM_CLOSE);
    postMessage(frame, WM_COMMAND, 2);
    userClose(frame);
    desktop.settle();
    EXPECT_EQ(trace.take(), "frame.command(1,0) frame.destroy");
    EXPECT_FALSE(isWindow(frame));
    EXPECT_TRUE(isWindow(other));
}

TEST_F(Messages, ProgramEndsWhenItsLastUnownedTopLevelWindowIsDestroyed) {
    Handle main = createFrame("main");
    Handle dialog = createFrame("dialog");
    Handle owned = createFrame("owned", dialog);
    // The client has main as its parent, not just as its owner, so it is destroyed along with
    // main. The owned frame above hangs on the desktop and merely names the dialog as owner.
    Handle client = createFrame("client", main, main);
    trace.watch(main, "main");

    desktop.close(owned);
    EXPECT_FALSE(desktop.quitPosted()) << "an owned window keeps nothing running";
    desktop.close(main);
    EXPECT_FALSE(isWindow(client));
    EXPECT_FALSE(desktop.quitPosted()) << "the dialog is still open";
    // The dialog is the last top-level window without an owner, so the quit is posted now and not
    // at either close before it.
    desktop.close(dialog);
    EXPECT_TRUE(desktop.quitPosted());
    EXPECT_EQ(trace.take(), "main.close main.destroy");
}

TEST_F(Messages, LastUnownedWindowEndsTheProgramEvenWithOwnedWindowsOpen) {
    Handle main = createFrame("main");
    Handle owned = createFrame("owned", main);
    desktop.close(main);
    EXPECT_TRUE(desktop.quitPosted());
    EXPECT_TRUE(isWindow(owned)) << "an owned window is not destroyed with its owner";
}

TEST_F(Messages, QuitIsTakenLikeAnyMessageAndEndsThePump) {
    Handle main = createFrame("main");
    Handle owned = createFrame("owned", main);
    trace.watch(owned, "owned");
    postMessage(main, WM_CLOSE);
    Message message;
    ASSERT_TRUE(peekMessage(message));
    // The message is taken and dispatched by hand to keep the quit in the queue: the default
    // processing of WM_CLOSE destroys main, the last unowned window, and that posts WM_QUIT.
    dispatchMessage(message);
    EXPECT_TRUE(quitPosted());
    // This command is queued behind WM_QUIT, and the peeks below get the two in that order.
    postMessage(owned, WM_COMMAND, 9);

    ASSERT_TRUE(peekMessage(message));
    EXPECT_EQ(describe(message), "quit");
    EXPECT_EQ(message.window, NullHandle);
    ASSERT_TRUE(peekMessage(message));
    EXPECT_EQ(describe(message), "command(9,0)");
    EXPECT_FALSE(peekMessage(message));

    // The quit posted earlier has been taken, so another one is needed: the new frame is unowned,
    // and its end leaves just the owned window and posts WM_QUIT again.
    destroyWindow(createFrame("again"));
    postMessage(owned, WM_COMMAND, 10);
    // WM_QUIT is not counted, hence 0, and the command behind it stays queued for the second pump,
    // which returns 1.
    EXPECT_EQ(pumpMessages(), 0u) << "the pump stops once it has taken WM_QUIT";
    EXPECT_EQ(trace.take(), "");
    EXPECT_EQ(pumpMessages(), 1u) << "what came behind WM_QUIT waits for the next pump";
    EXPECT_EQ(trace.take(), "owned.command(10,0)");
}

TEST_F(Messages, ClosingAWindowTwiceDestroysItOnce) {
    Handle frame = createFrame("frame");
    Handle other = createFrame("other");
    trace.watch(frame, "frame");
    userClose(frame);
    // Both closes are asked for before the desktop settles, so the second one meets a window that
    // the first has destroyed. The later desktop.close on the dead handle must add nothing either.
    userClose(frame);
    desktop.settle();
    desktop.close(frame);
    EXPECT_EQ(trace.take(), "frame.close frame.destroy");
    EXPECT_TRUE(isWindow(other));
}

TEST_F(Messages, ButtonClickPostsACommandToItsOwner) {
    Handle frame = loadDialog(ids::EntryFrame, DesktopHandle, NullHandle);
    trace.watch(frame, "frame");
    clickButton(childWithId(frame, ids::OkButton));
    // A disabled button and a control that is no button post nothing, so the single command in the
    // trace comes from the OK button and carries its id, 102.
    clickButton(childWithId(frame, ids::DisabledButton));
    clickButton(childWithId(frame, ids::EntryField));
    EXPECT_EQ(trace.take(), "") << "posted, not sent";
    desktop.settle();
    EXPECT_EQ(trace.take(), "frame.command(102,button)");
}

TEST_F(Messages, HeadlessDesktopShowsTheOpenWindowsAndEndsWithTheLastOne) {
    Handle main = createFrame("Main");
    Handle client = loadDialog(ids::ClientFrame, main, main);
    setClient(main, client);
    Handle dialog = loadDialog(ids::EntryFrame, DesktopHandle, NullHandle);
    // The dialog is listed although its template lacks WS_VISIBLE, while the client is left out
    // because its parent is main and not the desktop.
    EXPECT_EQ(desktop.windows(), (std::vector<Handle>{main, dialog}));
    EXPECT_EQ(desktop.findWindow("Entry Frame"), dialog);
    EXPECT_EQ(desktop.findWindow("Client"), NullHandle) << "a client is not a window of the desktop";
    EXPECT_EQ(desktop.findWindow("Nowhere"), NullHandle);
    Handle label = desktop.control(main, ids::ClientLabel);
    EXPECT_EQ(parentOf(label), client) << "found below the client";
    EXPECT_EQ(desktop.text(label), "inside");
    // The OK button exists, but in the other dialog; the search stays within main and what lies
    // below it.
    EXPECT_EQ(desktop.control(main, ids::OkButton), NullHandle);

    desktop.close(main);
    EXPECT_FALSE(desktop.isOpen(main));
    EXPECT_FALSE(desktop.isOpen(label));
    EXPECT_TRUE(desktop.isOpen(dialog));
    EXPECT_EQ(desktop.windows(), std::vector<Handle>{dialog});
    EXPECT_FALSE(desktop.quitPosted());
    desktop.close(dialog);
    EXPECT_TRUE(desktop.windows().empty());
    EXPECT_TRUE(desktop.quitPosted());
}

class CountingLoop : public EventLoop {
  public:
    // Returns at once without reading the queue, so a message left undelivered shows that the
    // model did not pump by itself.
    void run() override { ++runs; }
    int runs = 0;
};

TEST_F(Messages, InstalledEventLoopRunsInsteadOfThePump) {
    CountingLoop loop;
    setEventLoop(&loop);
    Handle frame = createFrame("frame");
    trace.watch(frame, "frame");
    postMessage(frame, WM_COMMAND, 1);
    runEventLoop();
    // The model holds a pointer to a local object, so it is cleared before the loop goes out of
    // scope.
    setEventLoop(nullptr);
    EXPECT_EQ(loop.runs, 1);
    EXPECT_EQ(trace.take(), "") << "the installed loop pumps, not the model";
}

TEST(EventLoop, WithoutADisplayPumpsOnTheRealClockUntilQuit) {
    resetWindowSystem();
    WindowSpec spec;
    spec.text = "real";
    Handle frame = createWindow(spec);
    int ticks = 0;
    setWindowProcedure(frame, [&ticks, frame](const Message& message) {
        // The second tick posts WM_CLOSE. The procedure returns false for it, so the default
        // processing destroys the frame, the last window, and the resulting WM_QUIT ends
        // runEventLoop.
        if (message.id == WM_TIMER && ++ticks == 2) postMessage(frame, WM_CLOSE);
        return false;
    });
    startTimer(frame, 1, 5);
    std::uint64_t start = pm::clock().milliseconds();
    runEventLoop();
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(isWindow(frame));
    EXPECT_TRUE(quitPosted());
    EXPECT_GE(pm::clock().milliseconds() - start, 10u) << "two periods of 5 ms on the real clock";
    resetWindowSystem();
}

TEST(EventLoop, WithoutADisplayReturnsWhenNothingCanArrive) {
    resetWindowSystem();
    WindowSpec spec;
    spec.text = "idle";
    Handle frame = createWindow(spec);
    // With no timer running and nothing queued, no message could ever end the wait, so the loop
    // has to return although the window is open and no quit was posted.
    runEventLoop();
    EXPECT_TRUE(isWindow(frame));
    EXPECT_FALSE(quitPosted());
    resetWindowSystem();
}

}  // namespace
