// Opening files copied from a case-insensitive file system.
//
// The data-set copies and the procedure members come from the workstation,
// whose file system matched names regardless of case: a program may name
// "INVENTRY.PARTS" where the copy is "inventry.parts", and the other way
// round.
#pragma once

#include <cstdio>

namespace crt {

// crt::fopen of the path; when that finds no file, crt::fopen of the first
// name in byte order in the path's folder that equals its last part
// regardless of the case of the letters A to Z, in every locale (other bytes
// as they are). Null, with errno set, when neither opens.
FILE* fopenRegardlessOfCase(const char* path, const char* mode);

}  // namespace crt
