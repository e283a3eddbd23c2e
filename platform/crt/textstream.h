// The workstation's stream open, for files that must look as the workstation
// wrote them.
//
// crt::fopen opens a file as the workstation's runtime did: a mode without 'b'
// is a text stream, in which writing "\n" stores CR LF in the file and reading
// CR LF gives "\n" (a CR not followed by LF is read as it is); a mode with 'b'
// is a binary stream that passes every byte unchanged. The result is an
// ordinary FILE*, used with fprintf, fgets, fread and fclose. Unlike Linux's
// own fopen, a path that names a folder never opens. Text streams do not seek.
#pragma once

#include <cstdio>

namespace crt {

// Null on failure, with errno set (EISDIR for a folder).
FILE* fopen(const char* path, const char* mode);

}  // namespace crt
