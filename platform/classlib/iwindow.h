// IWindow: the class library's object for one window of the window system.
// The object and the window live apart: a window can be destroyed (closed by
// the user, or with its parent) while its object lives on. From then on
// isValid() is false, operations do nothing or give empty values, and no
// event reaches the object or its handlers.
#pragma once

#include "platform/classlib/ibase.h"
#include "platform/classlib/igeometry.h"
#include "platform/classlib/istring.h"
#include "platform/classlib/iwindowhandle.h"

class IEvent;

class IWindow : public IBase {
  public:
    IWindow(const IWindow&) = delete;
    IWindow& operator=(const IWindow&) = delete;
    // Ends the object only; the window stays as it is.
    virtual ~IWindow();

    static IWindow* desktopWindow();

    IWindowHandle handle() const;
    Boolean isValid() const;
    unsigned long id() const;
    // The objects of the parent and owner windows, when the class library has
    // one for them (the desktop always); null otherwise.
    IWindow* parent() const;
    IWindow* owner() const;

    ISize size() const;
    IWindow& sizeTo(const ISize& size);       // the position stays
    IRectangle rect() const;                  // in the parent's coordinates
    IWindow& moveTo(const IPoint& position);  // the size stays

    IWindow& setFocus();
    Boolean hasFocus() const;
    IWindow& show(Boolean visible = true);
    IWindow& hide();
    Boolean isVisible() const;
    IString text() const;

    // Offers the event to the window's enabled handlers, the one attached last
    // first, until one returns true; when none does, the window system's
    // default processing runs. True when a handler dealt with it. A handler
    // detached during the dispatch is not asked; once the window is destroyed
    // no further handler is asked. A dead window gets nothing.
    Boolean dispatch(IEvent& event);
    IWindow& postEvent(unsigned long eventId, unsigned long parameter1 = 0, unsigned long parameter2 = 0);
    Boolean sendEvent(unsigned long eventId, unsigned long parameter1 = 0, unsigned long parameter2 = 0);

  protected:
    // A window object without a window yet; the derived constructor creates or
    // finds the window and passes its handle to wrap().
    IWindow();
    // Makes this object the window's object: its events are built for this
    // object and offered to the handlers of the handle.
    void wrap(const IWindowHandle& windowHandle);

  private:
    struct DesktopTag {};
    explicit IWindow(DesktopTag);
    IWindowHandle windowHandle;
};
