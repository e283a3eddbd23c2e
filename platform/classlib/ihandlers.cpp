// The handler classes: which message goes to which hook.
#include "platform/classlib/ihandlers.h"

#include "platform/classlib/window_registry.h"
#include "platform/pm/window_system.h"

// Each hook gets its view of the event; what the hook sets as the result is
// the event's result.
namespace {
// Sends an event to one virtual hook, chosen by message id and for some messages by a parameter.
// An id that a class does not list returns false, so the event goes on to the next handler.
// callHook builds a typed view of the event, runs the hook on it and copies the view's result back
// before returning the hook's answer, so the result is stored even when the hook returns false.
// The default hooks return false, except closed.
template <typename View, typename Hook>
IBase::Boolean callHook(IEvent& event, Hook hook) {
    View view(event);
    IBase::Boolean handled = hook(view);
    event.setResult(view.result());
    return handled;
}
}  // namespace

IBase::Boolean ICommandHandler::dispatch(IEvent& event) {
    switch (event.eventId()) {
        case pm::WM_COMMAND:
            return callHook<ICommandEvent>(event,
                                           [this](ICommandEvent& command) { return onCommand(command); });
        case pm::WM_SYSCOMMAND:
            return callHook<ICommandEvent>(
                event, [this](ICommandEvent& command) { return onSystemCommand(command); });
        default:
            return false;
    }
}

IBase::Boolean ICommandHandler::onCommand(ICommandEvent&) { return false; }
IBase::Boolean ICommandHandler::onSystemCommand(ICommandEvent&) { return false; }

IBase::Boolean IFrameHandler::dispatch(IEvent& event) {
    switch (event.eventId()) {
        case pm::WM_ACTIVATE:
            // Any non-zero first parameter counts as activation: 1 reaches onActivated, 0 goes on
            // to onDeactivated.
            if (event.parameter1().asUnsignedLong() != 0) {
                return callHook<IFrameEvent>(event,
                                             [this](IFrameEvent& frame) { return onActivated(frame); });
            }
            return callHook<IFrameEvent>(event, [this](IFrameEvent& frame) { return onDeactivated(frame); });
        case pm::WM_CLOSE:
            return callHook<IFrameEvent>(event, [this](IFrameEvent& frame) { return closed(frame); });
        // ICommandHandler answers WM_COMMAND too. In a class derived from both, each base is a
        // handler of its own, so one shared onCommand override runs once per attached base unless
        // the first run returns true.
        case pm::WM_COMMAND:
            return callHook<ICommandEvent>(event,
                                           [this](ICommandEvent& command) { return onCommand(command); });
        default:
            return false;
    }
}

IBase::Boolean IFrameHandler::onActivated(IFrameEvent&) { return false; }
IBase::Boolean IFrameHandler::onDeactivated(IFrameEvent&) { return false; }
IBase::Boolean IFrameHandler::onCommand(ICommandEvent&) { return false; }

// Returning true matters after the destruction: it ends the event, so IWindow::dispatch starts no
// default processing for it.
IBase::Boolean IFrameHandler::closed(IFrameEvent& event) {
    pm::destroyWindow(classlib::toHandle(event.handle()));
    return true;
}

IBase::Boolean IFocusHandler::dispatch(IEvent& event) {
    // This test has to come first, because the second number of parameter 1 is read as a
    // notification code only for WM_CONTROL.
    if (event.eventId() != pm::WM_CONTROL) return false;
    switch (event.parameter1().number2()) {
        case pm::NOTIFY_SETFOCUS:
            return callHook<IControlEvent>(event,
                                           [this](IControlEvent& control) { return onGotFocus(control); });
        case pm::NOTIFY_KILLFOCUS:
            return callHook<IControlEvent>(event,
                                           [this](IControlEvent& control) { return onLostFocus(control); });
        default:
            return false;
    }
}

IBase::Boolean IFocusHandler::onGotFocus(IControlEvent&) { return false; }
IBase::Boolean IFocusHandler::onLostFocus(IControlEvent&) { return false; }

IBase::Boolean IMenuHandler::dispatch(IEvent& event) {
    if (event.eventId() != pm::WM_INITMENU) return false;
    IMenuEvent menuEvent(event);
    // The submenu lives only for this call, so a hook must not keep a reference to it.
    ISubmenu submenu(menuEvent.menuItemId());
    IBase::Boolean handled = onSubmenuShowing(menuEvent, submenu);
    event.setResult(menuEvent.result());
    return handled;
}

IBase::Boolean IMenuHandler::onSubmenuShowing(IMenuEvent&, ISubmenu&) { return false; }
