// Both programs' windows in the window list, on a real X server: a top-level
// frame keeps its task-bar and pager entries when its style (a frame made in
// code: KAVORIN's main and field-definition windows) or its creation flags (a
// frame from a dialog template: the about, 8-Ball, logon and data-set-name
// windows) ask for an entry; the strip, which asks with neither, has the
// states that keep it out of the task bar and the pager, also when it is shown
// again after a window manager dropped them. The test starts a private Xvfb
// (no window manager, so nothing but the display and Qt writes the states) and
// runs each program's windows in a probe program against it (see
// tests/support/window_state_probe.h), which reads the states back from the
// server.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/private_x_server.h"

namespace {

// Runs the probe on the display through Qt's xcb platform, with the rest of
// the test's environment.
test_support::ProgramRun runProbe(const std::string& probe, const std::string& display) {
    return test_support::runProgram(probe, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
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

TEST(WindowList, OnlyAFrameAskingWithNeitherStyleNorFlagSkipsTaskBarAndPager) {
    test_support::PrivateXServer server;
    ASSERT_FALSE(server.display().empty()) << server.why();

    struct Window {
        const char* label;
        bool outOfTheList;
    };
    struct Program {
        const char* probe;
        std::vector<Window> windows;
    };
    const Program programs[] = {
        {ORVCLOCK_WINDOW_LIST_PROBE,
         {{"strip", true}, {"strip shown again", true}, {"about", false}, {"8-Ball", false}}},
        {KAVORIN_WINDOW_LIST_PROBE,
         {{"main", false}, {"fields", false}, {"logon", false}, {"data-set name", false}}},
    };
    for (const Program& program : programs) {
        test_support::ProgramRun run = runProbe(program.probe, server.display());
        ASSERT_EQ(run.status, 0) << program.probe << ":\n" << run.errors << run.output;

        auto states = statesByWindow(run.output);
        for (const Window& window : program.windows) {
            ASSERT_TRUE(states.contains(window.label)) << window.label << " missing from:\n" << run.output;
            const std::vector<std::string>& names = states[window.label];
            for (const char* state : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
                EXPECT_EQ(std::count(names.begin(), names.end(), state), window.outOfTheList ? 1 : 0)
                    << window.label << ", " << state << ", in:\n"
                    << run.output;
            }
        }
    }
}

}  // namespace
