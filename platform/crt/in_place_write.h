// Writing a file's new text into the file itself.
//
// Where no temporary file can be the old file's twin (same owner and group),
// renaming one over it would hand the file's rights to someone else, so the
// text goes into the old file, which keeps its owner, group, permission bits,
// access list, other extended attributes and hard links. The whole text is
// ready before the file is opened; the space it needs is reserved and the
// file-size limit checked before the first byte is written, and where no
// space can be reserved the part of a longer text past the old end is written
// and synced first. Every failure before the first old byte is written over
// cuts the file back to its old length, so a full disk leaves the old file
// exactly as it was and takes none of its space. A termination signal during
// the write waits until the file is whole.
#pragma once

#include <sys/stat.h>

namespace crt {

// Writes the text held on the descriptor (read from offset 0 to its end)
// over the regular file at the path, cuts the file to that length and syncs
// it. The file must still be the one that `checked` describes (device and
// inode). False with errno set when anything failed; the file keeps its old
// text unless the failure came after the first old byte was written over (a
// disk error, or a full disk on a file system that copies on write).
bool writeInPlace(int text, const char* path, const struct stat& checked);

}  // namespace crt
