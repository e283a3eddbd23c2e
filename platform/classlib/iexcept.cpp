// The class library's exceptions: a message naming what was missing.
#include "platform/classlib/iexcept.h"

IException::IException(const char* text) : message(text != nullptr ? text : "") {}

const char* IException::text() const { return message.c_str(); }

const char* IException::what() const noexcept { return message.c_str(); }
