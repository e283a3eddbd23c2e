// Child processes for tests (see child_process.h).
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

// Runs test code or a whole program in a forked child with a time limit, and offers restrictions
// for such a child to put on itself. runProgram prepares the environment and two capture files,
// then hands the redirect and exec to exitStatusOfChild, which waits through endedWithin. The
// restricting functions change the process that calls them, and a filter cannot be taken off
// again, so they belong inside the body that the child runs.
extern char** environ;

namespace test_support {

bool endedWithin(pid_t child, int seconds, int& status) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // With WNOHANG, 0 means the child is still running, so the loop polls every 5 ms until it ends
    // or the deadline passes.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Waits without a limit after the kill, so that no zombie is left behind.
            waitpid(child, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

int exitStatusOfChild(const std::function<int()>& body, int seconds) {
    // Text still buffered at the fork would be copied into the child and could be written twice.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == -1) return ChildCrashed;
    // _exit skips exit handlers and stdio's flush, so a body that prints through stdio must flush
    // for itself.
    if (child == 0) _exit(body());
    int status = 0;
    if (!endedWithin(child, seconds, status)) return ChildTimedOut;
    // An exit status is 0 to 255 (a body returning -1 gives 255), so it cannot be mistaken for the
    // negative results.
    return WIFEXITED(status) ? WEXITSTATUS(status) : ChildCrashed;
}

void limitFileSizeTo(long bytes) {
    // By default this signal ends the process; ignored, the write returns EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    setrlimit(RLIMIT_FSIZE, &limit);
}

namespace {

// The architecture whose system call numbers the program was built with.
#if defined(__x86_64__)
constexpr __u32 BuiltArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr __u32 BuiltArchitecture = AUDIT_ARCH_AARCH64;
#else
#error "no seccomp architecture for this target"
#endif

sock_filter refusalWith(int error) {
    return BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<__u32>(error) & SECCOMP_RET_DATA));
}

template <std::size_t Length>
bool installFilter(sock_filter (&filter)[Length]) {
    sock_fprog program{static_cast<unsigned short>(Length), filter};
    // Without no_new_privs the kernel refuses a filter from an unprivileged process, so it is set
    // first.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace

bool refuseSystemCall(long number, int error) {
    // Jump offsets count the instructions to skip. A foreign architecture skips 3 and another call
    // number skips 1, both landing on the final allow; a match falls through to the refusal.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, BuiltArchitecture, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(number), 0, 1),
        refusalWith(error),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    return installFilter(filter);
}

// The flags are openat's third argument; its low word, first on the
// little-endian machines this builds for, holds them all.
bool refuseOpensThatMayCreate(int error) {
    // Masking leaves O_CREAT alone for O_WRONLY | O_CREAT | O_TRUNC, which is refused. With O_EXCL
    // both bits remain, and without O_CREAT the comparison fails too, so those opens skip to the
    // allow.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, BuiltArchitecture, 0, 6),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_STMT(BPF_ALU | BPF_AND | BPF_K, O_CREAT | O_EXCL),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, O_CREAT, 0, 1),
        refusalWith(error),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    return installFilter(filter);
}

bool becomeUser(uid_t user, gid_t group, std::initializer_list<gid_t> otherGroups) {
    std::vector<gid_t> groups(otherGroups);
    // The user id goes last: once it is given up, the process may no longer change its groups.
    // Setting real, effective and saved ids together leaves no way back.
    return setgroups(groups.size(), groups.data()) == 0 && setresgid(group, group, group) == 0 &&
           setresuid(user, user, user) == 0;
}

namespace {

// The test's environment, changed as runProgram is asked.
std::vector<std::string> environmentFor(const std::vector<std::string>& unset,
                                        const std::vector<std::string>& set) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        std::string entry = *variable;
        std::string name = entry.substr(0, entry.find('='));
        if (std::find(unset.begin(), unset.end(), name) == unset.end()) variables.push_back(entry);
    }
    // Entries are appended, not merged: to replace an inherited variable, name it in `unset` as
    // well, or it appears twice.
    variables.insert(variables.end(), set.begin(), set.end());
    return variables;
}

std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& unset,
                      const std::vector<std::string>& set, int seconds) {
    std::vector<std::string> variables = environmentFor(unset, set);
    std::vector<char*> environment;
    // These pointers refer into `variables`, which must stay unchanged until the exec; all of this
    // is allocated before the fork.
    for (std::string& entry : variables) environment.push_back(entry.data());
    environment.push_back(nullptr);
    std::string programPath = program;
    char* arguments[] = {programPath.data(), nullptr};

    // The process id keeps test programs running side by side apart; calls within one process
    // share the folder, so they must not overlap.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("program_run_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::string output = (folder / "out").string();
    std::string errors = (folder / "err").string();
    ProgramRun run;
    // Between the fork and the exec only calls that are safe in a child of a
    // process with threads (Qt's tests have some).
    run.status = exitStatusOfChild(
        [&] {
            int outputFile = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int errorFile = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            // 126 tells a failed redirection from 127, a failed exec; execve returns only on
            // failure.
            if (outputFile == -1 || errorFile == -1 || dup2(outputFile, STDOUT_FILENO) == -1 ||
                dup2(errorFile, STDERR_FILENO) == -1)
                return 126;
            execve(programPath.c_str(), arguments, environment.data());
            return 127;
        },
        seconds);
    run.output = contentsOf(output);
    run.errors = contentsOf(errors);
    std::filesystem::remove_all(folder);
    return run;
}

}  // namespace test_support
