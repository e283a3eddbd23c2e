// Timers on the headless desktop's virtual clock, and on a clock the test
// moves by hand where a loop that falls behind has to be shown.
#include <gtest/gtest.h>

#include "tests/support/message_trace.h"
#include "platform/pm/window_system.h"
#include "platform/testing/headless_desktop.h"

namespace {

using namespace pm;

// Checks when timer messages fall due, in what order they come and what ends them. The Timers
// tests move the desktop's virtual clock with advance, which delivers the ticks on the way, and
// compare the trace. The tests on the manual clock set the time in one jump and then read the
// queue themselves, which shows what a late reader gets. In the traces, the number behind the @ is
// the time of the tick.
Handle createFrame(const std::string& title) {
    WindowSpec spec;
    spec.text = title;
    spec.style = WS_VISIBLE;
    return createWindow(spec);
}

class Timers : public ::testing::Test {
  protected:
    headless::Desktop desktop;
    MessageTrace trace;
};

TEST_F(Timers, FirstTickComesOnePeriodAfterTheStart) {
    Handle frame = createFrame("frame");
    trace.watch(frame, "frame");
    EXPECT_TRUE(startTimer(frame, 100, 5000));
    EXPECT_EQ(nextTimerDue(), 5000u);
    desktop.advance(4999);
    EXPECT_EQ(trace.take(), "");
    desktop.advance(1);
    EXPECT_EQ(trace.take(), "frame.timer(100)@5000");
    // The clock goes from 5000 to 15000 in one call, yet both ticks carry their own due times.
    desktop.advance(10000);
    EXPECT_EQ(trace.take(), "frame.timer(100)@10000 frame.timer(100)@15000");
}

TEST_F(Timers, TicksOfSeveralTimersComeInTimeOrder) {
    Handle first = createFrame("first");
    Handle second = createFrame("second");
    trace.watch(first, "first");
    trace.watch(second, "second");
    startTimer(first, 1, 3000);
    startTimer(second, 2, 1000);
    // At 2000 the second window's timer comes first because it was started before this one. At
    // 3000 the timer of 3000 ms, started first of all, leads.
    startTimer(first, 3, 2000);
    desktop.advance(3000);
    EXPECT_EQ(trace.take(),
              "second.timer(2)@1000 second.timer(2)@2000 first.timer(3)@2000 first.timer(1)@3000 "
              "second.timer(2)@3000")
        << "ticks due at the same time come in the order the timers were started";
}

TEST_F(Timers, RestartResetsThePeriod) {
    Handle frame = createFrame("frame");
    trace.watch(frame, "frame");
    startTimer(frame, 100, 1000);
    desktop.advance(600);
    startTimer(frame, 100, 1000);
    desktop.advance(999);
    EXPECT_EQ(trace.take(), "") << "the restart at 600 moved the tick to 1600";
    desktop.advance(1);
    EXPECT_EQ(trace.take(), "frame.timer(100)@1600");
    // Started again at 1600 with the same id, the timer is replaced and not doubled: 1600 + 300 =
    // 1900, then 2200.
    startTimer(frame, 100, 300);
    desktop.advance(600);
    EXPECT_EQ(trace.take(), "frame.timer(100)@1900 frame.timer(100)@2200") << "one timer, the new period";
}

TEST_F(Timers, NoTickAfterStopOrDestruction) {
    Handle stopped = createFrame("stopped");
    Handle destroyed = createFrame("destroyed");
    Handle kept = createFrame("kept");
    trace.watch(stopped, "stopped");
    trace.watch(kept, "kept");
    startTimer(stopped, 1, 1000);
    startTimer(destroyed, 1, 1000);
    startTimer(kept, 1, 1500);
    desktop.advance(1000);
    // Throws away the ticks up to 1000, so that the final trace holds what comes after the stop
    // and the destruction.
    trace.take();
    EXPECT_TRUE(stopTimer(stopped, 1));
    EXPECT_FALSE(stopTimer(stopped, 1));
    destroyWindow(destroyed);
    // The clock ends at 4000, so the kept timer ticks at 1500 and 3000 and its next tick, at 4500,
    // is still to come.
    desktop.advance(3000);
    EXPECT_EQ(trace.take(), "kept.timer(1)@1500 kept.timer(1)@3000");
    EXPECT_FALSE(startTimer(destroyed, 1, 1000));
}

TEST_F(Timers, StopInsideATickEndsTheTimer) {
    Handle frame = createFrame("frame");
    setWindowProcedure(frame, [this, frame](const Message& message) {
        trace.add(describe(message));
        // Without the stop, the 100 ms timer would tick ten times in the 1000 ms below.
        stopTimer(frame, 1);
        return true;
    });
    startTimer(frame, 1, 100);
    desktop.advance(1000);
    EXPECT_EQ(trace.take(), "timer(1)@100");
}

// A clock the test sets by hand, so that ticks can fall due while nothing reads the queue.
class ManualClock : public Clock {
  public:
    std::uint64_t milliseconds() override { return now; }
    std::time_t calendarTime() override { return 0; }
    std::uint64_t now = 0;
};

class TimersOnAManualClock : public Timers {
  protected:
    // The desktop is already constructed when SetUp runs, so the manual clock replaces the virtual
    // one.
    void SetUp() override { setClock(&manual); }
    // The manual clock is a member and is destroyed before the base class's desktop, so the model
    // must let go of it here.
    void TearDown() override { setClock(nullptr); }
    ManualClock manual;

    // Takes messages without dispatching them until the queue is empty. The clock stands still
    // meanwhile, so a timer that has ticked is next due in the future and the loop ends.
    std::string readQueue() {
        std::string taken;
        Message message;
        while (peekMessage(message)) taken += (taken.empty() ? "" : " ") + describe(message);
        return taken;
    }
};

TEST_F(TimersOnAManualClock, LateLoopGetsOneTickNotABurst) {
    Handle frame = createFrame("frame");
    startTimer(frame, 7, 1000);
    // Ticks at 1000, 2000, 3000, 4000 and 5000 were missed. They shrink to one, and since the next
    // due time would also lie in the past, the timer starts afresh: 5500 + 1000 = 6500.
    manual.now = 5500;
    EXPECT_EQ(readQueue(), "timer(7)@5500") << "one tick pending at most, though five periods passed";
    EXPECT_EQ(nextTimerDue(), 6500u) << "the next one period from now";
}

TEST_F(TimersOnAManualClock, SlightlyLateTickKeepsTheRhythm) {
    Handle frame = createFrame("frame");
    startTimer(frame, 7, 1000);
    // Late by 200 ms, less than a period, so the next tick is reckoned from the due time 1000 and
    // not from 1200.
    manual.now = 1200;
    EXPECT_EQ(readQueue(), "timer(7)@1200");
    EXPECT_EQ(nextTimerDue(), 2000u) << "one period after the previous due time";
}

TEST_F(TimersOnAManualClock, TickWaitsBehindPostedMessages) {
    Handle frame = createFrame("frame");
    startTimer(frame, 7, 1000);
    // The tick is already due before the commands are posted, yet it is read last.
    manual.now = 1000;
    postMessage(frame, WM_COMMAND, 1);
    postMessage(frame, WM_COMMAND, 2);
    EXPECT_EQ(readQueue(), "command(1,0) command(2,0) timer(7)@1000");
}

TEST_F(TimersOnAManualClock, StopDropsThePendingTick) {
    Handle frame = createFrame("frame");
    startTimer(frame, 7, 1000);
    startTimer(frame, 8, 1000);
    manual.now = 3000;
    stopTimer(frame, 7);
    EXPECT_EQ(readQueue(), "timer(8)@3000");
    // The remaining timer was due at 1000 and read at 3000, more than a period late, so its next
    // tick is 3000 + 1000 = 4000.
    EXPECT_EQ(nextTimerDue(), 4000u);
    stopTimer(frame, 8);
    EXPECT_EQ(nextTimerDue(), std::nullopt);
}

TEST_F(Timers, VirtualCalendarTimeIsSettableAndMovesWithTheClock) {
    EXPECT_EQ(pm::clock().milliseconds(), 0u);
    EXPECT_EQ(pm::clock().calendarTime(), 0);
    desktop.advance(1500);
    desktop.setCalendarTime(946684799);
    EXPECT_EQ(desktop.now(), 1500u);
    EXPECT_EQ(pm::clock().calendarTime(), 946684799);
    // The clock now stands at 2499, which is 999 ms after the calendar was set. Seconds are
    // counted from that moment, so the calendar moves on at 2500 and not at 2000.
    desktop.advance(999);
    EXPECT_EQ(pm::clock().calendarTime(), 946684799);
    desktop.advance(1);
    EXPECT_EQ(pm::clock().calendarTime(), 946684800);
    desktop.advance(60000);
    EXPECT_EQ(pm::clock().calendarTime(), 946684860);
    EXPECT_EQ(pm::clock().milliseconds(), 62500u);
}

TEST(Clock, RealClockIsTheDefaultAndComesBackAfterTheDesktop) {
    { headless::Desktop desktop; }
    // The desktop above has come and gone, so the clock must be the real one again. Two readings
    // of the system time enclose the model's.
    std::time_t before = std::time(nullptr);
    std::time_t calendar = pm::clock().calendarTime();
    EXPECT_GE(calendar, before);
    EXPECT_LE(calendar, std::time(nullptr));
    std::uint64_t first = pm::clock().milliseconds();
    EXPECT_GE(pm::clock().milliseconds(), first);
}

}  // namespace
