// The few window-system calls that program code makes directly, beside the
// class library: the timers and the test whether a handle is still a window.
// Handles are those that IWindow::handle() gives; the anchor block is unused.
#pragma once

typedef unsigned long HWND, HAB, ULONG, BOOL;

constexpr ULONG WM_DESTROY = 0x0002;
constexpr ULONG WM_ACTIVATE = 0x000D;
constexpr ULONG WM_COMMAND = 0x0020;
constexpr ULONG WM_SYSCOMMAND = 0x0021;
constexpr ULONG WM_TIMER = 0x0024;
constexpr ULONG WM_CLOSE = 0x0029;
constexpr ULONG WM_QUIT = 0x002A;
constexpr ULONG WM_CONTROL = 0x0030;
constexpr ULONG WM_INITMENU = 0x0033;

// Starts (or restarts, with the new period) the timer on the window; the first
// tick comes one period later. Non-zero when started, 0 for a dead window.
ULONG WinStartTimer(HAB anchorBlock, HWND window, ULONG timerId, ULONG milliseconds);
// Stops the timer and drops its pending tick; non-zero when one was running.
BOOL WinStopTimer(HAB anchorBlock, HWND window, ULONG timerId);
// Non-zero while the handle is a live window.
BOOL WinIsWindow(HAB anchorBlock, HWND window);
