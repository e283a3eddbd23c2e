// The class library's exceptions. Each one carries a message that names what
// was missing or refused ("dialog template 259 not found", "control 1033 not
// found in window 256", "fopen failed on sysout.dat"), so a failure while a
// window is built is reported instead of leaving a half-made window behind.
#pragma once

#include <exception>
#include <string>

#include "platform/classlib/ibase.h"

class IException : public std::exception, public IBase {
  public:
    explicit IException(const char* text);
    const char* text() const;
    const char* what() const noexcept override;

  private:
    std::string message;
};

// A null or unknown argument: a null window, a control id the window lacks.
class IInvalidParameter : public IException {
  public:
    using IException::IException;
};

// A request that cannot be carried out in the present state.
class IInvalidRequest : public IException {
  public:
    using IException::IException;
};

// A file that cannot be opened or read.
class IAccessError : public IException {
  public:
    using IException::IException;
};

// A resource (dialog template, menu) that the program's resources lack.
class IResourceExhausted : public IException {
  public:
    using IException::IException;
};
