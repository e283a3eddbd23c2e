// IString: the class library's character string.
//
// A growable, NUL-terminated byte string in the manner of the old class
// library's IString. It holds bytes, not characters of any particular code
// page, and needs no window header, so the engine can keep its status and
// display texts in it. Only what the programs use is offered.
#pragma once

#include <string>

class IString {
  public:
    IString() = default;
    IString(const char* text);  // a null pointer gives the empty string
    IString(const IString& other) = default;
    IString& operator=(const IString& other) = default;
    IString& operator=(const char* text);

    IString& operator+=(const IString& other);
    IString& operator+=(const char* text);

    bool operator==(const IString& other) const;
    bool operator==(const char* text) const;
    bool operator!=(const IString& other) const;
    bool operator!=(const char* text) const;

    // Never null; the bytes stay valid until the string is next changed.
    operator const char*() const;
    unsigned length() const;
    bool isEmpty() const;

  private:
    std::string bytes;
};

IString operator+(const IString& left, const IString& right);
IString operator+(const IString& left, const char* right);
IString operator+(const char* left, const IString& right);
