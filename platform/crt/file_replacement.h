// Replacing a file whole or not at all, without handing its rights to anyone.
//
// A file that others may read while it is written, and that must not be lost
// when the disk fills (sysout.dat), is written into a temporary file in the
// same folder; only when every write, the flush, the sync and the close have
// worked is the temporary file renamed over it. A reader sees the old content
// or the new one, never a mix, and a failed write leaves the old file exactly
// as it was. A path that is a symbolic link to a regular file stays that
// link, with the new content behind it.
//
// A file is replaced or written only where a plain open of the path for
// writing by the same user would be allowed: the kernel follows the link and
// applies its protections (a link or a file that another user planted in a
// shared sticky folder), not this code.
//
// A temporary file that replaces a file is made readable and writable by its
// owner alone, then given the old file's owner and group, its extended
// attributes, and the old file's access list and permission bits without
// setuid, setgid and sticky. One that makes a new file is made as any new
// file of the folder is (mode 0666 under the umask or the folder's default
// access list) and keeps that. A program ended by SIGTERM, SIGINT or SIGHUP
// at any moment of a replacement removes the temporary file first.
//
// Where the temporary file cannot be the old file's twin (the writer may not
// give it the old owner and group or its extended attributes), where no file
// may be made in the folder (also for want of an inode or of quota), or where
// the rename over the old file is refused or cannot land (a mount point),
// the text is written into the old file in place, as editors do: it keeps
// its owner, group, bits, access list, attributes and links. The text is
// kept in memory until the close, the space is reserved first (or, where it
// cannot be, the part past the old end is written first), and a termination
// signal waits until the file is whole, so the old text is lost only to a
// disk error in the middle.
#pragma once

#include <cstdio>

namespace crt {

// A stream, text or binary by its writing mode ("w", "wb") as crt::fopen
// gives it, on a new temporary file in the folder of the file path names.
// Null, with errno set and path untouched, when path exists but is not a
// regular file that a plain open for writing reaches (a folder, a device, a
// named pipe, a read-only file, a link that leads nowhere, a link or file the
// system refuses in a shared sticky folder), or when no temporary file can be
// made there.
FILE* openReplacement(const char* path, const char* mode);

// Flushes, syncs and closes a stream of openReplacement and renames its file
// over the path, or writes its text into the old file in place. True when all
// of it worked; otherwise the temporary file is removed and the path is as it
// was (in place, unless a write failed past the first byte).
bool closeReplacement(FILE* stream);

}  // namespace crt
