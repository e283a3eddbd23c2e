// Timers of the model. A tick is not queued when it falls due: it is made
// when the queue is read and no posted message waits, so each timer has at
// most one tick pending and stopping a timer drops that tick with it.
#include <algorithm>

#include "platform/pm/decisions.h"
#include "platform/pm/model_state.h"

namespace pm {

using detail::model;
using detail::Timer;

namespace {

// Ticks faster than the clock can tell apart would never let the queue rest.
constexpr std::uint64_t ShortestPeriod = 1;

auto findTimer(Handle window, unsigned timerId) {
    auto& timers = model().timers;
    return std::find_if(timers.begin(), timers.end(), [window, timerId](const Timer& timer) {
        return timer.window == window && timer.id == timerId;
    });
}

// The earliest timer that is due at `now`; the one started first on a tie.
Timer* earliestDueTimer(std::uint64_t now) {
    Timer* earliest = nullptr;
    for (Timer& timer : model().timers) {
        if (timer.due <= now && (earliest == nullptr || timer.due < earliest->due)) earliest = &timer;
    }
    return earliest;
}

}  // namespace

namespace detail {

bool takeDueTimerTick(Message& message) {
    std::uint64_t now = clock().milliseconds();
    Timer* timer = earliestDueTimer(now);
    if (timer == nullptr) return false;
    message = Message{timer->window, WM_TIMER, timer->id, 0};
    timer->due = decisions::nextTickDue(timer->due, timer->period, now);
    notifyQueueChanged();
    return true;
}

void stopTimersOf(Handle window) {
    if (std::erase_if(model().timers, [window](const Timer& timer) { return timer.window == window; }) > 0) {
        notifyQueueChanged();
    }
}

void stopAllTimers() { model().timers.clear(); }

}  // namespace detail

bool startTimer(Handle window, unsigned timerId, unsigned milliseconds) {
    detail::Window* target = detail::findWindow(window);
    if (target == nullptr || target->beingDestroyed) return false;
    std::uint64_t period = std::max<std::uint64_t>(milliseconds, ShortestPeriod);
    std::uint64_t due = clock().milliseconds() + period;
    auto existing = findTimer(window, timerId);
    if (existing != model().timers.end()) {
        existing->period = period;
        existing->due = due;
    } else {
        model().timers.push_back(Timer{window, timerId, period, due});
    }
    detail::notifyQueueChanged();
    return true;
}

bool stopTimer(Handle window, unsigned timerId) {
    auto existing = findTimer(window, timerId);
    if (existing == model().timers.end()) return false;
    model().timers.erase(existing);
    detail::notifyQueueChanged();
    return true;
}

std::optional<std::uint64_t> nextTimerDue() {
    const auto& timers = model().timers;
    if (timers.empty()) return std::nullopt;
    auto earliest = std::min_element(timers.begin(), timers.end(), [](const Timer& left, const Timer& right) {
        return left.due < right.due;
    });
    return earliest->due;
}

}  // namespace pm
