// TimerHandler on the real window-system model with the headless desktop's
// virtual clock: which events become ticks, the period, restarts, and what
// happens once the window or the handler is gone.
#include <gtest/gtest.h>

#include <string>

#include "classlib_fixture.h"
#include "platform/classlib/iexcept.h"
#include "platform/classlib/iframe.h"
#include "shared/timer_handler.h"
#include "test_resources.h"

using namespace classlibtest;
using namespace testresources;

namespace {

// Records the virtual time of each tick and reports it handled.
class Ticker : public TimerHandler {
  public:
    // Both arguments are kept as references, so the trace and the desktop must outlive the ticker.
    Ticker(std::string& traceOut, headless::Desktop& clock) : trace(traceOut), desktop(clock) {}
    Boolean tick(IEvent&) override {
        // The trailing space separates entries, so two ticks read "tick@5000 tick@10000 " and the
        // expected strings must end with a space too.
        trace += "tick@" + std::to_string(desktop.now()) + " ";
        return true;
    }

  private:
    std::string& trace;
    headless::Desktop& desktop;
};

// Derives without overriding tick.
class PlainTimer : public TimerHandler {};

class TimerHandlerTest : public ClasslibTest {
  protected:
    IFrameWindow window{IResourceId(FormTemplate)};
    // Both recorders write to the trace the ticker uses, so one string shows the order of handled
    // and unhandled events: "R:T7 " is timer 7, "R:C100 " is command 100.
    Recorder timerEvents{trace, "R", WM_TIMER};
    Recorder commandEvents{trace, "R", WM_COMMAND};

    // Records what the timer handler leaves unhandled.
    void recordBehind() {
        // Tests that need the recorders call this before attaching their timer handler, which
        // leaves the recorders behind it. An event the handler reports as handled then adds no "R"
        // entry.
        timerEvents.handleEventsFor(&window);
        commandEvents.handleEventsFor(&window);
    }
};

}  // namespace

TEST_F(TimerHandlerTest, FirstTickComesOnePeriodAfterStart) {
    Ticker ticker(trace, desktop);
    ticker.handleEventsFor(&window);
    ASSERT_TRUE(ticker.start(&window, 5000));

    // Stopping at 4999 and adding one millisecond pins the first tick to the end of the period,
    // neither at the start nor early.
    desktop.advance(4999);
    EXPECT_EQ(trace, "");
    desktop.advance(1);
    EXPECT_EQ(trace, "tick@5000 ");
    desktop.advance(5000);
    EXPECT_EQ(trace, "tick@5000 tick@10000 ");
}

TEST_F(TimerHandlerTest, NoTickAfterTheWindowIsDestroyed) {
    Ticker ticker(trace, desktop);
    ticker.handleEventsFor(&window);
    ticker.start(&window, 5000);
    desktop.advance(5000);

    desktop.close(window.handle());
    // This would be time enough for four more ticks, at 10000, 15000, 20000 and 25000, if the
    // timer had outlived the window.
    desktop.advance(20000);

    EXPECT_EQ(trace, "tick@5000 ");
    EXPECT_FALSE(pm::nextTimerDue().has_value());
}

TEST_F(TimerHandlerTest, OnlyTicksOfTimer100AreTicks) {
    recordBehind();
    Ticker ticker(trace, desktop);
    ticker.handleEventsFor(&window);
    ASSERT_NE(WinStartTimer(0, window.handle(), 7, 1000), 0u);

    desktop.advance(1000);
    // The command carries the same number as the handler's timer, which shows that the kind of
    // event is checked and not just its id.
    window.sendEvent(WM_COMMAND, 100);
    EXPECT_EQ(trace, "R:T7 R:C100 ");

    // The timer id is the parameter's 32-bit value.
    IEvent wideTimerEvent(&window, WM_TIMER, IEventParameter1(0x100000064UL), IEventParameter2(0));
    // The low 32 bits of 0x100000064 are 0x64, which is 100, so the event counts as a tick. It is
    // dispatched directly, and the true result is the one tick returned.
    EXPECT_TRUE(ticker.dispatch(wideTimerEvent));
}

TEST_F(TimerHandlerTest, TickNotOverriddenLeavesTheEventUnhandled) {
    recordBehind();
    PlainTimer timer;
    timer.handleEventsFor(&window);
    ASSERT_TRUE(timer.start(&window, 1000));

    desktop.advance(2000);

    EXPECT_EQ(trace, "R:T100 R:T100 ");
}

TEST_F(TimerHandlerTest, StartingTwiceRestartsTheOneTimer) {
    Ticker ticker(trace, desktop);
    ticker.handleEventsFor(&window);
    ticker.start(&window, 1000);
    // Half a period passes before the second start. The restarted timer counts from 500 and ticks
    // at 1500 and 2500; a surviving first timer would have added a tick at 1000.
    desktop.advance(500);
    ASSERT_TRUE(ticker.start(&window, 1000));

    desktop.advance(2000);

    EXPECT_EQ(trace, "tick@1500 tick@2500 ");
}

TEST_F(TimerHandlerTest, StartRefusesANullOrDeadWindow) {
    PlainTimer timer;
    // A null window makes start return false, while stopHandlingEventsFor throws for it.
    EXPECT_FALSE(timer.start(nullptr, 1000));
    EXPECT_FALSE(pm::nextTimerDue().has_value());

    // Closing ends the system window only. The IFrameWindow object is still there, so the pointer
    // passed next is valid but its window is dead.
    desktop.close(window.handle());
    EXPECT_FALSE(timer.start(&window, 1000));
    EXPECT_FALSE(pm::nextTimerDue().has_value());
}

TEST_F(TimerHandlerTest, StopHandlingEventsForStopsTheTimerAndDetaches) {
    recordBehind();
    Ticker ticker(trace, desktop);
    ticker.handleEventsFor(&window);
    ticker.start(&window, 1000);

    ticker.stopHandlingEventsFor(&window);
    desktop.advance(3000);
    EXPECT_EQ(trace, "");
    // An empty trace alone could come from detaching, so this also checks that no timer is left
    // running.
    EXPECT_FALSE(pm::nextTimerDue().has_value());

    // Detached: a timer 100 started by someone else no longer reaches it.
    WinStartTimer(0, window.handle(), TimerHandler::timerId, 1000);
    desktop.advance(1000);
    EXPECT_EQ(trace, "R:T100 ");
}

TEST_F(TimerHandlerTest, StopHandlingEventsForADestroyedWindowOnlyDetaches) {
    Ticker ticker(trace, desktop);
    ticker.handleEventsFor(&window);
    ticker.start(&window, 1000);
    desktop.close(window.handle());

    // The window's timer went with the window, so the call has only the handler to detach and must
    // not fail over the missing timer.
    EXPECT_NO_THROW(ticker.stopHandlingEventsFor(&window));
    desktop.advance(3000);
    EXPECT_EQ(trace, "");
}

TEST_F(TimerHandlerTest, StopHandlingEventsForNullIsRejected) {
    PlainTimer timer;
    EXPECT_THROW(timer.stopHandlingEventsFor(nullptr), IInvalidParameter);
}

TEST_F(TimerHandlerTest, DestroyingTheHandlerDoesNotStopTheTimer) {
    recordBehind();
    {
        // The inner scope destroys the ticker while its timer runs. The next timer event finds no
        // ticker and falls through to the recorder as "R:T100 ".
        Ticker ticker(trace, desktop);
        ticker.handleEventsFor(&window);
        ticker.start(&window, 1000);
    }

    desktop.advance(1000);

    EXPECT_EQ(trace, "R:T100 ");
}
