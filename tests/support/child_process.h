// Running a piece of a test in a child process: for calls that might hang
// (a named pipe opened for reading blocks until a writer comes), for limits
// that must not touch the test itself (a file-size limit that makes writes
// fail as on a full disk), and for the tests' probe programs, which start as
// the programs do.
#pragma once

#include <sys/types.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace test_support {

constexpr int ChildTimedOut = -1;
constexpr int ChildCrashed = -2;

// Forks, runs body in the child and exits with what it returns. The child's
// exit status, ChildTimedOut when it ran longer than the seconds given (it is
// killed), or ChildCrashed when a signal ended it.
int exitStatusOfChild(const std::function<int()>& body, int seconds = 10);

// Waits at most the seconds given for the child to end, and keeps its wait
// status. False when it ran on and was killed (SIGKILL, which also reaches
// the first process of a PID namespace from outside it).
bool endedWithin(pid_t child, int seconds, int& status);

// In the child: every write that would make a file longer than the given
// number of bytes fails with EFBIG, as on a full disk.
void limitFileSizeTo(long bytes);

// In the child: the kernel answers every call of the system call with that
// number with the error, as a file system or a security module may refuse
// it. False when the filter could not be installed.
bool refuseSystemCall(long number, int error);

// In the child: every open that may make the file but does not insist on
// making it (O_CREAT without O_EXCL) fails with the error, as the system
// refuses a plain open for writing of a file that another user planted in a
// shared sticky folder. Opens that make a new file (O_EXCL) still work.
// False when the filter could not be installed.
bool refuseOpensThatMayCreate(int error);

// In a child of root: from then on the process is the user with that group
// and the supplementary groups given, and nothing more. False when it could
// not become them.
bool becomeUser(uid_t user, gid_t group, std::initializer_list<gid_t> otherGroups = {});

// How a program ran as a child, and what it wrote.
struct ProgramRun {
    int status = ChildCrashed;  // as exitStatusOfChild gives it
    std::string output;
    std::string errors;
};

// Runs the program with the test's environment less the variables named in
// `unset` and with the "NAME=value" entries of `set`, within the seconds
// given, and keeps its standard output and standard error.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& unset,
                      const std::vector<std::string>& set, int seconds = 30);

}  // namespace test_support
