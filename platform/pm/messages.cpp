// The message queue of the model: posting, sending, default processing,
// reading the queue (where timer ticks are made), pumping and the event loop.
#include <chrono>
#include <thread>

#include "platform/pm/decisions.h"
#include "platform/pm/model_state.h"

namespace pm {

using detail::findWindow;
using detail::model;

namespace detail {
bool takeDueTimerTick(Message& message);  // timers.cpp
}

namespace {

// Offers the message to the window's procedure, then, when it is left
// unhandled and the window still lives, to the default processing.
bool deliver(const Message& message) {
    detail::Window* window = findWindow(message.window);
    if (window == nullptr) return false;
    // A copy: the procedure may replace itself or destroy its window while it runs.
    WindowProcedure procedure = window->procedure;
    bool handled = procedure && procedure(message);
    if (!handled && findWindow(message.window) != nullptr) defaultProcessing(message);
    return handled;
}

void sleepUntil(std::uint64_t due) {
    std::uint64_t now = clock().milliseconds();
    if (due > now) std::this_thread::sleep_for(std::chrono::milliseconds(due - now));
}

// Pumps until WM_QUIT is taken; returns when it is, or when nothing could ever
// arrive (no message waits and no timer runs).
void pumpUntilQuit() {
    for (;;) {
        Message message;
        while (peekMessage(message)) {
            if (message.id == WM_QUIT) return;
            dispatchMessage(message);
        }
        std::optional<std::uint64_t> due = nextTimerDue();
        if (!due) return;
        sleepUntil(*due);
    }
}

}  // namespace

void setWindowProcedure(Handle handle, WindowProcedure procedure) {
    detail::Window* window = findWindow(handle);
    if (window != nullptr) window->procedure = std::move(procedure);
}

void postMessage(Handle handle, std::uint32_t id, std::uint32_t param1, std::uint32_t param2) {
    if (findWindow(handle) == nullptr) return;
    if (id == WM_QUIT) model().quitPosted = true;
    model().queue.push_back(Message{handle, id, param1, param2});
    detail::notifyQueueChanged();
}

bool sendMessage(Handle handle, std::uint32_t id, std::uint32_t param1, std::uint32_t param2) {
    return deliver(Message{handle, id, param1, param2});
}

void defaultProcessing(const Message& message) {
    detail::Window* window = findWindow(message.window);
    if (window == nullptr) return;
    switch (decisions::defaultAction(window->windowClass, message.id)) {
        case decisions::DefaultAction::DestroyWindow:
            destroyWindow(message.window);
            break;
        case decisions::DefaultAction::Nothing:
            break;
    }
}

bool peekMessage(Message& message) {
    auto& queue = model().queue;
    if (!queue.empty()) {
        message = queue.front();
        queue.pop_front();
        return true;
    }
    return detail::takeDueTimerTick(message);
}

void dispatchMessage(const Message& message) { deliver(message); }

std::size_t pumpMessages() {
    std::size_t dispatched = 0;
    Message message;
    while (peekMessage(message)) {
        if (message.id == WM_QUIT) break;
        dispatchMessage(message);
        ++dispatched;
    }
    return dispatched;
}

bool quitPosted() { return model().quitPosted; }

void setEventLoop(EventLoop* loop) { model().eventLoop = loop; }

void runEventLoop() {
    if (EventLoop* loop = model().eventLoop) {
        loop->run();
        return;
    }
    pumpUntilQuit();
}

}  // namespace pm
