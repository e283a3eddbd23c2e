// Input focus and frame activation. Giving a window the focus makes its
// top-level frame the active window. The messages go out in the order in
// which the focus leaves and arrives: the control losing the focus tells its
// owner, the frame ceasing to be active gets WM_ACTIVATE 0, the frame becoming
// active WM_ACTIVATE 1, and last the control gaining the focus tells its owner.
#include <algorithm>

#include "platform/pm/decisions.h"
#include "platform/pm/model_state.h"

namespace pm {

using detail::findWindow;
using detail::model;
using detail::Window;

namespace {

Handle frameToActivate(Handle handle) {
    Handle topLevel = detail::topLevelAncestor(handle);
    Window* window = findWindow(topLevel);
    return window != nullptr && window->windowClass == WindowClass::Frame ? topLevel : NullHandle;
}

void rememberActivation(Handle frame) {
    auto& history = model().activationHistory;
    std::erase(history, frame);
    history.push_back(frame);
}

void notifyIfAlive(Handle handle, Change change) {
    if (findWindow(handle) != nullptr) detail::notifyChanged(handle, change);
}

// A control tells its owner that it gained or lost the focus.
void sendFocusNotification(Handle control, std::uint32_t notification) {
    Window* window = findWindow(control);
    if (window == nullptr || !detail::isControl(*window)) return;
    sendMessage(window->owner, WM_CONTROL, (window->id & 0xFFFFu) | (notification << 16), control);
}

std::vector<Handle> visibleTopLevelFrames() {
    std::vector<Handle> frames;
    for (Handle handle : topLevelWindows()) {
        Window* window = findWindow(handle);
        if (window->windowClass == WindowClass::Frame && window->visible && !window->beingDestroyed) {
            frames.push_back(handle);
        }
    }
    return frames;
}

}  // namespace

namespace detail {

void forgetFocusOf(Handle handle) {
    auto& state = model();
    if (state.focus == handle) {
        Handle frame = frameToActivate(handle);
        Window* window = findWindow(frame);
        state.focus = frame != handle && window != nullptr && !window->beingDestroyed ? frame : NullHandle;
    }
    if (state.active == handle) state.active = NullHandle;
    std::erase(state.activationHistory, handle);
}

void activateAfterActiveFrameDestroyed() {
    Handle next = decisions::nextActiveFrame(model().activationHistory, visibleTopLevelFrames());
    if (next != NullHandle) setFocus(next);
}

void forgetFocusAndActivation() {
    auto& state = model();
    state.focus = NullHandle;
    state.active = NullHandle;
    state.activationHistory.clear();
}

}  // namespace detail

void setFocus(Handle handle) {
    Window* target = findWindow(handle);
    if (target == nullptr || handle == DesktopHandle || target->beingDestroyed) return;
    auto& state = model();
    Handle oldFocus = state.focus;
    Handle oldActive = state.active;
    Handle frame = frameToActivate(handle);
    bool focusMoves = oldFocus != handle;
    bool activationMoves = frame != NullHandle && frame != oldActive;
    if (!focusMoves && !activationMoves) return;

    state.focus = handle;
    if (activationMoves) {
        state.active = frame;
        rememberActivation(frame);
    }
    if (focusMoves) {
        notifyIfAlive(oldFocus, Change::Focus);
        notifyIfAlive(handle, Change::Focus);
    }
    if (activationMoves) {
        notifyIfAlive(oldActive, Change::Activation);
        notifyIfAlive(frame, Change::Activation);
    }

    if (focusMoves) sendFocusNotification(oldFocus, NOTIFY_KILLFOCUS);
    if (activationMoves) {
        sendMessage(oldActive, WM_ACTIVATE, 0);
        if (state.active == frame) sendMessage(frame, WM_ACTIVATE, 1);
    }
    if (focusMoves && state.focus == handle) sendFocusNotification(handle, NOTIFY_SETFOCUS);
}

Handle focusWindow() { return model().focus; }
Handle activeWindow() { return model().active; }

}  // namespace pm
