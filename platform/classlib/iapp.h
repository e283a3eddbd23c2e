// The running program: its one application object, its resources and its
// event loop. Creating the object also makes the runtime's calendar time read
// the window system's clock, so that a program and its tests see one time.
#pragma once

#include "platform/classlib/ibase.h"

class IResourceLibrary;

class ICurrentApplication : public IBase {
  public:
    static ICurrentApplication& current();
    ICurrentApplication(const ICurrentApplication&) = delete;
    ICurrentApplication& operator=(const ICurrentApplication&) = delete;

    IResourceLibrary& userResourceLibrary();
    // The event loop: dispatches messages until WM_QUIT has arrived.
    void run();

  private:
    ICurrentApplication();
};
