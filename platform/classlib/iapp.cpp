// The application object: the program's resources, its event loop, and the
// runtime's calendar time read from the window system's clock.
#include "platform/classlib/iapp.h"

#include "platform/classlib/iresource.h"
#include "platform/crt/calendar.h"
#include "platform/pm/window_system.h"

namespace {
std::time_t modelCalendarTime() { return pm::clock().calendarTime(); }
}  // namespace

ICurrentApplication::ICurrentApplication() { crt::setCalendarSource(&modelCalendarTime); }

ICurrentApplication& ICurrentApplication::current() {
    static ICurrentApplication application;
    return application;
}

IResourceLibrary& ICurrentApplication::userResourceLibrary() {
    static IResourceLibrary programResources;
    return programResources;
}

void ICurrentApplication::run() { pm::runEventLoop(); }
