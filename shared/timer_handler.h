// TimerHandler: gives a window a periodic tick. It starts timer 100 on one
// window, picks that timer's WM_TIMER events out of the events offered to the
// window's handlers and turns each into a call of the virtual tick(), which a
// window that refreshes itself overrides. It holds neither the window nor the
// period; a window runs at most one such timer.
#pragma once

#include "platform/classlib/ievent.h"
#include "platform/classlib/ihandler.h"
#include "platform/classlib/iwindow.h"

class TimerHandler : public IHandler {
  public:
    TimerHandler() {}
    // Does not stop the timer: it runs until the window is destroyed.
    ~TimerHandler() override;

    // Starts (or restarts) timer 100 on the window with the period; true when
    // started, false for a null window or a refused timer. Does not attach the
    // handler.
    Boolean start(IWindow* window, unsigned long milliseconds);
    // Stops timer 100 when the window still exists, then detaches as
    // IHandler::stopHandlingEventsFor does (which rejects a null window).
    IHandler& stopHandlingEventsFor(IWindow* window) override;
    // A tick of timer 100 goes to tick(); every other event is left unhandled.
    Boolean dispatch(IEvent& event) override;
    // Called once for each tick; true ends the event there. The base returns false.
    virtual Boolean tick(IEvent& event);

    static constexpr unsigned long timerId = 100;
};
