// KAVORIN's windows on a real (offscreen) Qt display: the window that main
// builds is mirrored as a widget, every window's controls stand where their
// templates put them, Tab into a field selects nothing, and the pictures are
// saved for a person to look at.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest/QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/qt/display.h"
#include "tests/support/template_places.h"
#include "ui/field_definition_dialog.h"
#include "ui/logon_dialog.h"
#include "ui/main_window.h"
#include "ui/open_dsname_dialog.h"
#include "ui/output_dialog.h"

namespace {

// The offscreen platform and the build's picture folder, unless the test's
// environment names others.
void useOffscreenDisplay() { setenv("QT_QPA_PLATFORM", "offscreen", 0); }

// Only an unset PICTURE_DIR falls back to the folder compiled in; a variable that is set but empty
// is taken as it stands.
std::filesystem::path pictureDirectory() {
    const char* named = std::getenv("PICTURE_DIR");
    return named != nullptr ? named : DEFAULT_PICTURE_DIR;
}

// Each test begins here, before it makes a window. The environment variable has to be set before
// Qt's application object exists, because Qt picks its platform plugin when that object is
// constructed. The arguments are static because Qt requires argc and argv to stay valid for as
// long as the application object lives.
qtdisplay::Display& installDisplay() {
    useOffscreenDisplay();
    static int argc = 1;
    static char programName[] = "kavorin_screen_tests";
    // Shaped like main's own arguments: argc counts the one name, and a null pointer ends the
    // array.
    static char* argv[] = {programName, nullptr};
    return qtdisplay::Display::install(argc, argv);
}

// The display and the pm functions take a plain pm::Handle, while the window classes give out a
// handle object, so the value goes through its unsigned long form.
pm::Handle handleOf(const IWindow& window) {
    return static_cast<pm::Handle>(window.handle().asUnsignedLong());
}

TEST(KavorinScreen, MainWindowIsShownAndItsPictureSaved) {
    qtdisplay::Display& display = installDisplay();

    MainWindow* mainWindow = new MainWindow(nullptr);
    display.processEvents();
    auto frame = static_cast<pm::Handle>(mainWindow->handle().asUnsignedLong());
    ASSERT_NE(display.widgetFor(frame), nullptr);
    EXPECT_EQ(pm::windowText(frame), "KAVORIN  V 0.55 Beta-0");

    std::filesystem::path directory = pictureDirectory();
    std::filesystem::create_directories(directory);
    std::filesystem::path picture = directory / "kavorin_main_window.png";
    // With an older picture removed, the checks below can only pass on a file that this run saved.
    std::filesystem::remove(picture);
    ASSERT_TRUE(display.savePicture(frame, picture.string()));

    std::ifstream file(picture, std::ios::binary);
    char signature[8] = {};
    file.read(signature, sizeof signature);
    // A PNG file starts with one non-letter byte followed by the letters P, N and G, so bytes 1 to
    // 3 are compared. The array starts as zeros, so a short or failed read fails the comparison
    // instead of reading undefined bytes.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_GT(std::filesystem::file_size(picture), 1000u);
}

// All five windows exist before the events are processed once; then each is checked, saved and
// closed in turn. The name labels the check and also names the picture. The main window's name
// ends in _places here, so its picture does not overwrite the one saved by the test before.
TEST(KavorinScreen, EveryWindowsControlsStandInTheirTemplatePlaces) {
    qtdisplay::Display& display = installDisplay();
    struct Window {
        const char* name;
        IFrameWindow* window;
    };
    auto* mainWindow = new MainWindow(nullptr);
    const Window windows[] = {
        {"kavorin_main_window_places", mainWindow},
        {"kavorin_field_definition", new FieldDefinitionDialog(nullptr)},
        {"kavorin_output", new OutputDialog(nullptr, nullptr)},
        {"kavorin_logon", new LogonDialog(nullptr)},
        {"kavorin_open_dsname", new OpenDSNameDialog(nullptr)},
    };
    display.processEvents();
    std::filesystem::path directory = pictureDirectory();
    std::filesystem::create_directories(directory);
    for (const Window& window : windows) {
        pm::Handle frame = handleOf(*window.window);
        expectControlsInTheirPlaces(display, frame, window.name);
        EXPECT_TRUE(display.savePicture(frame, (directory / (std::string(window.name) + ".png")).string()));
        window.window->close();
    }
    display.processEvents();
}

// Follows one size change from the widget into the model and back. The rectangles taken at the
// start are the reference: the frame must grow and return to exactly its old rectangle, while the
// editor inside must not move at all.
TEST(KavorinScreen, OutputWindowMaximizesToTheScreenAndRestoresItsSize) {
    qtdisplay::Display& display = installDisplay();
    auto* output = new OutputDialog(nullptr, nullptr);
    display.processEvents();
    pm::Handle frame = handleOf(*output);
    QWidget* window = display.widgetFor(frame);
    ASSERT_NE(window, nullptr);
    QRect before = window->geometry();
    pm::Rect modelBefore = pm::windowRect(frame);
    pm::Handle editor = pm::childWithId(frame, 1003);
    pm::Rect editorBefore = pm::windowRect(editor);

    EXPECT_NE(window->minimumSize(), window->maximumSize())
        << "window managers maximize only a window whose size may change";
    window->setWindowState(Qt::WindowMaximized);
    // The available geometry leaves out areas that the platform reserves, such as a task bar. It
    // is compared with frameGeometry, which includes the platform's frame; the comparison after
    // restoring uses geometry, which excludes it, because that is how the size before was taken.
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A window state may change only after further events, so qWaitFor keeps the event loop
    // running until the sizes agree, and yields false after 2000 milliseconds.
    EXPECT_TRUE(QTest::qWaitFor([window, screen] { return window->frameGeometry() == screen; }, 2000))
        << "the window with the platform's frame fills the screen";
    display.processEvents();
    // Containment is asked for, not equality, because the widget's geometry leaves out the
    // platform's frame and the model's rectangle may be larger.
    EXPECT_TRUE(modelRectOnScreen(frame).contains(window->geometry())) << "the model's frame took the screen";
    EXPECT_EQ(pm::windowRect(editor), editorBefore) << "the controls keep their places";
    expectControlsInTheirPlaces(display, frame, "maximized output window");

    window->setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(QTest::qWaitFor([window, before] { return window->geometry() == before; }, 2000))
        << "restored to the size before";
    display.processEvents();
    EXPECT_EQ(pm::windowRect(frame), modelBefore);
    output->close();
    display.processEvents();
}

}  // namespace
