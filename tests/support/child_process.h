// Running a piece of a test in a child process: for calls that might hang
// (a named pipe opened for reading blocks until a writer comes) and for limits
// that must not touch the test itself (a file-size limit that makes writes
// fail as on a full disk).
#pragma once

#include <functional>

namespace test_support {

constexpr int ChildTimedOut = -1;
constexpr int ChildCrashed = -2;

// Forks, runs body in the child and exits with what it returns. The child's
// exit status, ChildTimedOut when it ran longer than the seconds given (it is
// killed), or ChildCrashed when a signal ended it.
int exitStatusOfChild(const std::function<int()>& body, int seconds = 10);

// In the child: every write that would make a file longer than the given
// number of bytes fails with EFBIG, as on a full disk.
void limitFileSizeTo(long bytes);

}  // namespace test_support
