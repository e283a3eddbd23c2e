// Temporary files that must not outlive the program, and writes in place
// that a signal must not cut short.
//
// A whole-file replacement keeps its text in a temporary file until the
// rename. When SIGTERM, SIGINT or SIGHUP ends the program in between (the
// user logs out, presses Ctrl+C in the terminal), the handler installed here
// removes every pending temporary file and lets the signal end the program as
// it would have. A signal that the program ignores (nohup) stays ignored. As
// the first process of a PID namespace (a container's entry point), which
// the signal's own action does not end, the handler ends the program with
// status 128 + the signal.
//
// The handlers are installed before the first temporary file exists, and a
// file's path is noted in the same step that creates it: the signals are
// blocked on the creating thread meanwhile, and a handler taken on any other
// thread waits for that step to end. So no moment of a replacement, on any
// thread, leaves a file that the handler does not know of. A file written in
// place is written in such a step as well, so it is left whole.
#pragma once

#include <sys/types.h>

#include <functional>

namespace crt {

// Creates a new file at the path (relative to the current folder or
// absolute), open for reading and writing, with the mode given to open(2),
// and keeps the path for the handler in a fixed buffer. The descriptor, with
// the slot for forgetPendingFile; -1 with errno set when the file exists or
// cannot be made, when the path is too long, when too many files are pending,
// or when the program is ending of a signal.
int createPendingFile(const char* path, mode_t mode, int& slot);
// The file is no longer the program's to remove: renamed or removed.
void forgetPendingFile(int slot);

// Runs the write with the termination signals blocked on this thread, while
// a termination handler taken on any other thread waits for it to return.
// The write's result; false with errno EINTR, without running it, when the
// program is ending of a signal.
bool writeUninterrupted(const std::function<bool()>& write);

}  // namespace crt
