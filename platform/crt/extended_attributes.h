// The extended attributes that a file replacing another takes from it.
//
// Tags and comments that file managers keep (user.*), and what the system or
// root keeps on a file (security.*, trusted.*), belong to the file and not to
// its text: a plain write keeps them, so a replacement must too. Not for the
// access lists (the system.* names), which giveAccessOf gives, nor for file
// capabilities, which a replacement drops as it drops setuid.
#pragma once

namespace crt {

// Gives the file open on the descriptor every extended attribute of the file
// at the path (the path itself, not a link's target) but those above; one
// that the new file already has with the same value is left as it is. True
// as well where the file system keeps no attributes; false with errno set
// when one could not be read or given.
bool giveAttributesOf(int descriptor, const char* path);

}  // namespace crt
