// Window states that Qt has no call for and that the display asks of the
// window manager itself. Only the X11 window system has them; on any other
// platform the calls do nothing.
#pragma once

class QWidget;

namespace qtdisplay {

// Asks that the top-level window have no entry in the task bar or the pager
// (the states _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER). Call
// it before the window is mapped: Qt keeps the states a window has when it
// maps it.
void leaveOutOfWindowList(QWidget& window);

}  // namespace qtdisplay
