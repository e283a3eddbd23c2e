// A private X server for tests (see private_x_server.h).
#include "tests/support/private_x_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace test_support {
namespace {

namespace fs = std::filesystem;

// Starts Xvfb on the first display from :90 to :99 that works and ends it with the object. The
// constructor finds the program and tries numbers until `name` is set; if none works, `name` stays
// empty and `problem` says why. `pid` is the running child or -1, and is reset as soon as that
// child has been reaped.
std::string socketOf(int number) { return "/tmp/.X11-unix/X" + std::to_string(number); }

std::string lockOf(int number) { return "/tmp/.X" + std::to_string(number) + "-lock"; }

std::string programOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // An empty entry in PATH means the current directory.
        fs::path candidate = fs::path(folder.empty() ? "." : folder) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return "";
}

// The process id that an X server writes into its lock file, or -1.
pid_t lockHolder(const std::string& lock) {
    std::ifstream file(lock);
    long holder = -1;
    // A missing or still unfinished lock file gives -1, which matches no child's id.
    return file >> holder ? static_cast<pid_t>(holder) : -1;
}

}  // namespace

// Either file is enough: a server still starting, or leftovers of one that died, makes the number
// count as taken.
bool xDisplayInUse(int number) { return fs::exists(socketOf(number)) || fs::exists(lockOf(number)); }

PrivateXServer::PrivateXServer() {
    std::string program = programOnPath("Xvfb");
    if (program.empty()) {
        problem = "Xvfb is not installed: scripts/install-deps installs it (the Debian package xvfb)";
        return;
    }
    for (int number = 90; number <= 99 && name.empty(); ++number) tryDisplay(program, number);
    if (name.empty()) problem = "Xvfb started on none of the displays :90 to :99";
}

PrivateXServer::~PrivateXServer() { stop(); }

void PrivateXServer::tryDisplay(const std::string& program, int number) {
    if (xDisplayInUse(number)) return;
    std::string display = ":" + std::to_string(number);
    pid = fork();
    if (pid == -1) return;
    if (pid == 0) {
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(program.c_str(), "Xvfb", display.c_str(), "-nolisten", "tcp", "-screen", "0", "1024x768x24",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    // The server is ready for clients once its socket is there and its lock
    // names it; it ends at once when another server took the number in the
    // meantime.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        // The socket alone could belong to another server; the lock must hold our child's id.
        if (fs::exists(socketOf(number)) && lockHolder(lockOf(number)) == pid) {
            name = display;
            return;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            // The child is already reaped, so its id may be reused and must not be signalled
            // later.
            pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Ends a server that was not ready in 10 seconds, before the next attempt overwrites `pid`.
    stop();
}

void PrivateXServer::stop() {
    // Also a guard for kill, where -1 would address every process we may signal and 0 our own
    // group.
    if (pid <= 0) return;
    // SIGTERM lets the server remove its socket and lock; only after 3 seconds is it killed
    // outright.
    kill(pid, SIGTERM);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid = -1;
}

}  // namespace test_support
