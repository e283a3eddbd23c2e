// IBase: the common root of the class library's classes. It carries the
// library's Boolean type, the result type of every handler hook.
#pragma once

class IBase {
  public:
    using Boolean = bool;
};
