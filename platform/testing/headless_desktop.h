// The headless desktop: what a person does at the screen, as calls, on the
// real window-system model with a virtual clock. It only injects what a display
// would inject and reads what a display would show; it implements no behaviour
// of its own. One Desktop at a time; it resets the model when made and when gone.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "platform/pm/window_system.h"

namespace headless {

class Desktop {
public:
    Desktop();   // resets the model; virtual clock at 0 ms, calendar time 0
    ~Desktop();  // resets the model and restores the real clock
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Time. advance() lets time pass: every posted message and every timer tick
    // that falls due is dispatched, in time order; the calendar time moves along.
    void setCalendarTime(std::time_t time);
    void advance(std::uint64_t milliseconds);
    void settle();  // dispatches what waits now; no time passes
    std::uint64_t now() const;

    // What the screen shows.
    std::vector<pm::Handle> windows() const;                 // open top-level windows, creation order
    pm::Handle findWindow(const std::string& title) const;   // NullHandle if none is open
    pm::Handle control(pm::Handle window, unsigned id) const;  // any descendant with that id
    std::string text(pm::Handle window) const;
    bool isOpen(pm::Handle window) const;
    bool quitPosted() const;

    // Input; each settles afterwards.
    void press(pm::Handle window, unsigned buttonId);
    // Opens the pull-downs on the item's path (WM_INITMENU for each), then
    // chooses it; false, and nothing chosen, for a greyed or unknown item.
    bool chooseMenuItem(pm::Handle frame, unsigned itemId);
    // The same by the labels of its path, without the '~' marks: {"File", "Logon"}.
    bool chooseMenuItem(pm::Handle frame, const std::vector<std::string>& labels);
    void openPullDown(pm::Handle frame, unsigned pullDownId);
    std::size_t type(pm::Handle control, const std::string& text);  // focuses it first
    void setCursor(pm::Handle control, std::size_t position);
    void close(pm::Handle frame);     // the system menu's Close
    void activate(pm::Handle frame);  // clicking the window
    void focus(pm::Handle control);
};

}  // namespace headless
