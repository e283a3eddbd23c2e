// ORVCLOCK's windows on a real X server, for the window-list test (see
// tests/support/window_state_probe.h): the program's start-up installs the
// display, the strip is shown as the program shows it and its "?" and "8"
// buttons open the about and the 8-Ball windows. The strip is then hidden,
// its states dropped as a window manager drops them when a window is
// withdrawn, and shown again.
#include <xcb/xcb.h>

#include <QAbstractButton>

#include "clock/clock_window.h"
#include "platform/pm/window_system.h"
#include "tests/support/window_state_probe.h"

namespace {

constexpr unsigned aboutButtonId = 1004;
constexpr unsigned eightBallButtonId = 1006;

void clickStripButton(test_support::WindowStateProbe& probe, unsigned buttonId) {
    auto* button = qobject_cast<QAbstractButton*>(
        probe.display().widgetFor(pm::childWithId(probe.firstWindow(), buttonId)));
    if (button == nullptr) test_support::failProbe("the strip has no button " + std::to_string(buttonId));
    button->click();
}

}  // namespace

int main() {
    test_support::WindowStateProbe probe;
    auto strip = static_cast<pm::Handle>((new ClockWindow(nullptr))->handle());
    QWidget* stripWindow = probe.printFirstWindow(strip, "strip");

    clickStripButton(probe, aboutButtonId);
    probe.printOpenedWindow("about");
    clickStripButton(probe, eightBallButtonId);
    probe.printOpenedWindow("8-Ball");

    pm::showWindow(strip, false);
    probe.waitUntil([&] { return probe.server().mapState(stripWindow) == XCB_MAP_STATE_UNMAPPED; },
                    "the server unmapped the strip");
    probe.server().dropStates(stripWindow);
    pm::showWindow(strip, true);
    probe.printStatesOnceMapped(stripWindow, "strip shown again");

    probe.closeAllAndRun();
    return 0;
}
