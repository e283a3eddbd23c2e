// Copying an entry field's text into one of the fixed-width text records
// (LogonInfo, CurrentFileName): at most width - 1 characters and the
// terminating NUL, so a longer text is stored as its beginning and never runs
// past the record.
#pragma once

#include <cstddef>
#include <cstring>

template <std::size_t width>
void copyBounded(char (&target)[width], const char* text) {
    static_assert(width > 0);
    std::size_t length = std::strlen(text);
    if (length > width - 1) {
        length = width - 1;
    }
    std::memcpy(target, text, length);
    target[length] = '\0';
}
