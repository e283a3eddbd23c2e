// The choice of Qt's platform from the environment, and the one line said
// when it does not start, as a table.
#include <gtest/gtest.h>

#include "platform/qt/platform_choice.h"

namespace {

using qtdisplay::DisplayEnvironment;
using qtdisplay::WaylandPlugin;

// Puts a table of environments through three questions: whether a display is named, which platform
// is chosen, and what is said when it fails, with the Wayland plugin installed and without. Each
// row's environment lists the named platform, DISPLAY and WAYLAND_DISPLAY, where an empty string
// stands for unset. The row's name goes into each message, and a failed expectation does not stop
// the rows after it.
TEST(PlatformChoice, XWhereverDisplayIsSetWaylandOnlyAloneOrWhenNamed) {
    struct Case {
        const char* name;
        DisplayEnvironment environment;
        const char* platform;
        // Null marks the row that names no display: it doubles as the expected answer of
        // namesADisplay.
        const char* failure;  // with Qt's Wayland plugin installed
        const char* failureWithoutWaylandPlugin;
    };
    const char* missingPlugin = ": Qt's Wayland plugin (package qt6-wayland) is missing";
    // The rows keep pointers into these two strings, so both must outlive the table.
    std::string wayland9 = std::string("cannot use Wayland display wayland-9") + missingPlugin;
    std::string wayland0 = std::string("cannot use Wayland display wayland-0") + missingPlugin;
    const Case cases[] = {
        {"DISPLAY only", {"", ":1", ""}, "xcb", "cannot open display :1", "cannot open display :1"},
        {"DISPLAY with WAYLAND_DISPLAY (XWayland)",
         {"", ":1", "wayland-9"},
         "xcb",
         "cannot open display :1",
         "cannot open display :1"},
        {"WAYLAND_DISPLAY only",
         {"", "", "wayland-9"},
         "wayland",
         "cannot open Wayland display wayland-9",
         wayland9.c_str()},
        {"wayland named beside DISPLAY",
         {"wayland", ":1", "wayland-9"},
         "wayland",
         "cannot open Wayland display wayland-9",
         wayland9.c_str()},
        {"wayland-egl named without WAYLAND_DISPLAY",
         {"wayland-egl", "", ""},
         "wayland-egl",
         "cannot open Wayland display wayland-0",
         wayland0.c_str()},
        {"xcb named beside WAYLAND_DISPLAY",
         {"xcb", "", "wayland-9"},
         "xcb",
         "cannot open display: DISPLAY is not set",
         "cannot open display: DISPLAY is not set"},
        {"another platform named, with its arguments",
         {"vnc:size=640x480", ":1", "wayland-9"},
         "vnc:size=640x480",
         "cannot start the display platform vnc",
         "cannot start the display platform vnc"},
        {"nothing", {"", "", ""}, "", nullptr, nullptr},
    };
    for (const Case& row : cases) {
        // A named platform is enough: {"xcb", "", "wayland-9"} counts as naming a display although
        // DISPLAY is empty.
        EXPECT_EQ(qtdisplay::namesADisplay(row.environment), row.failure != nullptr) << "case " << row.name;
        EXPECT_EQ(qtdisplay::chosenPlatform(row.environment), row.platform) << "case " << row.name;
        if (row.failure == nullptr) continue;
        EXPECT_EQ(qtdisplay::platformFailure(row.environment, WaylandPlugin::Installed), row.failure)
            << "case " << row.name;
        // Differs from the line above only in the rows that end on Wayland; wayland-egl without
        // WAYLAND_DISPLAY is reported as wayland-0.
        EXPECT_EQ(qtdisplay::platformFailure(row.environment, WaylandPlugin::Missing),
                  row.failureWithoutWaylandPlugin)
            << "case " << row.name;
    }
}

}  // namespace
