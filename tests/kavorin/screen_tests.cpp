// KAVORIN's main window on a real (offscreen) Qt display: the window that main
// builds is mirrored as a widget, and its picture is saved for a person to
// look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/qt/display.h"
#include "ui/main_window.h"

namespace {

// The offscreen platform and the build's picture folder, unless the test's
// environment names others.
void useOffscreenDisplay() { setenv("QT_QPA_PLATFORM", "offscreen", 0); }

std::filesystem::path pictureDirectory() {
    const char* named = std::getenv("PICTURE_DIR");
    return named != nullptr ? named : DEFAULT_PICTURE_DIR;
}

TEST(KavorinScreen, MainWindowIsShownAndItsPictureSaved) {
    useOffscreenDisplay();
    static int argc = 1;
    static char programName[] = "kavorin_screen_tests";
    static char* argv[] = {programName, nullptr};
    qtdisplay::Display& display = qtdisplay::Display::install(argc, argv);

    MainWindow* mainWindow = new MainWindow(nullptr);
    display.processEvents();
    auto frame = static_cast<pm::Handle>(mainWindow->handle().asUnsignedLong());
    ASSERT_NE(display.widgetFor(frame), nullptr);
    EXPECT_EQ(pm::windowText(frame), "KAVORIN  V 0.55 Beta-0");

    std::filesystem::path directory = pictureDirectory();
    std::filesystem::create_directories(directory);
    std::filesystem::path picture = directory / "kavorin_main_window.png";
    std::filesystem::remove(picture);
    ASSERT_TRUE(display.savePicture(frame, picture.string()));

    std::ifstream file(picture, std::ios::binary);
    char signature[8] = {};
    file.read(signature, sizeof signature);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_GT(std::filesystem::file_size(picture), 1000u);
}

}  // namespace
