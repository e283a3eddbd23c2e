// The model's queue and timers run from the Qt event loop: a tick comes when
// the model's clock says it is due, on a clock of the test's own as on the
// real one, and the model's event loop is Qt's, ending on WM_QUIT.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "display_fixture.h"

namespace {

// A clock far from the real one that runs at the real pace and that the test can move forward.
class TestClock final : public pm::Clock {
  public:
    explicit TestClock(std::uint64_t startAt) : start(startAt) { sinceStart.start(); }
    std::uint64_t milliseconds() override {
        return start + skipped + static_cast<std::uint64_t>(sinceStart.elapsed());
    }
    std::time_t calendarTime() override { return 0; }
    void skip(std::uint64_t milliseconds) { skipped += milliseconds; }

  private:
    std::uint64_t start;
    std::uint64_t skipped = 0;
    QElapsedTimer sinceStart;
};

class QtLoop : public DisplayTest {
  protected:
    pm::Handle createFrame() {
        pm::WindowSpec spec;
        spec.text = "Timed";
        spec.frameFlags = pm::FCF_TITLEBAR;
        return pm::createWindow(spec);
    }

    // Runs a Qt event loop until the frame's first tick, or for at most two seconds;
    // the model's clock at the tick, or nothing.
    std::optional<std::uint64_t> waitForTick(pm::Handle frame) {
        QEventLoop loop;
        std::optional<std::uint64_t> tickedAt;
        pm::setWindowProcedure(frame, [&](const pm::Message& message) {
            if (message.id != pm::WM_TIMER) return false;
            tickedAt = pm::clock().milliseconds();
            loop.quit();
            return true;
        });
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        pm::setWindowProcedure(frame, nullptr);
        return tickedAt;
    }
};

TEST_F(QtLoop, TickOnTheModelsOwnClockArrivesWhenThatClockSaysItIsDue) {
    TestClock clock(pm::clock().milliseconds() + 1'000'000'000);
    pm::setClock(&clock);
    pm::Handle frame = createFrame();
    ASSERT_TRUE(pm::startTimer(frame, 1, 10000));
    std::uint64_t due = *pm::nextTimerDue();
    settle();

    // Ten seconds on that clock pass at once; the next change of the queue sets the wait anew.
    clock.skip(9950);
    pm::postMessage(frame, pm::WM_SYSCOMMAND);
    QElapsedTimer waited;
    waited.start();
    std::optional<std::uint64_t> tickedAt = waitForTick(frame);
    ASSERT_TRUE(tickedAt.has_value()) << "no tick within two seconds";
    EXPECT_GE(*tickedAt, due);
    EXPECT_LT(waited.elapsed(), 1000);
}

TEST_F(QtLoop, TickOnTheRealClockArrivesAfterItsPeriod) {
    pm::Handle frame = createFrame();
    QElapsedTimer waited;
    waited.start();
    ASSERT_TRUE(pm::startTimer(frame, 2, 40));
    std::optional<std::uint64_t> tickedAt = waitForTick(frame);
    ASSERT_TRUE(tickedAt.has_value()) << "no tick within two seconds";
    EXPECT_GE(waited.elapsed(), 39);
}

TEST_F(QtLoop, ModelsEventLoopIsQtsAndEndsWhenTheLastWindowHasGone) {
    pm::Handle frame = createFrame();
    pm::showWindow(frame, true);
    settle();
    trace.watch(frame, "frame");
    QTimer::singleShot(20, [frame] { pm::userClose(frame); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);

    pm::runEventLoop();
    EXPECT_TRUE(watchdog.isActive()) << "the loop ended by itself";
    EXPECT_EQ(trace.take(), "frame.close frame.destroy");
    EXPECT_TRUE(pm::quitPosted());

    // With WM_QUIT already posted, the loop returns at once.
    QElapsedTimer returned;
    returned.start();
    pm::runEventLoop();
    EXPECT_LT(returned.elapsed(), 1000);
    EXPECT_TRUE(watchdog.isActive());
}

}  // namespace
