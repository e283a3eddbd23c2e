// The clock strip on a real X server whose screen changes size: the desktop
// follows the screen, and the strip stays at its lower-left corner when the
// screen becomes smaller and when it gets its size back, as does a window
// opened on the smaller screen at its place from that corner. The test starts
// a private Xvfb (no window manager, so only the display places the windows)
// and runs ORVCLOCK's windows in a probe program against it (see
// screen_size_probe.cpp), which changes the screen's size over RandR as
// xrandr does.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/child_process.h"
#include "tests/support/private_x_server.h"

namespace {

// The rest of the line that starts with `start`; empty when there is none.
std::string placeAfter(const std::string& output, const std::string& start) {
    std::size_t found = output.find(start);
    if (found == std::string::npos) return "";
    std::size_t from = found + start.size();
    return output.substr(from, output.find('\n', from) - from);
}

TEST(ScreenSize, TheStripStaysAtTheLowerLeftCornerAsTheScreenChangesSize) {
    test_support::PrivateXServer server;
    ASSERT_FALSE(server.display().empty()) << server.why();
    test_support::ProgramRun run = test_support::runProgram(
        ORVCLOCK_SCREEN_SIZE_PROBE, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
        {"DISPLAY=" + server.display(), "QT_QPA_PLATFORM=xcb"});
    ASSERT_EQ(run.status, 0) << run.errors << run.output;

    const char* stripLines[] = {
        "strip at first, desktop 1024x768: left 0 below 0\n",
        "strip on the smaller screen, desktop 800x600: left 0 below 0\n",
        "strip opened on the smaller screen, desktop 800x600: left 0 below 0\n",
        "strip on the first screen again, desktop 1024x768: left 0 below 0\n",
    };
    for (const char* line : stripLines) {
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "in:\n" << run.output;
    }
    // The about window stands at its template's place from the corner: the same on either screen.
    std::string opened = placeAfter(run.output, "about opened on the smaller screen, desktop 800x600:");
    std::string again = placeAfter(run.output, "about on the first screen again, desktop 1024x768:");
    EXPECT_FALSE(opened.empty()) << run.output;
    EXPECT_EQ(again, opened) << run.output;
}

}  // namespace
