// The handler classes that programs derive from. Each one picks its messages
// out of the events offered to it and calls a hook; a hook returns true when
// it has dealt with the event, which then ends there, and false to let the
// event go on to the window's next handler. A program class often derives
// from several of them, and one operation may override the hooks of two (for
// example onCommand of ICommandHandler and of IFrameHandler).
#pragma once

#include "platform/classlib/ievent.h"
#include "platform/classlib/ihandler.h"
#include "platform/classlib/imenu.h"

// WM_COMMAND and WM_SYSCOMMAND.
class ICommandHandler : public IHandler {
  public:
    Boolean dispatch(IEvent& event) override;
    virtual Boolean onCommand(ICommandEvent& event);        // false
    virtual Boolean onSystemCommand(ICommandEvent& event);  // false
};

// The frame's own events: activation, close and commands.
class IFrameHandler : public IHandler {
  public:
    Boolean dispatch(IEvent& event) override;
    virtual Boolean onActivated(IFrameEvent& event);    // WM_ACTIVATE, flag set; false
    virtual Boolean onDeactivated(IFrameEvent& event);  // WM_ACTIVATE, flag clear; false
    // WM_CLOSE: destroys the event's window and returns true.
    virtual Boolean closed(IFrameEvent& event);
    virtual Boolean onCommand(ICommandEvent& event);  // WM_COMMAND; false
};

// WM_CONTROL with the focus notifications of the window's controls.
class IFocusHandler : public IHandler {
  public:
    Boolean dispatch(IEvent& event) override;
    virtual Boolean onGotFocus(IControlEvent& event);   // NOTIFY_SETFOCUS; false
    virtual Boolean onLostFocus(IControlEvent& event);  // NOTIFY_KILLFOCUS; false
};

// WM_INITMENU: a pull-down of the window's menu is about to show.
class IMenuHandler : public IHandler {
  public:
    Boolean dispatch(IEvent& event) override;
    virtual Boolean onSubmenuShowing(IMenuEvent& event, ISubmenu& submenu);  // false
};
