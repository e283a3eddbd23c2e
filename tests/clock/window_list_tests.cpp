// ORVCLOCK's windows in the window list, on a real X server: the strip, whose
// frame lacks the window-list flag, has the states that keep it out of the task
// bar and the pager, also when it is shown again after a window manager dropped
// them; the about window, which has the flag, has neither. The test starts a
// private Xvfb (no window manager, so nothing but the display and Qt writes the
// states) and runs the windows in a probe program against it (see
// window_list_probe.cpp), which reads the states back from the server.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/child_process.h"

namespace {

namespace fs = std::filesystem;

std::string programOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        fs::path candidate = fs::path(folder.empty() ? "." : folder) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return "";
}

// An X virtual frame buffer of the test's own, on the first free display from
// :90 to :99, ended with the test.
class PrivateXServer {
  public:
    PrivateXServer() {
        std::string program = programOnPath("Xvfb");
        if (program.empty()) {
            problem = "Xvfb is not installed: scripts/install-deps installs it (the Debian package xvfb)";
            return;
        }
        for (int number = 90; number <= 99 && name.empty(); ++number) tryDisplay(program, number);
        if (name.empty()) problem = "Xvfb started on none of the displays :90 to :99";
    }
    ~PrivateXServer() { stop(); }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    const std::string& display() const { return name; }  // empty when no server runs
    const std::string& why() const { return problem; }

  private:
    void tryDisplay(const std::string& program, int number) {
        std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
        if (fs::exists(socket) || fs::exists(lock)) return;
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
            if (fs::exists(socket) && lockHolder(lock) == pid) {
                name = display;
                return;
            }
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        stop();
    }

    // The process id that an X server writes into its lock file, or -1.
    static pid_t lockHolder(const std::string& lock) {
        std::ifstream file(lock);
        long holder = -1;
        return file >> holder ? static_cast<pid_t>(holder) : -1;
    }

    void stop() {
        if (pid <= 0) return;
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

    pid_t pid = -1;
    std::string name;
    std::string problem;
};

// Runs the probe on the display through Qt's xcb platform, with the rest of
// the test's environment.
test_support::ProgramRun runProbe(const std::string& display) {
    return test_support::runProgram(WINDOW_LIST_PROBE, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                    {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"});
}

// The probe's lines "label: NAME NAME ..." as the names under each label.
std::map<std::string, std::vector<std::string>> statesByWindow(const std::string& output) {
    std::map<std::string, std::vector<std::string>> states;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::istringstream names(line.substr(colon + 1));
        std::vector<std::string>& list = states[line.substr(0, colon)];
        for (std::string name; names >> name;) list.push_back(name);
    }
    return states;
}

TEST(WindowList, OnlyTheFramesWithTheFlagHaveTaskBarAndPagerEntries) {
    PrivateXServer server;
    ASSERT_FALSE(server.display().empty()) << server.why();
    test_support::ProgramRun run = runProbe(server.display());
    ASSERT_EQ(run.status, 0) << run.errors << run.output;

    auto states = statesByWindow(run.output);
    struct Case {
        const char* window;
        bool outOfTheList;
    };
    const Case cases[] = {{"strip", true}, {"strip shown again", true}, {"about", false}};
    for (const Case& row : cases) {
        ASSERT_TRUE(states.contains(row.window)) << row.window << " missing from:\n" << run.output;
        const std::vector<std::string>& names = states[row.window];
        for (const char* state : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
            EXPECT_EQ(std::count(names.begin(), names.end(), state), row.outOfTheList ? 1 : 0)
                << row.window << ", " << state << ", in:\n"
                << run.output;
        }
    }
}

}  // namespace
