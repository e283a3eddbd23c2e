// Which of Qt's window-system platforms the programs start on, and the one
// line they say when it does not start, decided from the environment alone so
// that each case can be checked as a table. The display (display.cpp) gathers
// the facts and applies the choice, once, before the QApplication is made;
// nothing here reads the environment or touches Qt.
#pragma once

#include <string>

namespace qtdisplay {

// What the environment says about displays; an unset variable is empty.
struct DisplayEnvironment {
    std::string platform;        // QT_QPA_PLATFORM, with its arguments after ':'
    std::string xDisplay;        // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY
};

// True when the environment names a display or a platform.
bool namesADisplay(const DisplayEnvironment& environment);

// The platform to ask Qt for: the one QT_QPA_PLATFORM names; else X11 ("xcb")
// whenever DISPLAY is set, also beside WAYLAND_DISPLAY (XWayland on a Wayland
// desktop), since only there may a program place its windows and keep one out
// of the task bar; else Wayland ("wayland") when it is the only display;
// empty when there is none.
std::string chosenPlatform(const DisplayEnvironment& environment);

enum class WaylandPlugin { Installed, Missing };

// Why the chosen platform did not start, naming what could not be reached:
// the X display; the Wayland display, or Qt's Wayland plugin when it is not
// installed; or else the platform itself (without its arguments).
std::string platformFailure(const DisplayEnvironment& environment, WaylandPlugin waylandPlugin);

}  // namespace qtdisplay
