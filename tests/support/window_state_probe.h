// What the window-list probes share. A probe is a program with the display's
// start-up object on Qt's xcb platform: it shows a program's windows as the
// program shows them and, once the server has mapped a window, reads the
// window's _NET_WM_STATE over an X connection of its own and prints one line
// per window: a label, a colon and the state names. Any failure is one line
// on standard error and exit status 1.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/pm/window_system.h"
#include "platform/qt/display.h"

class QWidget;

namespace test_support {

[[noreturn]] void failProbe(const std::string& why);

// The probe's own connection to the server, so that what it reads is what the
// server holds, not what Qt remembers having sent.
class ServerView {
  public:
    ServerView();
    ~ServerView();
    ServerView(const ServerView&) = delete;
    ServerView& operator=(const ServerView&) = delete;

    std::uint8_t mapState(QWidget* window);
    // The names of the window's states, each followed by a space; a property
    // of another type or format is shown as such.
    std::string stateNames(QWidget* window);
    // What a window manager does to a window it withdraws. Done once the
    // server has the deletion, before the display shows the window again.
    void dropStates(QWidget* window);

    // Where the server has the window, from the screen's lower-left corner.
    struct Place {
        int left = 0, below = 0;
    };
    Place placeOf(QWidget* window);
    // Gives the screen that size, as xrandr does: the screen's output shows a
    // mode of that size (made for it when the server has none; the server
    // keeps it while this connection lasts).
    void resizeScreen(int width, int height);

  private:
    std::string atomName(xcb_atom_t atom);
    xcb_window_t root() const;

    xcb_connection_t* connection;
    xcb_atom_t stateAtom = XCB_ATOM_NONE;
};

// A probe's view of its program: the display that the start-up installed (the
// probe fails unless it is on xcb), the server as the probe reads it, and the
// top-level frames printed so far, the program's first window first.
class WindowStateProbe {
  public:
    WindowStateProbe();

    qtdisplay::Display& display() { return shown; }
    ServerView& server() { return view; }
    pm::Handle firstWindow() const { return frames.front(); }
    pm::Handle lastWindow() const { return frames.back(); }

    // Prints the states of the program's first window; its widget.
    QWidget* printFirstWindow(pm::Handle frame, const std::string& label);
    // Waits until a top-level frame not printed before is on screen (the
    // window that the user's last action opened) and prints its states.
    void printOpenedWindow(const std::string& label);
    // Waits until the server has mapped the window, then prints its states under the label.
    void printStatesOnceMapped(QWidget* window, const std::string& label);
    // Lets the display work until the condition holds, for at most five seconds.
    void waitUntil(const std::function<bool()>& condition, const std::string& what);
    // Closes the printed frames as the user would and runs the program's loop,
    // which ends as the programs end, when their last window has closed.
    void closeAllAndRun();

  private:
    qtdisplay::Display& shown;
    ServerView view;
    std::vector<pm::Handle> frames;
};

}  // namespace test_support
