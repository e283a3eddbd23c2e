// The class library's bookkeeping of windows (internal). For each window
// handle it keeps the wrapper objects that stand for it and the handler list,
// installs one window procedure per wrapped handle and offers the window's
// messages to its handlers. The records of a window go when the window system
// destroys it.
#pragma once

#include <map>
#include <vector>

#include "platform/pm/window_system.h"

class IEvent;
class IHandler;
class IWindow;

namespace classlib {

class WindowRegistry : private pm::Observer {
  public:
    static WindowRegistry& instance();

    // The first wrapper of a handle installs the handle's window procedure.
    void addWrapper(pm::Handle handle, IWindow* wrapper);
    void removeWrapper(pm::Handle handle, IWindow* wrapper);
    // The object that stands for the window (the first still there), or null.
    IWindow* wrapperOf(pm::Handle handle) const;

    // Puts the handler at the front of the window's list; false when the
    // handle has no wrapper (no events would reach the handler).
    bool attach(pm::Handle handle, IHandler* handler);
    void detach(pm::Handle handle, IHandler* handler);

    // Offers the event to the window's enabled handlers, front to back, until
    // one returns true. A handler detached meanwhile is skipped, and once the
    // window is destroyed nobody else is asked.
    bool offer(pm::Handle handle, IEvent& event);

  private:
    struct Record {
        std::vector<IWindow*> wrappers;
        std::vector<IHandler*> handlers;
    };

    WindowRegistry();
    bool deliver(pm::Handle handle, const pm::Message& message);
    bool isAttached(pm::Handle handle, const IHandler* handler) const;
    void windowDestroyed(pm::Handle handle) override;

    std::map<pm::Handle, Record> records;
};

// The window system's handle for a class-library handle; NullHandle for a
// value that no window can have.
pm::Handle toHandle(unsigned long value);
// The handle of a window object, the desktop standing for null.
pm::Handle handleOrDesktop(const IWindow* window);
// The handle of a window object, NullHandle for null.
pm::Handle handleOrNone(const IWindow* window);
// The window system's message for the event, addressed to the window.
pm::Message messageFor(pm::Handle window, const IEvent& event);

}  // namespace classlib
