// Events and their parameters, and the views that read a message's
// parameters the way that message packs them.
#include "platform/classlib/ievent.h"

#include "platform/classlib/iwindow.h"

namespace {
// An IEvent is a copyable value that carries a message to the handlers and their answer back
// through setResult. The derived views copy a whole IEvent, and those that offer ids read them
// from the 16-bit halves of parameter 1. Because a view is a copy, a result set on it does not
// reach the event it was built from unless the caller copies it over.
unsigned short lowHalf(unsigned long value) { return static_cast<unsigned short>(value & 0xFFFFu); }
unsigned short highHalf(unsigned long value) { return static_cast<unsigned short>((value >> 16) & 0xFFFFu); }
}  // namespace

IEventParameter1::IEventParameter1(unsigned long parameter) : value(parameter) {}
unsigned long IEventParameter1::asUnsignedLong() const { return value; }
unsigned short IEventParameter1::number1() const { return lowHalf(value); }
unsigned short IEventParameter1::number2() const { return highHalf(value); }

IEventParameter2::IEventParameter2(unsigned long parameter) : value(parameter) {}
unsigned long IEventParameter2::asUnsignedLong() const { return value; }
unsigned short IEventParameter2::number1() const { return lowHalf(value); }
unsigned short IEventParameter2::number2() const { return highHalf(value); }

// The handle is taken once, here, so handle() never has to go through the window pointer later. A
// null window is allowed and gives a default-constructed handle.
IEvent::IEvent(IWindow* window, unsigned long eventId, IEventParameter1 parameter1,
               IEventParameter2 parameter2)
    : eventWindow(window),
      eventHandle(window != nullptr ? window->handle() : IWindowHandle()),
      id(eventId),
      first(parameter1),
      second(parameter2) {}

unsigned long IEvent::eventId() const { return id; }
IEventParameter1 IEvent::parameter1() const { return first; }
IEventParameter2 IEvent::parameter2() const { return second; }
IWindow* IEvent::window() const { return eventWindow; }
IWindowHandle IEvent::handle() const { return eventHandle; }

IEvent& IEvent::setResult(unsigned long result) {
    eventResult = result;
    return *this;
}

unsigned long IEvent::result() const { return eventResult; }

ICommandEvent::ICommandEvent(const IEvent& event) : IEvent(event) {}
unsigned long ICommandEvent::commandId() const { return parameter1().number1(); }

IFrameEvent::IFrameEvent(const IEvent& event) : IEvent(event) {}

IControlEvent::IControlEvent(const IEvent& event) : IEvent(event) {}
unsigned long IControlEvent::controlId() const { return parameter1().number1(); }
// With parameter 1 at 0x00040409, controlId gives 0x0409, which is 1033, and notifyId gives 4.
unsigned long IControlEvent::notifyId() const { return parameter1().number2(); }

IMenuEvent::IMenuEvent(const IEvent& event) : IEvent(event) {}
unsigned long IMenuEvent::menuItemId() const { return parameter1().number1(); }
