// Who may use a file: its permission bits and, where the file system keeps
// one, its access list (named users and groups, and the mask that bounds
// them). A file that replaces another must give no one more access, and no
// one less, than the old one gave.
#pragma once

#include <sys/types.h>

namespace crt {

// Gives the file open on the descriptor the access of the file at the path,
// whose mode is given: the old access list exactly (a list without named
// entries removes those the new file took from its folder's default list),
// or the old permission bits where the file system keeps no lists. Never
// setuid, setgid or sticky. When the old list cannot be read or given, the
// file keeps only the owner's bits. False when not even those could be given.
bool giveAccessOf(int descriptor, const char* path, mode_t oldMode);

}  // namespace crt
