// How "sysout.dat" is replaced: the temporary file is never open to others,
// the new file carries no setuid, setgid or sticky bit and keeps the old
// owner and group, a target of the longest name still gets a temporary file
// beside it, and a program ended by a termination signal at any moment of a
// replacement or a write in place (also as the first process of a PID
// namespace) leaves no temporary file behind and the file whole.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "engine/records.h"
#include "platform/crt/file_replacement.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/child_process.h"

namespace {

namespace fs = std::filesystem;

const std::set<std::string> OnlySysout{"host", "proclib", "sysout.dat"};

// The permission bits of every temporary file in the folder that others may use.
mode_t openToOthersIn(const fs::path& folder) {
    mode_t bits = 0;
    for (const std::string& name : entriesOf(folder.string())) {
        struct stat status {};
        if (name.rfind(".sysout.dat.", 0) == 0 && lstat((folder / name).c_str(), &status) == 0)
            bits |= status.st_mode & 077;
    }
    return bits;
}

mode_t permissionsOf(const char* path) {
    struct stat status {};
    return stat(path, &status) == 0 ? status.st_mode & 07777 : 0;
}

}  // namespace

using SysoutReplacement = EngineTest;

// The child stops at every system call of a Generate, and at each stop the
// test looks at the folder: between the creation of the temporary file and
// the rename no one else may open it, even under an umask that takes nothing
// away.
TEST_F(SysoutReplacement, ThePrivateTextIsNeverOpenToOthers) {
    writeFile("sysout.dat", "private\r\n");
    fs::permissions("sysout.dat", fs::perms::owner_read | fs::perms::owner_write);
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        umask(0);
        generateCobolStub();
        _exit(StatusMessage.isEmpty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSTOPPED(status));
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_EXITKILL);
    mode_t seen = 0;
    int stops = 0;
    while (ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) == 0 && waitpid(child, &status, 0) == child &&
           WIFSTOPPED(status)) {
        seen |= openToOthersIn(".");
        ++stops;
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_GT(stops, 10) << "the child was traced";
    EXPECT_EQ(seen, 0u) << "permission bits for others seen: " << std::oct << seen;
    EXPECT_EQ(readFile("sysout.dat"), CobolStub);
    EXPECT_EQ(permissionsOf("sysout.dat"), 0600u);
}

TEST_F(SysoutReplacement, SetuidSetgidAndStickyAreNotCarriedOver) {
    struct Case {
        mode_t old;
        mode_t replaced;
    } cases[] = {{06775, 0775}, {04700, 0700}, {02640, 0640}, {01644, 0644}};
    for (const Case& item : cases) {
        writeFile("sysout.dat", "old\r\n");
        ASSERT_EQ(chmod("sysout.dat", item.old), 0);
        ASSERT_EQ(permissionsOf("sysout.dat"), item.old) << std::oct << item.old;
        generateCobolStub();
        EXPECT_EQ(StatusMessage, "") << std::oct << item.old;
        EXPECT_EQ(readFile("sysout.dat"), CobolStub) << std::oct << item.old;
        EXPECT_EQ(permissionsOf("sysout.dat"), item.replaced) << std::oct << item.old;
    }
}

// Root gives the new file the old owner and group, so the user whose file it
// was can still generate. (Users who cannot give them are written in place.)
TEST_F(SysoutReplacement, RootGivesTheReplacementTheOldOwnerAndGroup) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make files of other users";
    writeFile("sysout.dat", "old\r\n");
    ASSERT_EQ(chown("sysout.dat", 4242, 4343), 0);
    generateCobolStub();
    EXPECT_EQ(StatusMessage, "");
    struct stat status {};
    ASSERT_EQ(stat("sysout.dat", &status), 0);
    EXPECT_EQ(status.st_uid, 4242u);
    EXPECT_EQ(status.st_gid, 4343u);
    EXPECT_EQ(readFile("sysout.dat"), CobolStub);
}

// The temporary name adds eight characters to the target's; a target whose
// name is as long as a name may be still gets one.
TEST_F(SysoutReplacement, ATargetOfTheLongestNamesIsWritten) {
    for (std::size_t length : {250u, 255u}) {
        std::string target = std::string(length - 4, 'n') + ".txt";
        writeFile(target, "old\r\n");
        fs::remove("sysout.dat");
        fs::create_symlink(target, "sysout.dat");
        generateCobolStub();
        EXPECT_EQ(StatusMessage, "") << length;
        EXPECT_TRUE(fs::is_symlink("sysout.dat")) << length;
        EXPECT_EQ(readFile(target), CobolStub) << length;
        EXPECT_EQ(entriesOf(".").size(), 4u) << "no temporary file is left, " << length;
        fs::remove(target);
    }
}

// The child holds a replacement with part of its text written when the
// signal comes; it ends of that signal, and only the old file is left.
TEST_F(SysoutReplacement, ATerminationSignalRemovesThePendingFile) {
    writeFile("sysout.dat", "old\r\n");
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        std::fflush(nullptr);
        pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            FILE* stream = crt::openReplacement("sysout.dat", "w");
            if (stream == nullptr || std::fputs("new text\n", stream) < 0 || std::fflush(stream) != 0) _exit(1);
            if (write(ready[1], "r", 1) != 1) _exit(1);
            for (;;) pause();
        }
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1) << signal;
        close(ready[0]);
        EXPECT_EQ(entriesOf(".").size(), 4u) << "the temporary file is there, " << signal;
        kill(child, signal);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal << ", status " << status;
        EXPECT_EQ(entriesOf("."), OnlySysout) << signal;
        EXPECT_EQ(readFile("sysout.dat"), "old\r\n") << signal;
    }
}

namespace {

bool replaceSysoutWith(const char* text) {
    FILE* stream = crt::openReplacement("sysout.dat", "wb");
    return stream != nullptr && std::fputs(text, stream) >= 0 && crt::closeReplacement(stream);
}

// Where the child is when the signal comes: in its first replacement or a
// later one, whether the signal is taken on the replacing thread or on
// another one (as on one of the display's threads), and whether the child is
// another user, who writes the file in place in a folder where they may make
// no file.
struct SignalCase {
    const char* name;
    bool later;
    bool otherThread;
    bool inPlace;
};

constexpr uid_t InPlaceWriter = 5001;
constexpr gid_t InPlaceGroup = 5200;

struct SignalledRun {
    int status = 0;
    bool pastTheEnd = false;  // the replacement was over before the signal
};

// The child replaces "sysout.dat", then waits for the signal with its mask
// unchanged. The tracer stops it at every system call and sends SIGTERM to the
// process at the given stop, or at the wait when the replacement had fewer.
SignalledRun runSignalledAt(const SignalCase& item, int moment) {
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        if (item.inPlace && !test_support::becomeUser(InPlaceWriter, InPlaceGroup)) _exit(4);
        if (item.later && !replaceSysoutWith("first\r\n")) _exit(3);
        if (item.otherThread) {
            std::thread([] {
                for (;;) pause();
            }).detach();
            sigset_t termination;
            sigemptyset(&termination);
            for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&termination, signal);
            pthread_sigmask(SIG_BLOCK, &termination, nullptr);
        }
        raise(SIGSTOP);
        replaceSysoutWith("new\r\n");
        sigset_t mask;
        pthread_sigmask(SIG_SETMASK, nullptr, &mask);
        for (;;) sigsuspend(&mask);
    }
    SignalledRun run;
    waitpid(child, &run.status, 0);
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int stops = 0;
    bool sent = false;
    long delivered = 0;
    while (ptrace(PTRACE_SYSCALL, child, nullptr, delivered) == 0 && waitpid(child, &run.status, 0) == child &&
           WIFSTOPPED(run.status)) {
        delivered = 0;
        if (WSTOPSIG(run.status) != (SIGTRAP | 0x80)) {
            delivered = WSTOPSIG(run.status);
            continue;
        }
        __ptrace_syscall_info call{};
        ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call);
        bool waiting = call.op == PTRACE_SYSCALL_INFO_ENTRY && call.entry.nr == SYS_rt_sigsuspend;
        if (!sent && (++stops == moment || waiting)) {
            run.pastTheEnd = waiting;
            sent = true;
            kill(child, SIGTERM);
        }
    }
    // A signal taken on the other thread may end the child while the tracer
    // looks at it.
    while (!WIFEXITED(run.status) && !WIFSIGNALED(run.status) && waitpid(child, &run.status, 0) == child) {
    }
    return run;
}

}  // namespace

// At every stop from before the first temporary file exists (the handlers'
// installation among them) to the end of the rename or the write in place,
// the child dies of the signal, no temporary file is left, and "sysout.dat"
// holds the old text or the new one, whole.
TEST_F(SysoutReplacement, ATerminationSignalAtAnyMomentLeavesNoTemporaryFile) {
    const SignalCase cases[] = {
        {"first replacement", false, false, false},
        {"later replacement", true, false, false},
        {"first replacement, another thread", false, true, false},
        {"later replacement, another thread", true, true, false},
        {"in place", false, false, true},
        {"in place, another thread", false, true, true},
    };
    for (const SignalCase& item : cases) {
        if (item.inPlace && geteuid() != 0) {
            std::cout << "skipped, needs root to act as another user: " << item.name << "\n";
            continue;
        }
        // Longer than the new text, so that a write in place cut short before
        // the file is cut to its new length would show.
        const std::string before = item.inPlace ? "an older and longer text\r\n" : "old\r\n";
        const std::string old = item.later ? "first\r\n" : before;
        if (item.inPlace) {
            ASSERT_EQ(chown(".", InPlaceWriter, InPlaceGroup), 0);
        }
        ASSERT_EQ(chmod(".", item.inPlace ? 0555 : 0700), 0);
        for (int moment = 1; moment < 1000; ++moment) {
            writeFile("sysout.dat", before);
            if (item.inPlace) {
                ASSERT_EQ(chown("sysout.dat", InPlaceWriter, InPlaceGroup), 0);
            }
            SignalledRun run = runSignalledAt(item, moment);
            std::set<std::string> entries = entriesOf(".");
            for (const std::string& name : entries)
                if (OnlySysout.count(name) == 0) fs::remove(name);
            std::string text = readFile("sysout.dat");
            EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGTERM)
                << item.name << ", stop " << moment << ", status " << run.status;
            EXPECT_EQ(entries, OnlySysout) << item.name << ", stop " << moment;
            if (run.pastTheEnd) {
                EXPECT_EQ(text, "new\r\n") << item.name;
                EXPECT_GT(moment, 10) << item.name << ": the child was traced";
                break;
            }
            EXPECT_TRUE(text == old || text == "new\r\n") << item.name << ", stop " << moment << ": " << text;
        }
    }
}

namespace {

// Codes of the child that starts the namespace.
constexpr int NoNamespace = 10;
constexpr int FirstProcessRanOn = 11;
constexpr int FirstProcessFailed = 12;

}  // namespace

// A container's entry point: the kernel does not end the first process of a
// PID namespace by the default action of a signal sent inside it, so the one
// that the handler raises again would be lost. The process still ends, by
// the signal or with the status 128 + 15, and leaves no temporary file.
TEST_F(SysoutReplacement, ATerminationSignalEndsTheFirstProcessOfAPidNamespace) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root for a new PID namespace";
    writeFile("sysout.dat", "old\r\n");
    int result = test_support::exitStatusOfChild(
        [] {
            int ready[2];
            if (unshare(CLONE_NEWPID) != 0 || pipe(ready) != 0) return NoNamespace;
            pid_t first = fork();
            if (first == 0) {
                FILE* stream = crt::openReplacement("sysout.dat", "w");
                if (stream == nullptr || std::fputs("new text\n", stream) < 0 || std::fflush(stream) != 0 ||
                    write(ready[1], "r", 1) != 1)
                    _exit(1);
                for (;;) pause();
            }
            close(ready[1]);
            char byte = 0;
            if (first == -1 || read(ready[0], &byte, 1) != 1) return FirstProcessFailed;
            kill(first, SIGTERM);
            int status = 0;
            if (!test_support::endedWithin(first, 5, status)) return FirstProcessRanOn;
            bool bySignal = WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM;
            bool byExit = WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM;
            return bySignal || byExit ? 0 : FirstProcessFailed;
        },
        20);
    if (result == NoNamespace) GTEST_SKIP() << "no new PID namespace can be made here";
    EXPECT_EQ(result, 0) << (result == FirstProcessRanOn ? "the first process ran on after SIGTERM" : "");
    EXPECT_EQ(entriesOf("."), OnlySysout);
    EXPECT_EQ(readFile("sysout.dat"), "old\r\n");
}
