// The executables' start-up: without a display a program says so on one line
// of standard error and ends with status 1 before its main; with one, the
// display is installed before main and the model's loop is Qt's.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct ProbeRun {
    int status = -1;
    std::string output;
    std::string errors;
};

std::string contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

ProbeRun runProbe(const std::string& environment) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qt_startup_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // Leaks that Qt's libraries leave at exit are not what this test is about.
    std::string command =
        "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" "
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
        environment + " '" + STARTUP_PROBE + "' >'" + (folder / "out").string() + "' 2>'" +
        (folder / "err").string() + "'";
    int result = std::system(command.c_str());
    ProbeRun run{WIFEXITED(result) ? WEXITSTATUS(result) : -1, contents(folder / "out"),
                 contents(folder / "err")};
    std::filesystem::remove_all(folder);
    return run;
}

TEST(Startup, WithoutADisplayTheProgramSaysSoOnOneLineAndEnds) {
    ProbeRun run = runProbe("");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors,
              "qt_startup_probe: no display found: set DISPLAY or WAYLAND_DISPLAY, or run with "
              "QT_QPA_PLATFORM=vnc on a headless machine\n");
    EXPECT_EQ(run.output, "") << "main never ran";
}

TEST(Startup, WithAPlatformTheDisplayIsInstalledBeforeMain) {
    ProbeRun run = runProbe("QT_QPA_PLATFORM=offscreen");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.output, "application made before main\nloop ended when the window closed\n");
}

}  // namespace
