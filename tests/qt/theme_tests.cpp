// The windows under a desktop theme that brings its own palette and fonts, as
// a platform theme gives every Qt program: a dark palette and a larger font
// for the application and for the classes of widget, set before the windows
// open. Every window and control shows the font the model measured it in,
// and a control with a colour of its own shows its text and its ground in the
// program's colours; an uncoloured one follows the theme.
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <vector>

#include "display_fixture.h"
#include "display_resources.h"
#include "platform/qt/entry_field.h"
#include "platform/qt/presentation.h"

namespace {

namespace ids = display_resources;

// Sets a dark palette and a 14-point font on the whole application, opens windows under them, and
// compares what the widgets show with the model's fonts and the program's colours. The palette and
// fonts are state of the process, so the fixture saves them before each test and puts them back
// afterwards. The tests reach a widget through its model handle and read its font or palette, and
// for one label also its painted pixels.
const QColor ThemeWindow(34, 32, 32);
const QColor ThemeBase(48, 47, 46);
const QColor ThemeButton(66, 66, 69);
const QColor ThemeText(255, 255, 255);
// Expected ground of the coloured button and static text; unlike ThemeButton and ThemeWindow, so a
// theme colour showing through is noticed.
const QColor DialogGrey(204, 204, 204);

class Theme : public DisplayTest {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        // Both must be read before the setters below, or TearDown would put the theme back in
        // place of the original.
        savedPalette = QApplication::palette();
        savedFont = QApplication::font();
        // This constructor derives the remaining roles from the button and window colours, so the
        // ground of entry fields and the text colours are set by hand afterwards.
        QPalette dark(ThemeButton, ThemeWindow);
        dark.setColor(QPalette::Base, ThemeBase);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            dark.setColor(role, ThemeText);
        }
        QApplication::setPalette(dark);
        QFont large = QApplication::font();
        large.setPointSize(14);
        QApplication::setFont(large);
        // A font set for a class wins over the application's, so both are needed to act like a
        // platform theme. The application-wide call comes first because it drops the fonts set per
        // class.
        for (const char* className : ThemedClasses) QApplication::setFont(large, className);
    }

    void TearDown() override {
        QApplication::setPalette(savedPalette);
        QApplication::setFont(savedFont);
        for (const char* className : ThemedClasses) QApplication::setFont(savedFont, className);
        DisplayTest::TearDown();
    }

    static constexpr const char* ThemedClasses[] = {"QLabel",    "QPushButton", "QLineEdit",
                                                    "QComboBox", "QGroupBox",   "QMenuBar"};
    QPalette savedPalette;
    QFont savedFont;
};

// Gives "#rrggbb", so a failed comparison prints readable colours: DialogGrey becomes "#cccccc".
// Alpha is left out.
std::string colourName(const QColor& colour) { return colour.name().toStdString(); }

// Walks depth first, a window before its children, and appends to the list, so that several frames
// can be gathered into one.
void collectWindows(pm::Handle window, std::vector<pm::Handle>& windows) {
    windows.push_back(window);
    for (pm::Handle child : pm::childrenOf(window)) collectWindows(child, windows);
}

TEST_F(Theme, EveryWindowShowsTheFontItWasMeasuredIn) {
    pm::Handle menuFrame = openFrameWithMenuAndClient();
    std::vector<pm::Handle> windows;
    for (pm::Handle frame : {openDialog(ids::Form), menuFrame, openDialog(ids::Strip)}) {
        collectWindows(frame, windows);
    }
    for (pm::Handle window : windows) {
        // The expected font is built from the model's own presentation string, not from the
        // widget, so a theme font that slipped in shows as a difference.
        std::string presentation = pm::presentationFont(window);
        EXPECT_EQ(widget(window)->font().toString().toStdString(),
                  qtdisplay::fontFromPresentation(presentation).toString().toStdString())
            << "\"" << pm::windowText(window) << "\" in \"" << presentation << "\"";
    }
    // The menu bar is looked up among Qt's children, not by a model handle, and is held to the
    // default font instead of a presentation string.
    auto* bar = widget(menuFrame)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->font().toString().toStdString(), qtdisplay::defaultFont().toString().toStdString())
        << "the menu bar's height was measured in it";

    pm::Handle status = pm::childWithId(pm::clientOf(menuFrame), ids::StatusField);
    pm::setWindowText(status, "reading data");
    settle();
    // The cast is unchecked: it holds only while the status control is shown by an EntryField.
    auto* field = static_cast<qtdisplay::EntryField*>(widget(status));
    // Compares the text's width in the font really shown with the room inside the field; a larger
    // theme font would make the text wider than the model allowed for.
    EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()), field->textArea().width())
        << "the status is not cut";
    savePicture(menuFrame, "qt_theme_menu_frame");
}

TEST_F(Theme, AColouredControlShowsItsTextAndGroundInTheProgramsColours) {
    pm::Handle form = openDialog(ids::Form);
    struct Case {
        const char* what;
        unsigned id;
        // Which roles matter depends on the widget: Text on Base for entry fields, the editor and
        // the drop-down, ButtonText on Button for buttons, WindowText on Window for static text.
        QPalette::ColorRole foregroundRole;
        QPalette::ColorRole backgroundRole;
        QColor foreground;
        QColor background;
    };
    const Case cases[] = {
        {"editor in white on blue", ids::Editor, QPalette::Text, QPalette::Base, QColor(255, 255, 255),
         QColor(0, 0, 255)},
        {"entry field in dark red", ids::FixedField, QPalette::Text, QPalette::Base, QColor(128, 0, 0),
         QColor(255, 255, 255)},
        {"drop-down on pale yellow", ids::DateBox, QPalette::Text, QPalette::Base, QColor(0, 0, 0),
         QColor(255, 255, 204)},
        {"push button in navy", ids::CancelButton, QPalette::ButtonText, QPalette::Button, QColor(0, 0, 128),
         DialogGrey},
        {"static text in green", ids::RightLabel, QPalette::WindowText, QPalette::Window, QColor(0, 128, 0),
         DialogGrey},
        {"uncoloured entry field", ids::NameField, QPalette::Text, QPalette::Base, ThemeText, ThemeBase},
        {"uncoloured static text", ids::NameLabel, QPalette::WindowText, QPalette::Window, ThemeText,
         ThemeWindow},
    };
    for (const Case& row : cases) {
        QWidget* shown = widget(pm::childWithId(form, row.id));
        // Stops the test here, since the next lines dereference the widget.
        ASSERT_NE(shown, nullptr) << row.what;
        EXPECT_EQ(colourName(shown->palette().color(row.foregroundRole)), colourName(row.foreground))
            << row.what;
        EXPECT_EQ(colourName(shown->palette().color(row.backgroundRole)), colourName(row.background))
            << row.what;
    }
    // On the screen: the static text stands on its ground, not on the theme's.
    QImage label = widget(pm::childWithId(form, ids::RightLabel))->grab().toImage();
    // The palette alone does not prove what is painted. A pixel near the corner should be ground,
    // not lettering: #cccccc here, where the theme's window would give #222020.
    EXPECT_EQ(colourName(label.pixelColor(1, 1)), colourName(DialogGrey));
    savePicture(form, "qt_theme_form");
}

}  // namespace
