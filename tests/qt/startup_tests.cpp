// The executables' start-up: without a display a program says so on one line
// of standard error and ends with status 1 before its main; with one, the
// display is installed before main and the model's loop is Qt's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace {

// The probe without any display in its environment, and with the entries of
// `set`. Leaks that Qt's libraries leave at exit are not what these tests are
// about.
test_support::ProgramRun runProbe(const std::vector<std::string>& set) {
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    std::vector<std::string> entries = set;
    entries.push_back(std::string("ASAN_OPTIONS=") + (sanitizerOptions != nullptr ? sanitizerOptions : "") +
                      (sanitizerOptions != nullptr && *sanitizerOptions != '\0' ? ":" : "") +
                      "detect_leaks=0");
    return test_support::runProgram(
        STARTUP_PROBE, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "ASAN_OPTIONS"}, entries);
}

TEST(Startup, WithoutADisplayTheProgramSaysSoOnOneLineAndEnds) {
    test_support::ProgramRun run = runProbe({});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors,
              "qt_startup_probe: no display found: set DISPLAY or WAYLAND_DISPLAY, or run with "
              "QT_QPA_PLATFORM=vnc on a headless machine\n");
    EXPECT_EQ(run.output, "") << "main never ran";
}

TEST(Startup, WithAPlatformTheDisplayIsInstalledBeforeMain) {
    test_support::ProgramRun run = runProbe({"QT_QPA_PLATFORM=offscreen"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.output, "application made before main\nloop ended when the window closed\n");
}

}  // namespace
