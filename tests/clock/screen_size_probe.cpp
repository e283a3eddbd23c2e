// ORVCLOCK's windows on a real X server whose screen changes size, for the
// screen-size test: the strip is shown as the program shows it, the screen
// is made smaller as xrandr makes it, the about window is opened on the
// smaller screen, and the screen is given its first size again. After each
// step, once the display has placed them, the probe prints the model's
// desktop size and where the server has each window, from the screen's
// lower-left corner: "label step, desktop WxH: left L below B".
#include <QAbstractButton>
#include <cstdio>

#include "clock/clock_window.h"
#include "platform/pm/window_system.h"
#include "tests/support/window_state_probe.h"

namespace {

constexpr unsigned aboutButtonId = 1004;

struct Shown {
    const char* label;
    pm::Handle frame;
};

test_support::ServerView::Place placeOf(test_support::WindowStateProbe& probe, pm::Handle frame) {
    return probe.server().placeOf(probe.display().widgetFor(frame));
}

// Once the strip, the first window, stands at the desktop's lower-left
// corner, where the model has it: the display places every window in the
// same pass.
void printPlaces(test_support::WindowStateProbe& probe, const std::string& step,
                 const std::vector<Shown>& windows) {
    probe.waitUntil(
        [&] {
            test_support::ServerView::Place strip = placeOf(probe, windows.front().frame);
            return strip.left == 0 && strip.below == 0;
        },
        "the strip stood at the lower-left corner " + step);
    pm::Size desktop = pm::desktopSize();
    for (const Shown& window : windows) {
        test_support::ServerView::Place place = placeOf(probe, window.frame);
        std::printf("%s %s, desktop %dx%d: left %d below %d\n", window.label, step.c_str(), desktop.width,
                    desktop.height, place.left, place.below);
    }
}

}  // namespace

int main() {
    test_support::WindowStateProbe probe;
    auto strip = static_cast<pm::Handle>((new ClockWindow(nullptr))->handle());
    probe.printFirstWindow(strip, "strip");
    std::vector<Shown> windows{{"strip", strip}};
    printPlaces(probe, "at first", windows);

    probe.server().resizeScreen(800, 600);
    probe.waitUntil([] { return pm::desktopSize() == pm::Size{800, 600}; }, "the desktop is 800x600");
    printPlaces(probe, "on the smaller screen", windows);

    auto* about =
        qobject_cast<QAbstractButton*>(probe.display().widgetFor(pm::childWithId(strip, aboutButtonId)));
    if (about == nullptr) test_support::failProbe("the strip has no \"?\" button");
    about->click();
    probe.printOpenedWindow("about");
    windows.push_back({"about", probe.lastWindow()});
    printPlaces(probe, "opened on the smaller screen", windows);

    probe.server().resizeScreen(1024, 768);
    probe.waitUntil([] { return pm::desktopSize() == pm::Size{1024, 768}; }, "the desktop is 1024x768");
    printPlaces(probe, "on the first screen again", windows);

    probe.closeAllAndRun();
    return 0;
}
