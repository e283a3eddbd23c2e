// TimerHandler's operations, over the direct window-system timer calls.
#include "shared/timer_handler.h"

#include <cstdint>

#include "platform/classlib/os2win.h"

TimerHandler::~TimerHandler() = default;

IBase::Boolean TimerHandler::start(IWindow* window, unsigned long milliseconds) {
    if (window == nullptr) {
        return false;
    }
    // A zero result means the timer was refused. Starting the same id again on the same window
    // resets its period instead of adding a second timer.
    return WinStartTimer(0, window->handle(), timerId, milliseconds) != 0;
}

IHandler& TimerHandler::stopHandlingEventsFor(IWindow* window) {
    // The check comes first because a destroyed window has no timer left to stop. The detaching
    // below runs in either case.
    if (window != nullptr && window->isValid()) {
        WinStopTimer(0, window->handle(), timerId);
    }
    return IHandler::stopHandlingEventsFor(window);
}

IBase::Boolean TimerHandler::dispatch(IEvent& event) {
    if (event.eventId() != WM_TIMER) {
        return false;
    }
    // The window system's first parameter is a 32-bit value.
    if (static_cast<std::uint32_t>(event.parameter1().asUnsignedLong()) != timerId) {
        // Timers with other ids remain available to the handlers further down the list.
        return false;
    }
    return tick(event);
}

IBase::Boolean TimerHandler::tick(IEvent&) { return false; }
