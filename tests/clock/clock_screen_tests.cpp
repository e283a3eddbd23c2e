// ORVCLOCK's windows on a real (offscreen) Qt display: the strip shown as the
// program shows it, refreshed once and saved as a picture under $PICTURE_DIR
// for a person to look at; its fields showing the longest counts whole and
// centred; every window's controls in their template places; Tab into the
// about window's reason field. (The strip kept out of the window list needs a
// real X server: window_list_tests.cpp.)
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QWidget>
#include <QtTest/QTest>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "clock/about_window.h"
#include "clock/clock_window.h"
#include "clock/eight_ball_window.h"
#include "platform/classlib/iapp.h"
#include "platform/pm/window_system.h"
#include "platform/qt/display.h"
#include "platform/qt/entry_field.h"
#include "tests/support/template_places.h"

namespace {

// A clock that moves only when the test says so, so that the strip's first
// refresh comes without five seconds of waiting.
class SteppedClock final : public pm::Clock {
  public:
    std::uint64_t milliseconds() override { return now; }
    // Division drops the part second: at now = 4999 the calendar stands at start + 4, at 5000 it
    // reaches start + 5. Both readings come from one counter, so they move together.
    std::time_t calendarTime() override { return start + static_cast<std::time_t>(now / 1000); }

    std::uint64_t now = 0;
    std::time_t start = 0;
};

QString shownText(const qtdisplay::Display& display, pm::Handle strip, unsigned controlId) {
    // The cast gives null for a missing widget as well as for one of another class. The text
    // returned then makes the comparison fail readably instead of crashing the test.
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

void savePicture(const qtdisplay::Display& display, pm::Handle frame, const std::string& name) {
    std::filesystem::path directory = pictureDirectory();
    // Missing parent folders are created too, and an existing folder is no error. A failed save is
    // only an EXPECT, so the calling test still goes on to close its windows.
    std::filesystem::create_directories(directory);
    EXPECT_TRUE(display.savePicture(frame, (directory / (name + ".png")).string())) << name;
}

qtdisplay::Display& installDisplay() {
    // Qt reads the platform name when its application object is created, so the variable must be
    // set before install.
    useOffscreenDisplay();
    // Qt keeps using argc and argv for as long as its application object lives, so they are static
    // rather than locals that end with this call.
    static int argc = 1;
    static char programName[] = "clock_screen_tests";
    static char* argv[] = {programName, nullptr};
    return qtdisplay::Display::install(argc, argv);
}

// The columns that hold dark pixels of a text (its ink) in `image`, inside `area`.
struct Ink {
    // A left of -1 means no ink was found. Both ends are inclusive: ink from column 3 to column 7
    // is 5 wide with its centre at 5.0.
    int left = -1, right = -1;
    int width() const { return left < 0 ? 0 : right - left + 1; }
    double centre() const { return (left + right) / 2.0; }
};

Ink inkIn(const QImage& image, const QRect& area) {
    Ink ink;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            // Lighter pixels, such as the faint edges of smoothed letters, are skipped. Shown and
            // reference text go through this same threshold, which is what makes their widths
            // comparable.
            if (qGray(image.pixel(x, y)) >= 96) continue;
            // Columns are visited from left to right, so the first hit fixes the left end and each
            // later one moves the right end. One dark pixel settles a column, hence the break.
            if (ink.left < 0) ink.left = x;
            ink.right = x;
            break;
        }
    }
    return ink;
}

// The ink of the text drawn alone in the font, nothing cut.
Ink inkOfText(const QString& text, const QFont& font) {
    QFontMetrics metrics(font);
    // The margins, 10 pixels at each side and 2 above and below, leave room for strokes that reach
    // beyond the text's advance.
    QImage image(metrics.horizontalAdvance(text) + 20, metrics.height() + 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // drawText takes the baseline as its y, so the ascent is added to the top margin.
    painter.drawText(10, 2 + metrics.ascent(), text);
    painter.end();
    return inkIn(image, image.rect());
}

TEST(ClockScreen, StripFieldsShowTheLongestCountsWholeAndCentred) {
    qtdisplay::Display& display = installDisplay();
    ICurrentApplication::current();
    auto strip = static_cast<pm::Handle>((new ClockWindow(nullptr))->handle());
    display.processEvents();
    ASSERT_NE(display.widgetFor(strip), nullptr);

    struct Case {
        unsigned fieldId;
        const char* text;
    };
    // Today's counts (December 2026) and those of 19 January 2038, the last day time_t holds.
    const Case cases[] = {{1001, "-9856"}, {1000, "-236555"}, {1001, "-13898"}, {1000, "-333555"}};
    // The focus goes to the other field rather than nowhere, so the rows without the focus test a
    // strip that is still in use.
    auto otherField = [strip](unsigned fieldId) {
        return pm::childWithId(strip, fieldId == 1000 ? 1001 : 1000);
    };
    for (bool focused : {false, true}) {
        for (const Case& row : cases) {
            std::string name = std::string(row.text) + (focused ? " with the focus" : " without the focus");
            pm::Handle field = pm::childWithId(strip, row.fieldId);
            pm::setWindowText(field, row.text);
            pm::setFocus(focused ? field : otherField(row.fieldId));
            // The text and focus were set in the window model; the Qt widget is examined only
            // after the pending events have run.
            display.processEvents();
            auto* widget = dynamic_cast<qtdisplay::EntryField*>(display.widgetFor(field));
            ASSERT_NE(widget, nullptr) << name;
            EXPECT_EQ(widget->hasFocus(), focused) << name;
            // The grabbed image starts at the widget's own corner, so the text area is shifted
            // from the parent's coordinates to the widget's.
            QRect textArea = widget->textArea().translated(-widget->pos());
            int advance = qRound(QFontMetricsF(widget->font()).horizontalAdvance(row.text));
            EXPECT_LE(advance + 1, textArea.width()) << name;

            Ink shown = inkIn(widget->grab().toImage(), textArea.adjusted(0, 1, 0, -1));
            Ink whole = inkOfText(row.text, widget->font());
            // A digit cut at either end would make the shown ink narrower than the same text drawn
            // freely in the same font.
            EXPECT_EQ(shown.width(), whole.width()) << name << ": the ink of the whole text";
            // The centre is measured against the field's rectangle in the model, not the text
            // area, so uneven margins inside the widget would show up here. Both rectangles must
            // first be in widget coordinates.
            QRect rectangle = modelRectOnScreen(field).translated(-widget->mapToGlobal(QPoint(0, 0)));
            EXPECT_NEAR(shown.centre(), (rectangle.left() + rectangle.right()) / 2.0, 1.5) << name;
        }
    }
    savePicture(display, strip, "orvclock_strip_2038");
    pm::userClose(strip);
    display.processEvents();
}

TEST(ClockScreen, StripShowsTheCountdownAndIsSavedAsAPicture) {
    useOffscreenDisplay();
    std::optional<std::string> previousZone;
    // The value is copied into a string because the pointer from getenv may not survive the setenv
    // that follows.
    if (const char* zone = std::getenv("TZ")) previousZone = zone;
    setenv("TZ", "UTC", 1);
    tzset();

    static int argc = 1;
    static char programName[] = "clock_screen_tests";
    static char* argv[] = {programName, nullptr};
    qtdisplay::Display& display = qtdisplay::Display::install(argc, argv);

    SteppedClock clock;
    // Five seconds are taken off because the refresh is triggered at now = 5000, which brings
    // calendarTime to exactly 944006400.
    clock.start = 944006400 - 5;  // the first refresh at 1 December 1999, 00:00:00
    pm::setClock(&clock);
    ICurrentApplication::current();

    auto strip = static_cast<pm::Handle>((new ClockWindow(nullptr))->handle());
    display.processEvents();
    ASSERT_NE(display.widgetFor(strip), nullptr);
    EXPECT_TRUE(display.widgetFor(strip)->isVisible());
    // The field stays empty until the first refresh, so the numbers checked below must come from
    // that refresh.
    EXPECT_EQ(shownText(display, strip, 1001), "");

    clock.now = 5000;
    pm::pumpMessages();
    display.processEvents();
    EXPECT_EQ(shownText(display, strip, 1001), "30");
    // Both fields count the same span in whole units: 743 hours are 30 days and 23 hours, so the
    // day field shows 30 and not 31.
    EXPECT_EQ(shownText(display, strip, 1000), "743");

    std::filesystem::path directory = pictureDirectory();
    std::filesystem::create_directories(directory);
    std::filesystem::path picture = directory / "orvclock_strip.png";
    // A picture left from an earlier run would satisfy the exists check, so it is deleted first.
    std::filesystem::remove(picture);
    EXPECT_TRUE(display.savePicture(strip, picture.string()));
    EXPECT_TRUE(std::filesystem::exists(picture));

    // The clock is a local of this test, so the window system must let go of it before the test
    // returns.
    pm::setClock(nullptr);
    if (previousZone) {
        setenv("TZ", previousZone->c_str(), 1);
    } else {
        // A zone that was not set is removed again, since an empty TZ does not mean the same as
        // none. The tzset below makes the C library take up the change.
        unsetenv("TZ");
    }
    tzset();
}

TEST(ClockScreen, EveryWindowsControlsStandInTheirTemplatePlaces) {
    qtdisplay::Display& display = installDisplay();
    ICurrentApplication::current();
    struct Window {
        const char* name;
        IFrameWindow* window;
    };
    // All three windows are open together before the first is checked. Each name serves both as
    // the label of failures and as the picture's file name.
    const Window windows[] = {
        {"orvclock_strip_places", new ClockWindow(nullptr)},
        {"orvclock_about", new AboutWindow(nullptr)},
        {"orvclock_eight_ball", new EightBallWindow(nullptr)},
    };
    display.processEvents();
    for (const Window& window : windows) {
        auto frame = static_cast<pm::Handle>(window.window->handle());
        expectControlsInTheirPlaces(display, frame, window.name);
        savePicture(display, frame, window.name);
        // The checks and the picture need the live window, so closing comes last in each round.
        window.window->close();
    }
    display.processEvents();
}

TEST(ClockScreen, TabIntoTheReasonFieldSelectsNothing) {
    qtdisplay::Display& display = installDisplay();
    SteppedClock clock;
    pm::setClock(&clock);
    ICurrentApplication::current();
    // The reason is picked before the window that shows it is created.
    pickReason();
    auto about = static_cast<pm::Handle>((new AboutWindow(nullptr))->handle());
    // The reason line arrives only after time has passed. Moving the clock to 3000 and pumping
    // messages brings it without a real wait.
    clock.now = 3000;
    pm::pumpMessages();
    display.processEvents();
    pm::Handle reason = pm::childWithId(about, 1006);
    ASSERT_FALSE(pm::windowText(reason).empty()) << "the reason line came";

    QWidget* window = display.widgetFor(about);
    window->activateWindow();
    // Keyboard focus belongs to the active window, so the Tab test waits up to two seconds for
    // activation and stops here if it does not come.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, 2000));
    display.widgetFor(pm::childWithId(about, 1001))->setFocus(Qt::OtherFocusReason);
    display.processEvents();
    // A real key press is sent because a QLineEdit normally selects its whole text when Tab brings
    // the focus. Calling setFocus on the field with another reason would not exercise that.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    display.processEvents();
    auto* field = qobject_cast<QLineEdit*>(display.widgetFor(reason));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), field);
    // Focus and cursor position are each compared between the Qt widget and the window model,
    // which must agree after a move that began on the Qt side.
    EXPECT_EQ(pm::focusWindow(), reason);
    EXPECT_FALSE(field->hasSelectedText()) << field->selectedText().toStdString();
    EXPECT_EQ(static_cast<std::size_t>(field->cursorPosition()), pm::cursorPosition(reason));
    pm::userClose(about);
    display.processEvents();
    pm::setClock(nullptr);
}

}  // namespace
