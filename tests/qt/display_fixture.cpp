// The display tests' fixture (see display_fixture.h).
#include "display_fixture.h"

#include <QApplication>
#include <QtTest/QTest>
#include <cstdlib>
#include <filesystem>

#include "display_resources.h"

namespace {

// The tests run on Qt's offscreen platform also when started by hand on a desktop.
qtdisplay::Display& installDisplay() {
    // A non-empty value from the environment wins. The variable has to be set before install,
    // because Qt reads it when the application object is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, because QApplication keeps references to argc and argv for as long as it lives, well
    // past this call.
    static int argc = 1;
    static char programName[] = "qt_tests";
    static char* argv[] = {programName, nullptr};
    return qtdisplay::Display::install(argc, argv);
}

}  // namespace

void DisplayTest::SetUp() {
    pm::resetWindowSystem();
    display = &installDisplay();  // again after the reset: the model's metrics come from the screen
}

// A test's own clock can be a local of the test body, already destroyed by now, so it is taken
// from the model before anything else here can read the time. The closing settle lets the display
// follow the reset.
void DisplayTest::TearDown() {
    pm::setClock(nullptr);
    pm::resetWindowSystem();
    settle();
}

pm::Handle DisplayTest::openDialog(unsigned templateId) {
    pm::Handle frame = pm::loadDialog(templateId, pm::DesktopHandle, pm::NullHandle);
    pm::setFocus(frame);
    pm::showWindow(frame, true);
    settle();
    return frame;
}

pm::Handle DisplayTest::openFrameWithMenuAndClient() {
    pm::WindowSpec spec;
    spec.text = "Menu Frame";
    spec.style = pm::FS_SIZEBORDER;
    spec.frameFlags =
        pm::FCF_TITLEBAR | pm::FCF_SYSMENU | pm::FCF_MENU | pm::FCF_MINBUTTON | pm::FCF_MAXBUTTON;
    pm::Handle frame = pm::createWindow(spec);
    pm::loadMenu(frame, display_resources::Menu);
    pm::Handle client = pm::loadDialog(display_resources::Client, frame, frame);
    pm::setClient(frame, client);
    pm::Rect clientRect = pm::windowRect(client);
    // Asks which outer rectangle surrounds a client of this size. The client is placed at the
    // origin because just the width and height of the result are used.
    pm::Rect frameRect =
        pm::frameRectFor(pm::frameFlagsOf(frame), pm::Rect{0, 0, clientRect.width, clientRect.height});
    pm::setWindowSize(frame, pm::Size{frameRect.width, frameRect.height});
    pm::setFocus(frame);
    pm::showWindow(frame, true);
    settle();
    return frame;
}

// False when the frame has no widget or Qt has not activated it within two seconds. The settle
// lets the model catch up, so a caller can check its state or trace at once.
bool DisplayTest::activate(pm::Handle frame) {
    QWidget* window = widget(frame);
    if (window == nullptr) return false;
    window->activateWindow();
    bool active = QTest::qWaitForWindowActive(window, 2000);
    settle();
    return active;
}

void DisplayTest::savePicture(pm::Handle frame, const std::string& name) {
    const char* directory = std::getenv("PICTURE_DIR");
    // An unset and an empty PICTURE_DIR both fall back to DEFAULT_PICTURE_DIR.
    std::filesystem::path folder =
        directory != nullptr && *directory != '\0' ? directory : DEFAULT_PICTURE_DIR;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(display->savePicture(frame, (folder / (name + ".png")).string())) << name;
}
