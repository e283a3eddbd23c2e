// Opening files that are plain files, and only those.
//
// A path a user names may lead to a named pipe, a device, a socket or a
// folder, through a symbolic link or not. Opening a named pipe blocks until a
// writer comes, and reading a device may never end, so every file the
// programs open goes through openRegularFile: it never blocks, and it keeps
// the descriptor only when it names a regular file.
#pragma once

#include <sys/types.h>

namespace crt {

// open(2) with these flags (O_RDONLY, O_WRONLY | O_CREAT | O_TRUNC, ...) and
// mode, made without blocking; the descriptor that comes back blocks as
// usual. -1 with errno set when the open fails or the path, symbolic links
// followed, is not a regular file (EISDIR for a folder, ENODEV otherwise).
int openRegularFile(const char* path, int flags, mode_t mode = 0666);

}  // namespace crt
