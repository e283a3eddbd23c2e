// IWindow: the window object over a window-system handle. Every operation
// first asks whether the window still lives, so an object whose window has
// gone does nothing and reads as empty.
#include "platform/classlib/iwindow.h"

#include "platform/classlib/iapp.h"
#include "platform/classlib/ievent.h"
#include "platform/classlib/window_registry.h"

using classlib::toHandle;
using classlib::WindowRegistry;

namespace {

// Carries out window operations through a stored handle, testing first that the window is alive,
// so a dead one yields false, 0, null or an empty value. wrap() stores the handle and registers
// the object, after which WindowRegistry can find the object and its handlers by handle. objectFor
// goes the other way for parent() and owner(): the desktop has its own static object, and any
// other handle gives its first registered wrapper or null.
IWindow* objectFor(pm::Handle handle) {
    if (handle == pm::DesktopHandle) return IWindow::desktopWindow();
    return WindowRegistry::instance().wrapperOf(handle);
}

}  // namespace

IWindow::IWindow() { ICurrentApplication::current(); }

// The desktop object takes its handle directly and never passes through wrap(), so the registry
// does not know it and objectFor has to test for it.
IWindow::IWindow(DesktopTag) : windowHandle(pm::DesktopHandle) { ICurrentApplication::current(); }

// Removes only this object from the handle's record. The handlers stay in the list, but once no
// wrapper is left, deliver() stops offering them the window system's messages.
IWindow::~IWindow() { WindowRegistry::instance().removeWrapper(toHandle(windowHandle), this); }

IWindow* IWindow::desktopWindow() {
    static IWindow desktop{DesktopTag{}};
    return &desktop;
}

// Meant to be called once per object, since the destructor unregisters only from the handle stored
// last. For a handle that is no longer a window, addWrapper registers nothing.
void IWindow::wrap(const IWindowHandle& handle) {
    windowHandle = handle;
    WindowRegistry::instance().addWrapper(toHandle(handle), this);
}

IWindowHandle IWindow::handle() const { return windowHandle; }

IBase::Boolean IWindow::isValid() const { return pm::isWindow(toHandle(windowHandle)); }

unsigned long IWindow::id() const { return isValid() ? pm::windowId(toHandle(windowHandle)) : 0; }

IWindow* IWindow::parent() const {
    return isValid() ? objectFor(pm::parentOf(toHandle(windowHandle))) : nullptr;
}

IWindow* IWindow::owner() const {
    return isValid() ? objectFor(pm::ownerOf(toHandle(windowHandle))) : nullptr;
}

ISize IWindow::size() const { return rect().size(); }

IWindow& IWindow::sizeTo(const ISize& newSize) {
    if (isValid()) pm::setWindowSize(toHandle(windowHandle), pm::Size{newSize.width(), newSize.height()});
    return *this;
}

IRectangle IWindow::rect() const {
    if (!isValid()) return IRectangle();
    pm::Rect area = pm::windowRect(toHandle(windowHandle));
    return IRectangle(IPoint(area.x, area.y), ISize(area.width, area.height));
}

IWindow& IWindow::moveTo(const IPoint& position) {
    if (!isValid()) return *this;
    // The current size is read back because setWindowRect takes position and size together: a 300
    // by 200 window moved to (50, 60) is set to {50, 60, 300, 200}.
    pm::Rect area = pm::windowRect(toHandle(windowHandle));
    pm::setWindowRect(toHandle(windowHandle), pm::Rect{position.x(), position.y(), area.width, area.height});
    return *this;
}

IWindow& IWindow::setFocus() {
    if (isValid()) pm::setFocus(toHandle(windowHandle));
    return *this;
}

IBase::Boolean IWindow::hasFocus() const { return isValid() && pm::focusWindow() == toHandle(windowHandle); }

IWindow& IWindow::show(Boolean visible) {
    if (isValid()) pm::showWindow(toHandle(windowHandle), visible);
    return *this;
}

IWindow& IWindow::hide() { return show(false); }

IBase::Boolean IWindow::isVisible() const { return isValid() && pm::isVisible(toHandle(windowHandle)); }

IString IWindow::text() const {
    if (!isValid()) return IString();
    return IString(pm::windowText(toHandle(windowHandle)).c_str());
}

IBase::Boolean IWindow::dispatch(IEvent& event) {
    if (!isValid()) return false;
    // A local copy of the handle, because a handler may destroy the window or even delete this
    // object while offer() runs; nothing after that call touches a member.
    pm::Handle handle = toHandle(windowHandle);
    Boolean handled = WindowRegistry::instance().offer(handle, event);
    // The window is tested again since a handler may have destroyed it and still returned false.
    // Default processing does not change the answer, which stays false.
    if (!handled && pm::isWindow(handle)) pm::defaultProcessing(classlib::messageFor(handle, event));
    return handled;
}

IWindow& IWindow::postEvent(unsigned long eventId, unsigned long parameter1, unsigned long parameter2) {
    if (isValid()) {
        // The casts keep the low 32 bits: where unsigned long has 64 bits, a parameter of
        // 0x100000001 arrives as 1.
        pm::postMessage(toHandle(windowHandle), static_cast<std::uint32_t>(eventId),
                        static_cast<std::uint32_t>(parameter1), static_cast<std::uint32_t>(parameter2));
    }
    return *this;
}

IBase::Boolean IWindow::sendEvent(unsigned long eventId, unsigned long parameter1, unsigned long parameter2) {
    if (!isValid()) return false;
    return pm::sendMessage(toHandle(windowHandle), static_cast<std::uint32_t>(eventId),
                           static_cast<std::uint32_t>(parameter1), static_cast<std::uint32_t>(parameter2));
}
