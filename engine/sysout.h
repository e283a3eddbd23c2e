// What a generation pass hands to the writers of its text: the stream on
// "sysout.dat" and the options line. The driver (generation.h) opens and
// closes the stream and sets the options text; the writers only write.
#pragma once

#include <cstdio>

// Open from the start of generate to its end; null when the open failed, and
// every write is then skipped.
extern FILE* sysoutFile;
// "Options: " and the options word of the pass's generate option.
extern char optionsText[52];

// Formatted output to sysoutFile, skipped while it is not open. The format is
// always a constant: user text goes in only as an argument, and the logon
// texts with the width of their records ("%.*s", TextOf24).
void writeSysout(const char* format, ...) __attribute__((format(printf, 1, 2)));
