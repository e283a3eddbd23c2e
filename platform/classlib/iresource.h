// Resource ids: a number in a resource library. The only library is the
// program's own resources (its dialog and menu templates).
#pragma once

#include "platform/classlib/ibase.h"

class IResourceLibrary : public IBase {
  public:
    IResourceLibrary() = default;
    IResourceLibrary(const IResourceLibrary&) = delete;
    IResourceLibrary& operator=(const IResourceLibrary&) = delete;
};

#include "platform/classlib/iapp.h"

class IResourceId : public IBase {
  public:
    IResourceId(unsigned long id,
                const IResourceLibrary& library = ICurrentApplication::current().userResourceLibrary());
    unsigned long id() const;
    const IResourceLibrary& resourceLibrary() const;

  private:
    unsigned long resourceNumber;
    const IResourceLibrary* library;
};
