// The writers' output stream (see sysout.h).
#include "engine/sysout.h"

#include <cstdarg>

// Defines the shared stream and options text, which start out null and empty because globals are
// zero-initialized.
FILE* sysoutFile;
char optionsText[52];

void writeSysout(const char* format, ...) {
    if (sysoutFile == nullptr) return;
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(sysoutFile, format, arguments);
    va_end(arguments);
}
