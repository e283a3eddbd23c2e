// The generation driver: "sysout.dat" from the field layout and the options.
//
// generate opens "sysout.dat" anew and runs one generation pass, or two for
// the wrapper-both and pivot-both options (open direction, then close
// direction, leaving generateOption at the close value). A pass writes the
// JCL part (a JOB card, the JES exit member and the member for the target
// language and JCL kind, copied from the folder proclib/), sets optionsText
// and calls the writer of the target language. Failures only set
// StatusMessage ("Open failed on sysout.dat", "bad SYSPROC"); nothing stops a
// run.
#pragma once

#include <cstdio>

// Open from the start of generate to its end; null when the open failed, and
// every write is then skipped.
extern FILE* sysoutFile;
extern FILE* memberFile;
// One read of a member line: at most 79 characters and a terminating NUL.
extern char jclLine[80];
// "Options: " and the options word of the pass's generate option.
extern char optionsText[52];

void generate();
void openSysout();
void generateOnce();
void writeJcl();
void writeJobCard();
// Copies at most 20 reads of the member to "sysout.dat". A member missing
// under its exact name is looked for in proclib/ regardless of case.
void copyMember(const char* memberPath);

// Formatted output to sysoutFile, skipped while it is not open. The format is
// always a constant: user text goes in only as an argument.
void writeSysout(const char* format, ...) __attribute__((format(printf, 1, 2)));
