// IWindowHandle: the window system's handle of a window, as the class library
// passes it around. It converts to HWND for the direct window-system calls.
#pragma once

#include "platform/classlib/ibase.h"

class IWindowHandle : public IBase {
  public:
    IWindowHandle(unsigned long value = 0);
    operator unsigned long() const;
    unsigned long asUnsignedLong() const;

  private:
    unsigned long value;
};
