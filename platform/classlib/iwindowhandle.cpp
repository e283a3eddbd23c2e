// The window handle as the class library passes it around.
#include "platform/classlib/iwindowhandle.h"

IWindowHandle::IWindowHandle(unsigned long handleValue) : value(handleValue) {}
IWindowHandle::operator unsigned long() const { return value; }
unsigned long IWindowHandle::asUnsignedLong() const { return value; }
