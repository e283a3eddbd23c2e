// The workstation's stream open, for files that must look as the workstation
// wrote them.
//
// crt::fopen opens a file as the workstation's runtime did: a mode without 'b'
// is a text stream, in which writing "\n" stores CR LF in the file and reading
// CR LF gives "\n" (a CR not followed by LF is read as it is); a mode with 'b'
// is a binary stream that passes every byte unchanged. The result is an
// ordinary FILE*, used with fprintf, fgets, fread and fclose. Unlike Linux's
// own fopen, only a regular file opens (never a folder, a named pipe or a
// device), and the open never blocks. Text streams do not seek.
#pragma once

#include <cstdio>

namespace crt {

// Null on failure, with errno set (EISDIR for a folder, ENODEV for any other
// file that is not a regular one).
FILE* fopen(const char* path, const char* mode);

// A stream of the same kind over a descriptor already open; it owns the
// descriptor from then on, and closes it also when it cannot be made.
FILE* fdopen(int descriptor, const char* mode);

}  // namespace crt
