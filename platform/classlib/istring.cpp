// IString: the class library's character string (see istring.h).
#include "platform/classlib/istring.h"

namespace {

// Builds IString on std::string, with each const char* argument passing through textOrEmpty. A
// null pointer therefore acts as "": it constructs an empty string, appends nothing and compares
// equal only to an empty string.
const char* textOrEmpty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

IString::IString(const char* text) : bytes(textOrEmpty(text)) {}

IString& IString::operator=(const char* text) {
    bytes = textOrEmpty(text);
    return *this;
}

IString& IString::operator+=(const IString& other) {
    bytes += other.bytes;
    return *this;
}

IString& IString::operator+=(const char* text) {
    bytes += textOrEmpty(text);
    return *this;
}

bool IString::operator==(const IString& other) const { return bytes == other.bytes; }

bool IString::operator==(const char* text) const { return bytes == textOrEmpty(text); }

bool IString::operator!=(const IString& other) const { return !(*this == other); }

bool IString::operator!=(const char* text) const { return !(*this == text); }

IString::operator const char*() const { return bytes.c_str(); }

// Counts bytes, so a character stored in two bytes adds 2.
unsigned IString::length() const { return static_cast<unsigned>(bytes.size()); }

bool IString::isEmpty() const { return bytes.empty(); }

// Appends to a copy of the left operand, so neither operand changes.
IString operator+(const IString& left, const IString& right) {
    IString result(left);
    result += right;
    return result;
}

IString operator+(const IString& left, const char* right) {
    IString result(left);
    result += right;
    return result;
}

IString operator+(const char* left, const IString& right) {
    // Converting left first makes a null left operand empty, and the result is then just right.
    IString result(left);
    result += right;
    return result;
}
