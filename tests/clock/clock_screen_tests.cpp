// The clock strip on a real (offscreen) Qt display: shown through the display
// as the program shows it, refreshed once, and saved as a picture under
// $PICTURE_DIR for a person to look at.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "clock/clock_window.h"
#include "platform/classlib/iapp.h"
#include "platform/pm/window_system.h"
#include "platform/qt/display.h"

namespace {

// A clock that moves only when the test says so, so that the strip's first
// refresh comes without five seconds of waiting.
class SteppedClock final : public pm::Clock {
  public:
    std::uint64_t milliseconds() override { return now; }
    std::time_t calendarTime() override { return start + static_cast<std::time_t>(now / 1000); }

    std::uint64_t now = 0;
    std::time_t start = 0;
};

QString shownText(const qtdisplay::Display& display, pm::Handle strip, unsigned controlId) {
    auto* field = qobject_cast<QLineEdit*>(display.widgetFor(pm::childWithId(strip, controlId)));
    return field != nullptr ? field->text() : QString("(no line edit)");
}

// The offscreen platform and the build's picture folder, unless the test's
// environment names others.
void useOffscreenDisplay() { setenv("QT_QPA_PLATFORM", "offscreen", 0); }

std::filesystem::path pictureDirectory() {
    const char* named = std::getenv("PICTURE_DIR");
    return named != nullptr ? named : DEFAULT_PICTURE_DIR;
}

TEST(ClockScreen, StripShowsTheCountdownAndIsSavedAsAPicture) {
    useOffscreenDisplay();
    std::optional<std::string> previousZone;
    if (const char* zone = std::getenv("TZ")) previousZone = zone;
    setenv("TZ", "UTC", 1);
    tzset();

    static int argc = 1;
    static char programName[] = "clock_screen_tests";
    static char* argv[] = {programName, nullptr};
    qtdisplay::Display& display = qtdisplay::Display::install(argc, argv);

    SteppedClock clock;
    clock.start = 944006400 - 5;  // the first refresh at 1 December 1999, 00:00:00
    pm::setClock(&clock);
    ICurrentApplication::current();

    auto strip = static_cast<pm::Handle>((new ClockWindow(nullptr))->handle());
    display.processEvents();
    ASSERT_NE(display.widgetFor(strip), nullptr);
    EXPECT_TRUE(display.widgetFor(strip)->isVisible());
    EXPECT_EQ(shownText(display, strip, 1001), "");

    clock.now = 5000;
    pm::pumpMessages();
    display.processEvents();
    EXPECT_EQ(shownText(display, strip, 1001), "30");
    EXPECT_EQ(shownText(display, strip, 1000), "743");

    std::filesystem::path directory = pictureDirectory();
    std::filesystem::create_directories(directory);
    std::filesystem::path picture = directory / "orvclock_strip.png";
    std::filesystem::remove(picture);
    EXPECT_TRUE(display.savePicture(strip, picture.string()));
    EXPECT_TRUE(std::filesystem::exists(picture));

    pm::setClock(nullptr);
    if (previousZone) {
        setenv("TZ", previousZone->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
