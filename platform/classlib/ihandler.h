// IHandler: the base of every event handler. A handler is attached to windows
// with handleEventsFor; each window keeps its handlers in a list (the list
// belongs to the window handle, not to any wrapper object), and
// IWindow::dispatch offers an event to the enabled handlers front to back
// until one's dispatch returns true. handleEventsFor puts the handler at the
// front, so the handler attached last is asked first.
#pragma once

#include <vector>

#include "platform/classlib/ibase.h"
#include "platform/classlib/istring.h"

class IEvent;
class IWindow;

class IHandler : public IBase {
  public:
    IHandler();
    IHandler(const IHandler&) = delete;
    IHandler& operator=(const IHandler&) = delete;
    // Detaches the handler from every window it is still attached to.
    virtual ~IHandler();

    virtual IString asString() const;     // the handler's enabled or disabled state
    virtual IString asDebugInfo() const;  // that, and the windows it is attached to
    virtual IHandler& enable(Boolean enabled = true);
    virtual IHandler& disable();
    Boolean isEnabled() const;

    // Attaches at the front of the window's handler list (a handler already in
    // the list moves to the front). A null window throws IInvalidParameter; a
    // window already destroyed gets nothing attached.
    virtual IHandler& handleEventsFor(IWindow* window);
    // Detaches from the window; the handler then gets no more of its events,
    // also when this is called during a dispatch. A null window throws
    // IInvalidParameter.
    virtual IHandler& stopHandlingEventsFor(IWindow* window);

    // The dispatch hook: true when the handler has dealt with the event, which
    // then ends there.
    virtual Boolean dispatch(IEvent& event) = 0;
    // The window's default processing of the event; true when it ran.
    virtual Boolean defaultProcedure(IEvent& event);

  private:
    Boolean enabledState = true;
    std::vector<unsigned long> attachedHandles;
};
