// The model's queue and timers on the Qt event loop (see model_pump.h).
#include "platform/qt/model_pump.h"

#include <QApplication>
#include <algorithm>
#include <climits>
#include <cstdint>

namespace qtdisplay {

ModelPump::ModelPump() {
    tickTimer.setSingleShot(true);
    tickTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tickTimer, &QTimer::timeout, &context, [this] { pumpNow(); });
}

void ModelPump::schedule() {
    if (scheduled) return;
    scheduled = true;
    QMetaObject::invokeMethod(
        &context,
        [this] {
            scheduled = false;
            pumpNow();
        },
        Qt::QueuedConnection);
}

void ModelPump::pumpNow() {
    if (pumping) return;  // asked from inside a dispatch: the pump under way takes what waits
    pumping = true;
    pm::pumpMessages();
    pumping = false;
    armTickTimer();
    if (pm::quitPosted() && loopRunning) QCoreApplication::exit(0);
}

void ModelPump::armTickTimer() {
    std::optional<std::uint64_t> due = pm::nextTimerDue();
    if (!due) {
        tickTimer.stop();
        return;
    }
    std::uint64_t now = pm::clock().milliseconds();
    std::uint64_t wait = *due > now ? *due - now : 0;
    tickTimer.start(static_cast<int>(std::min<std::uint64_t>(wait, INT_MAX)));
}

void ModelPump::run() {
    if (pm::quitPosted()) return;
    loopRunning = true;
    schedule();
    QApplication::exec();
    loopRunning = false;
}

}  // namespace qtdisplay
