// Temporary files that must not outlive the program.
//
// A whole-file replacement keeps its text in a temporary file until the
// rename. When SIGTERM, SIGINT or SIGHUP ends the program in between (the
// user logs out, presses Ctrl+C in the terminal), the handler installed here
// removes every pending temporary file and lets the signal end the program as
// it would have. A signal that the program ignores (nohup) stays ignored.
#pragma once

namespace crt {

// Keeps the path (relative to the current folder or absolute) for the
// handler, in a fixed buffer, so the handler needs nothing but unlink. The
// slot for forgetPendingFile, or -1 with errno set when the path is too long
// or too many files are pending.
int rememberPendingFile(const char* path);
// The file is no longer the program's to remove: renamed or removed.
void forgetPendingFile(int slot);

}  // namespace crt
