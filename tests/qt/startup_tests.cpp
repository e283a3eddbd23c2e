// The executables' start-up: without a display, or with one that cannot be
// reached, a program says so on one line of standard error and ends with
// status 1 before its main; with one, the display is installed before main,
// the model's loop is Qt's, and SIGXFSZ is ignored; in a Wayland session with
// XWayland the program is on X.
#include <gtest/gtest.h>

#include <QDir>
#include <QLibraryInfo>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/private_x_server.h"

namespace {

// A session's runtime folder of the tests' own, empty: no display's socket is
// there, as on a desktop whose display has gone. Removed when the tests end.
struct EmptyRuntimeFolder {
    EmptyRuntimeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "startup-runtime-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~EmptyRuntimeFolder() {
        if (!path.empty()) std::filesystem::remove(path);
    }
    std::string path;
};

std::string emptyRuntimeFolder() {
    static const EmptyRuntimeFolder folder;
    return folder.path;
}

// The probe without any display in its environment (nor what would lead Qt
// to a desktop session's display), with an empty runtime folder and with the
// entries of `set`. Leaks that Qt's libraries leave at exit are not what
// these tests are about.
test_support::ProgramRun runProbe(const std::vector<std::string>& set) {
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    std::vector<std::string> entries = set;
    entries.push_back("XDG_RUNTIME_DIR=" + emptyRuntimeFolder());
    entries.push_back(std::string("ASAN_OPTIONS=") + (sanitizerOptions != nullptr ? sanitizerOptions : "") +
                      (sanitizerOptions != nullptr && *sanitizerOptions != '\0' ? ":" : "") +
                      "detect_leaks=0");
    return test_support::runProgram(STARTUP_PROBE,
                                    {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                                     "XDG_RUNTIME_DIR", "ASAN_OPTIONS"},
                                    entries);
}

// An X display that no server has, outside the private servers' :90 to :99
// so that no test starts one on it meanwhile; empty when all are taken.
std::string missingXDisplay() {
    for (int number = 60; number < 90; ++number) {
        if (!test_support::xDisplayInUse(number)) return ":" + std::to_string(number);
    }
    return "";
}

// What a program says when it cannot reach a Wayland display: that Qt's
// plugin is missing where it is (the tests hold with and without it).
std::string waylandFailure(const std::string& display) {
    QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    if (platforms.entryList({QStringLiteral("libqwayland-*.so")}).isEmpty()) {
        return "cannot use Wayland display " + display +
               ": Qt's Wayland plugin (package qt6-wayland) is missing";
    }
    return "cannot open Wayland display " + display;
}

TEST(Startup, WithoutADisplayTheProgramSaysSoOnOneLineAndEnds) {
    test_support::ProgramRun run = runProbe({});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors,
              "qt_startup_probe: no display found: set DISPLAY or WAYLAND_DISPLAY, or run with "
              "QT_QPA_PLATFORM=vnc on a headless machine\n");
    EXPECT_EQ(run.output, "") << "main never ran";
}

TEST(Startup, WhenNoPlatformStartsTheProgramNamesWhatItCouldNotReachOnOneLineAndEnds) {
    std::string display = missingXDisplay();
    ASSERT_FALSE(display.empty()) << "every X display from :60 to :89 is taken";
    struct Case {
        const char* what;
        std::vector<std::string> set;
        std::string line;
    };
    const Case cases[] = {
        {"xcb", {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display}, "cannot open display " + display},
        {"no platform named", {"DISPLAY=" + display}, "cannot open display " + display},
        {"xcb without DISPLAY", {"QT_QPA_PLATFORM=xcb"}, "cannot open display: DISPLAY is not set"},
        {"wayland",
         {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=kavorin-none"},
         waylandFailure("kavorin-none")},
        {"wayland without WAYLAND_DISPLAY", {"QT_QPA_PLATFORM=wayland-egl"}, waylandFailure("wayland-0")},
        {"only WAYLAND_DISPLAY", {"WAYLAND_DISPLAY=kavorin-none"}, waylandFailure("kavorin-none")},
        {"only WAYLAND_DISPLAY, in a Wayland session",
         {"WAYLAND_DISPLAY=kavorin-none", "XDG_SESSION_TYPE=wayland"},
         waylandFailure("kavorin-none")},
        {"a platform that does not exist",
         {"QT_QPA_PLATFORM=bogus:size=640x480"},
         "cannot start the display platform bogus"},
    };
    for (const Case& row : cases) {
        test_support::ProgramRun run = runProbe(row.set);
        EXPECT_EQ(run.status, 1) << row.what;
        EXPECT_EQ(run.errors, "qt_startup_probe: " + row.line + "\n") << row.what;
        EXPECT_EQ(run.output, "") << row.what << ": main never ran";
    }
}

TEST(Startup, WithAPlatformTheDisplayIsInstalledBeforeMainAndSIGXFSZIgnored) {
    // A child keeps an ignored signal across exec: the probe starts from the default.
    std::signal(SIGXFSZ, SIG_DFL);
    test_support::ProgramRun run = runProbe({"QT_QPA_PLATFORM=offscreen"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(
        run.output,
        "application made before main on offscreen\nSIGXFSZ ignored\nloop ended when the window closed\n");
}

TEST(Startup, InAWaylandSessionWithXWaylandTheProgramIsOnX) {
    test_support::PrivateXServer server;
    ASSERT_FALSE(server.display().empty()) << server.why();
    test_support::ProgramRun run =
        runProbe({"DISPLAY=" + server.display(), "WAYLAND_DISPLAY=kavorin-none", "XDG_SESSION_TYPE=wayland"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.output,
              "application made before main on xcb\nSIGXFSZ ignored\nloop ended when the window closed\n");
}

}  // namespace
