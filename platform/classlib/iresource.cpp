// Resource ids in the program's resources.
#include "platform/classlib/iresource.h"

// Keeps the library's address, not a copy, so the library must outlive every id that refers to it.
IResourceId::IResourceId(unsigned long id, const IResourceLibrary& resourceLibrary)
    : resourceNumber(id), library(&resourceLibrary) {}

unsigned long IResourceId::id() const { return resourceNumber; }

const IResourceLibrary& IResourceId::resourceLibrary() const { return *library; }
