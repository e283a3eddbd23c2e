// The direct window-system calls of program code, over the model's timers.
#include "platform/classlib/os2win.h"

#include <algorithm>
#include <limits>

#include "platform/classlib/window_registry.h"

// Offers the timer calls and the window test to program code by passing them to pm, fitting the
// ULONG arguments to its narrower types. The assertion stops the build if a message number here
// differs from the one in pm.
static_assert(WM_DESTROY == pm::WM_DESTROY && WM_ACTIVATE == pm::WM_ACTIVATE &&
              WM_COMMAND == pm::WM_COMMAND && WM_SYSCOMMAND == pm::WM_SYSCOMMAND &&
              WM_TIMER == pm::WM_TIMER && WM_CLOSE == pm::WM_CLOSE && WM_QUIT == pm::WM_QUIT &&
              WM_CONTROL == pm::WM_CONTROL && WM_INITMENU == pm::WM_INITMENU);

namespace {

// A larger id is refused, not cut: with a 64-bit ULONG, 0x100000005 would otherwise become timer
// 5.
bool fitsTimerId(ULONG timerId) { return timerId <= std::numeric_limits<unsigned>::max(); }

// A period that is too long is capped at the largest unsigned value, where a plain cast would turn
// 0x100000001 into 1 millisecond.
unsigned period(ULONG milliseconds) {
    return static_cast<unsigned>(std::min<ULONG>(milliseconds, std::numeric_limits<unsigned>::max()));
}

}  // namespace

ULONG WinStartTimer(HAB, HWND window, ULONG timerId, ULONG milliseconds) {
    if (!fitsTimerId(timerId)) return 0;
    return pm::startTimer(classlib::toHandle(window), static_cast<unsigned>(timerId), period(milliseconds))
               ? 1
               : 0;
}

BOOL WinStopTimer(HAB, HWND window, ULONG timerId) {
    if (!fitsTimerId(timerId)) return 0;
    return pm::stopTimer(classlib::toHandle(window), static_cast<unsigned>(timerId)) ? 1 : 0;
}

BOOL WinIsWindow(HAB, HWND window) { return pm::isWindow(classlib::toHandle(window)) ? 1 : 0; }
