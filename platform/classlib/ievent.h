// Events: one message of the window system as the handlers see it. IEvent
// holds the window, the message id and its two parameters; the derived views
// (command, frame, control and menu events) are built from an IEvent and read
// the parameters the way their message packs them.
#pragma once

#include "platform/classlib/ibase.h"
#include "platform/classlib/iwindowhandle.h"

class IWindow;

// A message parameter: 32 bits, often two 16-bit numbers.
class IEventParameter1 : public IBase {
  public:
    IEventParameter1(unsigned long value = 0);
    unsigned long asUnsignedLong() const;
    unsigned short number1() const;  // low 16 bits
    unsigned short number2() const;  // high 16 bits

  private:
    unsigned long value;
};

class IEventParameter2 : public IBase {
  public:
    IEventParameter2(unsigned long value = 0);
    unsigned long asUnsignedLong() const;
    unsigned short number1() const;  // low 16 bits
    unsigned short number2() const;  // high 16 bits

  private:
    unsigned long value;
};

class IEvent : public IBase {
  public:
    IEvent(IWindow* window, unsigned long eventId, IEventParameter1 parameter1, IEventParameter2 parameter2);
    virtual ~IEvent() = default;
    IEvent(const IEvent&) = default;
    IEvent& operator=(const IEvent&) = default;

    unsigned long eventId() const;
    IEventParameter1 parameter1() const;
    IEventParameter2 parameter2() const;
    IWindow* window() const;       // the window the event was sent or posted to
    IWindowHandle handle() const;  // that window's handle
    IEvent& setResult(unsigned long result);
    unsigned long result() const;

  private:
    IWindow* eventWindow;
    IWindowHandle eventHandle;
    unsigned long id;
    IEventParameter1 first;
    IEventParameter2 second;
    unsigned long eventResult = 0;
};

// WM_COMMAND and WM_SYSCOMMAND: the command id is the low 16 bits of parameter 1.
class ICommandEvent : public IEvent {
  public:
    explicit ICommandEvent(const IEvent& event);
    unsigned long commandId() const;
};

// The frame's own events: WM_ACTIVATE and WM_CLOSE.
class IFrameEvent : public IEvent {
  public:
    explicit IFrameEvent(const IEvent& event);
};

// WM_CONTROL: the control id is the low 16 bits of parameter 1, the
// notification the high 16 bits.
class IControlEvent : public IEvent {
  public:
    explicit IControlEvent(const IEvent& event);
    unsigned long controlId() const;
    unsigned long notifyId() const;
};

// WM_INITMENU: the id of the pull-down about to show is the low 16 bits of parameter 1.
class IMenuEvent : public IEvent {
  public:
    explicit IMenuEvent(const IEvent& event);
    unsigned long menuItemId() const;
};
