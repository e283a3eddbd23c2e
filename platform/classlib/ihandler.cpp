// IHandler: attaching to and detaching from windows, enabling, and the
// window's default processing.
#include "platform/classlib/ihandler.h"

#include <algorithm>
#include <string>

#include "platform/classlib/ievent.h"
#include "platform/classlib/iexcept.h"
#include "platform/classlib/iwindow.h"
#include "platform/classlib/window_registry.h"

using classlib::toHandle;
using classlib::WindowRegistry;

// Keeps both sides of an attachment in step: the registry maps a window handle to its handlers,
// and the handler remembers its handles in attachedHandles. Because it stores handles and not
// IWindow pointers, the destructor can detach without touching wrapper objects that may be gone.
// Enabling and disabling just set a flag and leave the attachments alone.
IHandler::IHandler() = default;

IHandler::~IHandler() {
    for (unsigned long handle : attachedHandles) WindowRegistry::instance().detach(toHandle(handle), this);
}

IString IHandler::asString() const { return isEnabled() ? "IHandler(enabled)" : "IHandler(disabled)"; }

IString IHandler::asDebugInfo() const {
    std::string info = std::string(asString()) + ", attached to windows:";
    for (unsigned long handle : attachedHandles) info += " " + std::to_string(handle);
    return info.c_str();
}

IHandler& IHandler::enable(Boolean enabled) {
    enabledState = enabled;
    return *this;
}

IHandler& IHandler::disable() { return enable(false); }

IBase::Boolean IHandler::isEnabled() const { return enabledState; }

IHandler& IHandler::handleEventsFor(IWindow* window) {
    if (window == nullptr) throw IInvalidParameter("handleEventsFor: the window is null");
    unsigned long handle = window->handle();
    // A dead window or a refused attach returns quietly, and the handle is then not recorded.
    if (!window->isValid() || !WindowRegistry::instance().attach(toHandle(handle), this)) return *this;
    // Keeps one entry per window even when the same window is attached again.
    if (std::find(attachedHandles.begin(), attachedHandles.end(), handle) == attachedHandles.end()) {
        attachedHandles.push_back(handle);
    }
    return *this;
}

IHandler& IHandler::stopHandlingEventsFor(IWindow* window) {
    if (window == nullptr) throw IInvalidParameter("stopHandlingEventsFor: the window is null");
    unsigned long handle = window->handle();
    WindowRegistry::instance().detach(toHandle(handle), this);
    std::erase(attachedHandles, handle);
    return *this;
}

IBase::Boolean IHandler::defaultProcedure(IEvent& event) {
    pm::Handle handle = toHandle(event.handle());
    // The window may have been destroyed since the event was built; false tells the caller that no
    // default processing ran.
    if (!pm::isWindow(handle)) return false;
    pm::defaultProcessing(classlib::messageFor(handle, event));
    return true;
}
