// The choice of Qt's platform and its failure line (see platform_choice.h).
#include "platform/qt/platform_choice.h"

namespace qtdisplay {
namespace {

// Without a ':' find gives npos and substr keeps the whole name; "vnc:size=800x600" becomes "vnc".
std::string withoutArguments(const std::string& platform) { return platform.substr(0, platform.find(':')); }

}  // namespace

// Tests the same three fields as chosenPlatform, so it is true exactly when that returns a
// non-empty name.
bool namesADisplay(const DisplayEnvironment& environment) {
    return !environment.platform.empty() || !environment.xDisplay.empty() ||
           !environment.waylandDisplay.empty();
}

std::string chosenPlatform(const DisplayEnvironment& environment) {
    if (!environment.platform.empty()) return environment.platform;
    if (!environment.xDisplay.empty()) return "xcb";
    if (!environment.waylandDisplay.empty()) return "wayland";
    return "";
}

std::string platformFailure(const DisplayEnvironment& environment, WaylandPlugin waylandPlugin) {
    std::string platform = withoutArguments(chosenPlatform(environment));
    // Only a platform named explicitly gets here, since chosenPlatform falls back to "xcb" only
    // with xDisplay set.
    if (platform == "xcb" && environment.xDisplay.empty()) return "cannot open display: DISPLAY is not set";
    if (platform == "xcb") return "cannot open display " + environment.xDisplay;
    // The prefix also takes in variants such as "wayland-egl".
    if (platform.starts_with("wayland")) {
        // Wayland clients try "wayland-0" when WAYLAND_DISPLAY is unset, so the message names that
        // socket.
        std::string display = environment.waylandDisplay.empty() ? "wayland-0" : environment.waylandDisplay;
        if (waylandPlugin == WaylandPlugin::Missing) {
            return "cannot use Wayland display " + display +
                   ": Qt's Wayland plugin (package qt6-wayland) is missing";
        }
        return "cannot open Wayland display " + display;
    }
    return "cannot start the display platform " + platform;
}

}  // namespace qtdisplay
