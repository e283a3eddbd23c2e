// The generation driver: "sysout.dat" from the field layout and the options.
//
// generate opens "sysout.dat" anew and runs one generation pass, or two for
// the wrapper-both and pivot-both options (open direction, then close
// direction, leaving generateOption at the close value). A pass writes the
// JCL part (a JOB card, the JES exit member and the member for the target
// language and JCL kind, copied from the folder proclib/), sets optionsText
// and calls the writer of the target language. "sysout.dat" is replaced
// whole when the run could write all of it, and is left as it was otherwise.
// Failures only set StatusMessage ("Open failed on sysout.dat", "bad
// SYSPROC", "Write failed on sysout.dat"); nothing stops a run.
#pragma once

#include <cstdio>

#include "engine/sysout.h"

extern FILE* memberFile;
// One read of a member line: at most 79 characters and a terminating NUL.
extern char jclLine[80];

void generate();
void openSysout();
void closeSysout();
void generateOnce();
void writeJcl();
void writeJobCard();
// Copies at most 20 reads of the member to "sysout.dat". A member missing
// under its exact name is looked for in proclib/ regardless of case.
void copyMember(const char* memberPath);
