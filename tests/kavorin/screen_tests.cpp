// KAVORIN's windows on a real (offscreen) Qt display: the window that main
// builds is mirrored as a widget, every window's controls stand where their
// templates put them, Tab into a field selects nothing, the windows keep their
// sizes and the rows their columns whatever fonts fontconfig chooses, and the
// pictures are saved for a person to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest/QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/qt/display.h"
#include "platform/qt/entry_field.h"
#include "tests/support/child_process.h"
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

// A theme's dark palette and larger font, set before the main window opens,
// as a platform theme sets them: the record view and the Left Nibble row keep
// their colours on a ground of the program's own, and the status shows whole,
// in the font the window was measured in.
TEST(KavorinScreen, UnderADarkThemeTheColouredRowsKeepTheirGroundAndTheStatusShowsWhole) {
    qtdisplay::Display& display = installDisplay();
    const QPalette savedPalette = QApplication::palette();
    const QFont savedFont = QApplication::font();
    QPalette dark(QColor(66, 66, 69), QColor(34, 32, 32));
    dark.setColor(QPalette::Base, QColor(48, 47, 46));
    dark.setColor(QPalette::Text, Qt::white);
    QApplication::setPalette(dark);
    QFont large = savedFont;
    large.setPointSize(12);
    QApplication::setFont(large);

    auto* mainWindow = new MainWindow(nullptr);
    pm::Handle client = pm::clientOf(handleOf(*mainWindow));
    pm::Handle status = pm::childWithId(client, 1032);
    pm::setWindowText(status, "reading data");
    display.processEvents();
    struct Row {
        const char* name;
        unsigned id;
        QColor text;
    };
    for (const Row& row :
         {Row{"record view", 1000, QColor(0, 255, 0)}, Row{"Left Nibble", 1002, QColor(70, 44, 0)}}) {
        QPalette shown = display.widgetFor(pm::childWithId(client, row.id))->palette();
        EXPECT_EQ(shown.color(QPalette::Text).name().toStdString(), row.text.name().toStdString())
            << row.name;
        EXPECT_EQ(shown.color(QPalette::Base).name().toStdString(), "#ffffff") << row.name;
    }
    auto* field = static_cast<qtdisplay::EntryField*>(display.widgetFor(status));
    EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()), field->textArea().width());
    EXPECT_TRUE(display.savePicture(handleOf(*mainWindow),
                                    (pictureDirectory() / "kavorin_main_window_dark_theme.png").string()));

    mainWindow->close();
    QApplication::setPalette(savedPalette);
    QApplication::setFont(savedFont);
    display.processEvents();
}

// The system's fontconfig configuration, with `family` first for the generic
// families named, as a locale's rules put a font for its own script first.
std::string fontConfiguration(const std::string& family, const std::vector<std::string>& generics) {
    std::string text =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
        "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n";
    for (const std::string& generic : generics) {
        text +=
            "  <match target=\"pattern\">\n    <test name=\"family\"><string>" + generic +
            "</string></test>\n    <edit name=\"family\" mode=\"prepend_first\" binding=\"strong\"><string>" +
            family + "</string></edit>\n  </match>\n";
    }
    return text + "</fontconfig>\n";
}

// The font probe in C.UTF-8 on the offscreen platform, under the configuration
// file given (the system's when empty).
test_support::ProgramRun runFontProbe(const std::string& configuration) {
    std::vector<std::string> set = {"QT_QPA_PLATFORM=offscreen", "LANG=C.UTF-8"};
    if (!configuration.empty()) set.push_back("FONTCONFIG_FILE=" + configuration);
    return test_support::runProgram(FONT_PROBE,
                                    {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "FONTCONFIG_FILE",
                                     "LANG", "LC_ALL", "LC_CTYPE", "LANGUAGE", "FC_LANG"},
                                    set);
}

std::pair<std::string, std::string> firstLineAndRest(const std::string& text) {
    std::size_t end = text.find('\n');
    if (end == std::string::npos) return {text, ""};
    return {text.substr(0, end), text.substr(end + 1)};
}

// Where a locale makes fontconfig answer "monospace" and "sans-serif" with a
// font for another script (one that draws no Latin letter itself, whose space
// and digits are not as wide as the letters it takes from other fonts, and
// whose declared average width is that of its full-width characters), or
// "monospace" with a proportional font, the rows are still in a font whose
// characters are all as wide, and every window has the size it has under the
// system's configuration, which is the size it has always had.
TEST(KavorinScreen, WindowsKeepTheirSizesAndRowsTheirColumnsWhateverFontsTheLocaleBrings) {
    test_support::ProgramRun usual = runFontProbe("");
    ASSERT_EQ(usual.status, 0) << usual.errors;
    const std::string windows = firstLineAndRest(usual.output).second;
    EXPECT_EQ(windows,
              "main: 897x486, row widths 8\n"
              "field definition: 561x369, row widths none\n"
              "output: 832x380, row widths 8\n"
              "logon: 419x221, row widths none\n"
              "data-set name: 398x134, row widths none\n");

    struct Case {
        const char* what;
        std::string family;
        std::vector<std::string> generics;
        std::string desktopFonts;
    };
    const Case cases[] = {
        {"a font for another script",
         "Droid Sans Fallback",
         {"monospace", "sans-serif"},
         "desktop fonts: Droid Sans Fallback, Droid Sans Fallback"},
        {"a proportional monospace", "DejaVu Sans", {"monospace"}, "desktop fonts: DejaVu Sans, DejaVu Sans"},
    };
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kavorin_fonts_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (const Case& row : cases) {
        std::filesystem::path file = folder / "fonts.conf";
        std::ofstream(file) << fontConfiguration(row.family, row.generics);
        test_support::ProgramRun run = runFontProbe(file.string());
        ASSERT_EQ(run.status, 0) << row.what << ": " << run.errors;
        auto [desktopFonts, shown] = firstLineAndRest(run.output);
        EXPECT_EQ(desktopFonts, row.desktopFonts) << row.what << ": the configuration took";
        EXPECT_EQ(shown, windows) << row.what;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
