// KAVORIN's windows on a real X server, for the window-list test (see
// tests/support/window_state_probe.h): the program's start-up installs the
// display, the main window is built as main builds it, and its menu bar opens
// the field-definition window (View > Fields), whose frame, like the main
// window's, is made in code, and the logon and data-set-name windows (File >
// Logon, File > Open DSName), whose frames come from their dialog templates.
#include <QAction>

#include "platform/pm/window_system.h"
#include "platform/qt/frame_widget.h"
#include "platform/qt/menu_bar.h"
#include "tests/support/window_state_probe.h"
#include "ui/main_window.h"

namespace {

constexpr unsigned logonCommand = 258;
constexpr unsigned openDSNameCommand = 259;
constexpr unsigned fieldsCommand = 275;

void chooseFromMenuBar(test_support::WindowStateProbe& probe, unsigned itemId) {
    auto* mainWindow = dynamic_cast<qtdisplay::FrameWidget*>(probe.display().widgetFor(probe.firstWindow()));
    QAction* item = mainWindow != nullptr && mainWindow->menuBar() != nullptr
                        ? mainWindow->menuBar()->actionFor(itemId)
                        : nullptr;
    if (item == nullptr) test_support::failProbe("the menu bar has no item " + std::to_string(itemId));
    item->trigger();
}

}  // namespace

int main() {
    test_support::WindowStateProbe probe;
    probe.printFirstWindow(static_cast<pm::Handle>((new MainWindow(nullptr))->handle()), "main");

    chooseFromMenuBar(probe, fieldsCommand);
    probe.printOpenedWindow("fields");
    chooseFromMenuBar(probe, logonCommand);
    probe.printOpenedWindow("logon");
    chooseFromMenuBar(probe, openDSNameCommand);
    probe.printOpenedWindow("data-set name");

    probe.closeAllAndRun();
    return 0;
}
