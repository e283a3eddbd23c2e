// The class library's bookkeeping of windows: wrappers and handler lists per
// handle, and the window procedure that turns the window system's messages
// into events for the handlers.
#include "platform/classlib/window_registry.h"

#include <algorithm>
#include <limits>

#include "platform/classlib/ievent.h"
#include "platform/classlib/ihandler.h"
#include "platform/classlib/iwindow.h"

namespace classlib {

WindowRegistry& WindowRegistry::instance() {
    // Never destroyed: handler and window objects with static storage may
    // still detach from it while the program ends.
    static WindowRegistry* registry = new WindowRegistry();
    return *registry;
}

WindowRegistry::WindowRegistry() { pm::addObserver(this); }

void WindowRegistry::addWrapper(pm::Handle handle, IWindow* wrapper) {
    if (!pm::isWindow(handle)) return;
    auto [entry, isNew] = records.try_emplace(handle);
    entry->second.wrappers.push_back(wrapper);
    if (isNew) {
        pm::setWindowProcedure(
            handle, [this, handle](const pm::Message& message) { return deliver(handle, message); });
    }
}

void WindowRegistry::removeWrapper(pm::Handle handle, IWindow* wrapper) {
    auto entry = records.find(handle);
    if (entry != records.end()) std::erase(entry->second.wrappers, wrapper);
}

IWindow* WindowRegistry::wrapperOf(pm::Handle handle) const {
    auto entry = records.find(handle);
    if (entry == records.end() || entry->second.wrappers.empty()) return nullptr;
    return entry->second.wrappers.front();
}

bool WindowRegistry::attach(pm::Handle handle, IHandler* handler) {
    auto entry = records.find(handle);
    if (entry == records.end()) return false;
    std::vector<IHandler*>& handlers = entry->second.handlers;
    std::erase(handlers, handler);
    handlers.insert(handlers.begin(), handler);
    return true;
}

void WindowRegistry::detach(pm::Handle handle, IHandler* handler) {
    auto entry = records.find(handle);
    if (entry != records.end()) std::erase(entry->second.handlers, handler);
}

bool WindowRegistry::isAttached(pm::Handle handle, const IHandler* handler) const {
    auto entry = records.find(handle);
    if (entry == records.end()) return false;
    const std::vector<IHandler*>& handlers = entry->second.handlers;
    return std::find(handlers.begin(), handlers.end(), handler) != handlers.end();
}

bool WindowRegistry::offer(pm::Handle handle, IEvent& event) {
    auto entry = records.find(handle);
    if (entry == records.end()) return false;
    // A copy: handlers may attach, detach or destroy the window while they run.
    // A detached handler is no longer in the list, and a destroyed window's
    // list is gone with its record, so neither is asked.
    std::vector<IHandler*> handlers = entry->second.handlers;
    for (IHandler* handler : handlers) {
        if (!isAttached(handle, handler) || !handler->isEnabled()) continue;
        if (handler->dispatch(event)) return true;
    }
    return false;
}

bool WindowRegistry::deliver(pm::Handle handle, const pm::Message& message) {
    IWindow* window = wrapperOf(handle);
    if (window == nullptr) return false;
    IEvent event(window, message.id, message.param1, message.param2);
    return offer(handle, event);
}

void WindowRegistry::windowDestroyed(pm::Handle handle) { records.erase(handle); }

pm::Handle toHandle(unsigned long value) {
    if (value > std::numeric_limits<pm::Handle>::max()) return pm::NullHandle;
    return static_cast<pm::Handle>(value);
}

pm::Handle handleOrDesktop(const IWindow* window) {
    return window != nullptr ? toHandle(window->handle()) : pm::DesktopHandle;
}

pm::Handle handleOrNone(const IWindow* window) {
    return window != nullptr ? toHandle(window->handle()) : pm::NullHandle;
}

pm::Message messageFor(pm::Handle window, const IEvent& event) {
    return pm::Message{window, static_cast<std::uint32_t>(event.eventId()),
                       static_cast<std::uint32_t>(event.parameter1().asUnsignedLong()),
                       static_cast<std::uint32_t>(event.parameter2().asUnsignedLong())};
}

}  // namespace classlib
