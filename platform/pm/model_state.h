// The model's state and the helpers its parts share. Internal to platform/pm.
//
// All state lives in one object reached through model(), created on first use
// and never destroyed, so that a display can install itself from a static
// initialiser and the model stays usable until the process ends.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/pm/window_system.h"

namespace pm::detail {

struct Window {
    Handle handle = NullHandle;
    WindowClass windowClass = WindowClass::Frame;
    Handle parent = NullHandle;
    Handle owner = NullHandle;
    unsigned id = 0;
    std::string text;
    std::uint32_t style = 0;
    std::uint32_t frameFlags = 0;
    Rect rect;
    std::string font;
    std::optional<Rgb> foreground;
    std::optional<Rgb> background;
    bool visible = false;
    std::vector<Handle> children;  // creation order
    unsigned textLimit = 0;        // entry fields
    std::size_t cursor = 0;
    Handle client = NullHandle;  // frames
    std::vector<MenuItem> menu;  // frames
    WindowProcedure procedure;
    bool beingDestroyed = false;
};

struct Timer {
    Handle window = NullHandle;
    unsigned id = 0;
    std::uint64_t period = 0;
    std::uint64_t due = 0;
};

struct ModelState {
    ModelState();

    std::map<Handle, Window> windows;  // the desktop included
    Handle nextHandle = DesktopHandle + 1;
    std::deque<Message> queue;
    std::vector<Timer> timers;  // start order
    bool quitPosted = false;
    FontMetrics fontMetrics;
    FrameMetrics frameMetrics;
    Size desktopSize{1920, 1080};
    Clock* clock = nullptr;  // nullptr: the real clock
    std::vector<Observer*> observers;
    EventLoop* eventLoop = nullptr;
    Handle focus = NullHandle;
    Handle active = NullHandle;
    std::vector<Handle> activationHistory;  // least to most recently active
};

ModelState& model();

// The live window with that handle, or nullptr. The pointer stays valid until
// that window is destroyed; look it up again after anything that may destroy
// windows (sending a message, telling observers).
Window* findWindow(Handle handle);
bool isControl(const Window& window);
Handle topLevelAncestor(Handle handle);

void notifyCreated(Handle handle);
void notifyDestroyed(Handle handle);
void notifyChanged(Handle handle, Change change);
void notifyQueueChanged();

// Parts of the window life cycle kept with the timers and the focus.
void stopTimersOf(Handle window);
void stopAllTimers();
void forgetFocusOf(Handle window);         // the window is about to die
void activateAfterActiveFrameDestroyed();  // the active frame has died
void forgetFocusAndActivation();

}  // namespace pm::detail
