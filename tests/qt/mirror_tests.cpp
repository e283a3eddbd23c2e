// The model's windows as widgets: what each control becomes, where the
// windows stand (the model's y grows upward, Qt's downward), the titled frame
// with its menu bar and client, the strip without title bar, and what the
// model's own changes show. Each test window's picture is saved for a person.
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QWindow>
#include <QtTest/QTest>
#include <cstdlib>

#include "display_fixture.h"
#include "display_resources.h"
#include "platform/qt/presentation.h"

namespace {

namespace ids = display_resources;

// A line edit's alignment also carries vertical bits, which are Qt's default and not the
// template's choice; masking them off lets a test compare the horizontal part alone.
Qt::Alignment horizontal(Qt::Alignment alignment) { return alignment & Qt::AlignHorizontal_Mask; }

class Mirror : public DisplayTest {
  protected:
    // Metrics with round numbers, so that the expected places can be worked out by hand:
    // a dialog unit is 2 pixels both ways, the title bar 20 pixels, the menu bar 24.
    void useRoundMetrics() {
        // A dialog unit is a quarter of the character width and an eighth of its height: 8 / 4 = 2
        // and 16 / 8 = 2. Tests that use these metrics set them before they create a window, so
        // that creation already works with them.
        pm::setFontMetrics(pm::FontMetrics{8, 16});
        pm::setFrameMetrics(pm::FrameMetrics{20, 24, 1, 4, 3});
        pm::setDesktopSize(pm::Size{800, 600});
    }
};

// Reads back from the widgets what the Form template asked for. It runs on the display's own
// metrics, so it checks classes, texts, flags and colours but no places; those belong to the tests
// with round metrics.
TEST_F(Mirror, FormControlsBecomeTheWidgetsTheirClassesAndStylesAskFor) {
    pm::Handle form = openDialog(ids::Form);
    QWidget* window = widget(form);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Display Form");
    Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    // The template has FCF_MINBUTTON but no flag for a maximize button, so one hint must be there
    // and the other must not.
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "a thin border does not size";

    auto* nameLabel = control<QLabel>(form, ids::NameLabel);
    auto* name = control<QLineEdit>(form, ids::NameField);
    // control() casts with qobject_cast, which gives null for a widget of another class. The
    // assertion therefore checks the class as well, and stops the test before a null pointer is
    // used.
    ASSERT_TRUE(nameLabel && name);
    // The model marks a mnemonic with a tilde, Qt with an ampersand: "~Name" becomes "&Name".
    EXPECT_EQ(nameLabel->text(), "&Name");
    EXPECT_EQ(nameLabel->buddy(), name);
    EXPECT_EQ(nameLabel->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(name->maxLength(), 8);
    EXPECT_FALSE(name->isReadOnly());
    EXPECT_TRUE(name->hasFrame());
    EXPECT_TRUE(qtdisplay::isMonospaced(name->font()));
    // WS_TABSTOP becomes StrongFocus, reached by Tab and by click. Fields and buttons without it
    // get ClickFocus, as FixedField and CancelButton show below.
    EXPECT_EQ(name->focusPolicy(), Qt::StrongFocus);

    auto* fixed = control<QLineEdit>(form, ids::FixedField);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->text(), "fixed");
    // The template sets cursorAtEnd, and "fixed" has 5 characters.
    EXPECT_EQ(fixed->cursorPosition(), 5);
    EXPECT_TRUE(fixed->isReadOnly());
    EXPECT_EQ(horizontal(fixed->alignment()), Qt::AlignRight);
    EXPECT_EQ(fixed->maxLength(), 32) << "the window system's default limit";
    EXPECT_EQ(fixed->font().pointSize(), 8);
    EXPECT_EQ(fixed->focusPolicy(), Qt::ClickFocus);

    auto* right = control<QLabel>(form, ids::RightLabel);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(right->focusPolicy(), Qt::NoFocus);

    auto* ampersand = control<QLabel>(form, ids::AmpersandLabel);
    ASSERT_NE(ampersand, nullptr);
    // Without DT_MNEMONIC the ampersand is neither taken as a mnemonic mark nor doubled.
    EXPECT_EQ(ampersand->text(), "Fish & Chips");
    EXPECT_EQ(ampersand->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(ampersand->font().pointSize(), 12);

    auto* editor = control<QPlainTextEdit>(form, ids::Editor);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(editor->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(editor->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_FALSE(editor->isReadOnly());
    EXPECT_EQ(editor->palette().color(QPalette::Text), QColor(255, 255, 255));
    EXPECT_EQ(editor->palette().color(QPalette::Base), QColor(0, 0, 255));

    auto* typeList = control<QComboBox>(form, ids::TypeList);
    auto* dateBox = control<QComboBox>(form, ids::DateBox);
    ASSERT_TRUE(typeList && dateBox);
    EXPECT_FALSE(typeList->isEditable());
    EXPECT_EQ(typeList->count(), 0);
    // The drop-down list has no items, so its text cannot be a selected one and appears as the
    // placeholder. The editable drop-down below holds its text in its own edit line, with a count
    // of 0 too.
    EXPECT_EQ(typeList->placeholderText(), "Packed Decimal");
    EXPECT_TRUE(dateBox->isEditable());
    EXPECT_EQ(dateBox->count(), 0);
    EXPECT_EQ(dateBox->currentText(), "Date6   yyddds");

    auto* boxes = control<QGroupBox>(form, ids::Boxes);
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(boxes->title(), "Boxes");
    EXPECT_EQ(boxes->focusPolicy(), Qt::NoFocus);

    auto* apply = control<QPushButton>(form, ids::ApplyButton);
    auto* cancel = control<QPushButton>(form, ids::CancelButton);
    ASSERT_TRUE(apply && cancel);
    EXPECT_EQ(apply->text(), "&Apply");
    EXPECT_EQ(apply->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(cancel->focusPolicy(), Qt::ClickFocus);

    // These texts are for the saved picture; nothing is checked after them.
    pm::setWindowText(pm::childWithId(form, ids::Editor), "first line\nsecond line");
    pm::setWindowText(pm::childWithId(form, ids::NameField), "Name");
    settle();
    savePicture(form, "qt_form");
}

// The box's frame line runs through the middle of its title, which stands
// inside the box's rectangle, as the window system draws it; the styles' own
// frames draw the line below the title, over the controls under the box's top.
TEST_F(Mirror, GroupBoxLineRunsThroughItsTitle) {
    pm::Handle form = openDialog(ids::Form);
    auto* boxes = control<QGroupBox>(form, ids::Boxes);
    ASSERT_NE(boxes, nullptr);
    QImage image = boxes->grab().toImage();
    // The sample of plain background is taken in the middle column, 4 pixels above the bottom
    // edge, to stay clear of the title and of the bottom frame line.
    const int background = qGray(image.pixel(image.width() / 2, image.height() - 4));
    // A pixel counts as marked when it is more than 24 grey levels from the background, so faint
    // shading is not taken for the line.
    auto differs = [&](int x, int y) { return std::abs(qGray(image.pixel(x, y)) - background) > 24; };

    // Finds the first row in the top half where at least nine tenths of the right quarter is
    // marked; a short title does not reach that far. For an image 124 pixels wide, columns 93 to
    // 121 are tested, 29 in all, and 27 must be marked. The last 2 columns are left out because
    // the frame's side runs there.
    int lineRow = -1;
    for (int y = 0; y < image.height() / 2 && lineRow < 0; ++y) {
        int marked = 0;
        for (int x = image.width() * 3 / 4; x < image.width() - 2; ++x) marked += differs(x, y) ? 1 : 0;
        if (marked * 10 >= (image.width() / 4 - 2) * 9) lineRow = y;
    }
    // Finds the first and last rows with dark title pixels. The scan starts at column 4 to pass
    // the frame's left side and ends at the title's text width. One dark pixel settles a row,
    // hence the break; if there is none, both stay -1 and the assertion below fails.
    int inkTop = -1, inkBottom = -1;
    const int titleEnd = boxes->fontMetrics().horizontalAdvance(boxes->title());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 4; x < titleEnd; ++x) {
            if (qGray(image.pixel(x, y)) >= 96) continue;
            if (inkTop < 0) inkTop = y;
            inkBottom = y;
            break;
        }
    }
    ASSERT_GE(lineRow, 0) << "the frame's top line";
    ASSERT_GE(inkTop, 0) << "the title's ink";
    EXPECT_GT(lineRow, inkTop);
    EXPECT_LT(lineRow, inkBottom);
}

TEST_F(Mirror, PlacementFlipsTheModelsUpwardYAgainstTheParent) {
    useRoundMetrics();
    pm::WindowSpec frameSpec;
    frameSpec.text = "Placed";
    frameSpec.style = pm::WS_VISIBLE;
    frameSpec.frameFlags = pm::FCF_TITLEBAR | pm::FCF_SYSMENU | pm::FCF_BORDER;
    // A model rectangle is x, y, width and height, with y measured from the parent's bottom edge
    // to the window's own: this frame's top is 20 + 100 = 120 pixels above the desktop's bottom.
    frameSpec.rect = pm::Rect{10, 20, 200, 100};
    pm::Handle frame = pm::createWindow(frameSpec);
    pm::WindowSpec buttonSpec;
    buttonSpec.windowClass = pm::WindowClass::PushButton;
    buttonSpec.parent = buttonSpec.owner = frame;
    buttonSpec.text = "Low";
    buttonSpec.style = pm::WS_VISIBLE;
    buttonSpec.rect = pm::Rect{20, 10, 40, 20};
    pm::Handle button = pm::createWindow(buttonSpec);
    // The copy keeps the button's parent and owner, so both controls are children of the same
    // frame.
    pm::WindowSpec fieldSpec = buttonSpec;
    fieldSpec.windowClass = pm::WindowClass::EntryField;
    fieldSpec.style = pm::WS_VISIBLE | pm::ES_MARGIN;
    fieldSpec.rect = pm::Rect{100, 10, 40, 16};
    pm::Handle field = pm::createWindow(fieldSpec);
    settle();

    // The window manager draws the title bar (20) and border (1): the widget is the rest,
    // its top 600 - (20 + 100) + 21 pixels down the screen.
    EXPECT_EQ(widget(frame)->geometry(), QRect(11, 501, 198, 78));
    // 10 pixels above the frame's bottom edge, 1 of them border: 78 - 9 - 20 = 49.
    EXPECT_EQ(widget(button)->geometry(), QRect(19, 49, 40, 20));
    // The margin (half a character wide, a quarter line high) lies around the field's rectangle.
    EXPECT_EQ(widget(field)->geometry(), QRect(99 - 4, 53 - 4, 40 + 8, 16 + 8));

    pm::setWindowRect(frame, pm::Rect{30, 0, 240, 120});
    settle();
    // The top comes out at 600 - 120 + 21 = 501 again, while the height grows to 120 - 22 = 98.
    // The button's own rectangle in the model has not changed, yet its widget must move down: 98 -
    // 9 - 20 = 69.
    EXPECT_EQ(widget(frame)->geometry(), QRect(31, 501, 238, 98));
    EXPECT_EQ(widget(button)->geometry(), QRect(19, 69, 40, 20)) << "still 10 pixels above the bottom";
}

TEST_F(Mirror, TitledFrameShowsItsMenuBarAboveItsClient) {
    useRoundMetrics();
    pm::Handle frame = openFrameWithMenuAndClient();
    QWidget* window = widget(frame);
    pm::Handle client = pm::clientOf(frame);
    ASSERT_TRUE(window != nullptr && widget(client) != nullptr);
    // Client 120 x 40 units = 240 x 80 pixels; sizing border 4, title bar 20 and menu bar 24 around it.
    EXPECT_EQ(pm::windowRect(frame), (pm::Rect{0, 0, 248, 132}));
    // The widget leaves out the sizing border and title bar, so its top is 4 + 20 = 24 below the
    // frame's; the menu bar is inside it, which makes the height 80 + 24 = 104.
    EXPECT_EQ(window->geometry(), QRect(4, 600 - 132 + 24, 240, 104));
    EXPECT_NE(window->minimumSize(), window->maximumSize()) << "a sizing border sizes";
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 240, 24));
    EXPECT_FALSE(widget(client)->isWindow());
    EXPECT_EQ(widget(client)->geometry(), QRect(0, 24, 240, 80));

    QStringList titles;
    for (QAction* action : bar->actions())
        titles << action->text() + (action->isEnabled() ? "" : " (greyed)");
    EXPECT_EQ(titles.join(", "), "&File, &View, &Help (greyed)");
    QMenu* file = bar->actions().at(0)->menu();
    QStringList items;
    for (QAction* action : file->actions())
        items << action->text() + (action->isEnabled() ? "" : " (greyed)");
    EXPECT_EQ(items.join(", "), "&Open, &Save (greyed), &Recent");
    QAction* hex = bar->actions().at(1)->menu()->actions().at(0);
    QAction* fields = bar->actions().at(1)->menu()->actions().at(1);
    EXPECT_TRUE(hex->isChecked());
    EXPECT_FALSE(fields->isChecked());
    savePicture(frame, "qt_menu_frame");

    // The model resizes the frame: the client is laid out anew below the bar.
    pm::setWindowSize(frame, pm::Size{300, 150});
    settle();
    // 300 - 8 = 292 wide, and 150 - 8 - 20 - 24 = 98 high.
    EXPECT_EQ(widget(client)->geometry(), QRect(0, 24, 292, 98));
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 292, 24));

    // The user resizes the window: the model's frame follows, and lays out its client.
    window->windowHandle()->resize(QSize(260, 110));
    EXPECT_TRUE(QTest::qWaitFor([frame] { return pm::windowRect(frame).width == 268; }, 2000));
    settle();
    // The window's 110 pixels, which include the menu bar, plus the title bar of 20 and two
    // borders of 4.
    EXPECT_EQ(pm::windowRect(frame).height, 138);
    // The model puts the client 4 pixels above the frame's bottom edge, past the sizing border,
    // and 110 - 24 = 86 high; as a widget the same client starts 24 pixels down, below the bar.
    EXPECT_EQ(pm::windowRect(client), (pm::Rect{4, 4, 260, 86}));
    EXPECT_EQ(widget(client)->geometry(), QRect(0, 24, 260, 86));
}

TEST_F(Mirror, StripWithoutTitleBarIsFramelessWithAThinDrawnBorder) {
    pm::Handle strip = openDialog(ids::Strip);
    QWidget* window = widget(strip);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    pm::Rect rect = pm::windowRect(strip);
    // Without a title bar the widget covers the model's whole rectangle, border included, where a
    // titled frame's widget leaves its border to the window manager. The size is read from the
    // model because this test does not set round metrics.
    EXPECT_EQ(window->geometry(), QRect(0, pm::desktopSize().height - rect.height, rect.width, rect.height))
        << "the whole frame, at the lower-left corner of the desktop";

    // The border shows around the frame where no control covers it: above and below "Days".
    QImage picture = window->grab().toImage();
    QColor border = window->palette().color(QPalette::WindowText);
    // A column through the middle of the "Days" label, used to look at the top and bottom rows of
    // the picture.
    int besideDays = widget(pm::childWithId(strip, ids::DaysLabel))->geometry().center().x();
    EXPECT_EQ(picture.pixelColor(besideDays, 0), border);
    EXPECT_EQ(picture.pixelColor(besideDays, picture.height() - 1), border);
    // One row further in, the border's colour must be gone: the line is one pixel thick.
    EXPECT_NE(picture.pixelColor(besideDays, 1), border);

    auto* days = control<QLineEdit>(strip, ids::DaysField);
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(horizontal(days->alignment()), Qt::AlignHCenter);
    EXPECT_TRUE(days->isReadOnly());
    pm::setWindowText(pm::childWithId(strip, ids::DaysField), "-9131");
    settle();
    savePicture(strip, "qt_strip");
}

TEST_F(Mirror, EveryTopLevelWindowKeepsItsPlaceFromTheLowerLeftCornerOfADesktopOfAnotherSize) {
    useRoundMetrics();
    pm::Handle strip = openDialog(ids::Strip);
    pm::Handle form = openDialog(ids::Form);
    pm::Handle menuFrame = openFrameWithMenuAndClient();
    // The form is moved off the corner so that one window has a left edge and a bottom distance of
    // its own to keep; the other two open at the corner.
    pm::setWindowRect(form, pm::Rect{40, 30, pm::windowRect(form).width, pm::windowRect(form).height});
    settle();
    // Left edge and distance from the desktop's bottom edge of each window's widget.
    auto placeOf = [this](pm::Handle frame) {
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. The geometry leaves
        // out the window manager's border, so the form at 40, 30 with its border of 1 gives 41,
        // 31.
        QRect shown = widget(frame)->geometry();
        return QPoint(shown.left(), pm::desktopSize().height - (shown.bottom() + 1));
    };
    const pm::Handle windows[] = {strip, form, menuFrame};
    std::vector<QPoint> places;
    for (pm::Handle frame : windows) places.push_back(placeOf(frame));
    EXPECT_EQ(places[0], QPoint(0, 0)) << "the strip at the corner";

    // First a smaller desktop, then a larger one straight after it: the places must survive both
    // changes in a row, compared with those taken at 800 x 600.
    for (pm::Size desktop : {pm::Size{640, 480}, pm::Size{1024, 768}}) {
        pm::setDesktopSize(desktop);
        settle();
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(placeOf(windows[i]), places[i]) << "window " << i << " on " << desktop.width;
        }
        // A window opened on this desktop stands at its template's place too.
        pm::Handle later = openDialog(ids::Strip);
        EXPECT_EQ(placeOf(later), QPoint(0, 0)) << "opened on " << desktop.width;
        // Destroyed before the next size, so each round opens its strip anew on the current
        // desktop.
        pm::destroyWindow(later);
    }
}

// A window that a lower desktop would put above its top edge, out of the
// user's reach, comes down to the top edge; the others keep their places.
TEST_F(Mirror, AWindowNearTheTopOfADesktopThatGetsLowerComesDownToItsTopEdge) {
    useRoundMetrics();
    pm::Handle strip = openDialog(ids::Strip);
    pm::Handle form = openDialog(ids::Form);
    pm::Handle menuFrame = openFrameWithMenuAndClient();
    const int height = pm::desktopSize().height;
    for (pm::Handle frame : {form, menuFrame}) {
        pm::Rect rect = pm::windowRect(frame);
        // Puts the frame's top 10 pixels below the top of the 600 pixel desktop. Keeping that
        // distance from the bottom on one 400 high would put it at 400 - 590 = -190, above the
        // edge.
        pm::setWindowRect(frame, pm::Rect{60, height - rect.height - 10, rect.width, rect.height});
    }
    settle();

    pm::setDesktopSize(pm::Size{640, 400});
    settle();
    // The window manager's frame (offscreen windows have one of 2 pixels) is
    // at the top edge, where its title bar can be reached.
    for (pm::Handle frame : {form, menuFrame}) {
        // frameGeometry() includes the window manager's frame and geometry() does not, so a top of
        // 0 here and one above 0 on the next line show that the frame, not the contents, meets the
        // edge.
        EXPECT_EQ(widget(frame)->frameGeometry().top(), 0) << pm::windowText(frame);
        EXPECT_GT(widget(frame)->geometry().top(), 0) << pm::windowText(frame);
        EXPECT_EQ(pm::windowRect(frame).x, 60) << pm::windowText(frame);
    }
    EXPECT_EQ(pm::windowRect(strip).y, 0) << "the strip stays at the corner";
    EXPECT_EQ(widget(strip)->geometry().bottom() + 1, 400);

    pm::setDesktopSize(pm::Size{800, 600});
    settle();
    for (pm::Handle frame : {form, menuFrame}) {
        // Coming down changed the windows' distance from the bottom for good. On the higher
        // desktop they keep the new distance, so the top is at 600 - 400 = 200 and not back at 10.
        EXPECT_EQ(widget(frame)->frameGeometry().top(), 200)
            << pm::windowText(frame) << ": where it came down to, from the lower-left corner";
    }
}

TEST_F(Mirror, ModelChangesShowInTheWidgetsWithoutComingBackAsEdits) {
    pm::Handle form = openDialog(ids::Form);
    pm::Handle name = pm::childWithId(form, ids::NameField);
    pm::Handle editor = pm::childWithId(form, ids::Editor);

    pm::setWindowText(name, "hello");
    pm::setWindowText(form, "Renamed");
    pm::setWindowText(pm::childWithId(form, ids::ApplyButton), "~Go");
    pm::setWindowText(pm::childWithId(form, ids::RightLabel), "Left?");
    pm::setWindowText(pm::childWithId(form, ids::TypeList), "Zoned");
    pm::mleAddLine(editor, 1, "one");
    pm::mleAddLine(editor, 2, "two");
    settle();
    EXPECT_EQ(control<QLineEdit>(form, ids::NameField)->text(), "hello");
    // Setting a line edit's text moves its cursor to the end, here 5. If the display passed that
    // on as a user's move, the model's cursor would no longer be 0.
    EXPECT_EQ(pm::cursorPosition(name), 0u) << "the widget's cursor did not come back as the user's";
    EXPECT_EQ(control<QLineEdit>(form, ids::NameField)->cursorPosition(), 0);
    EXPECT_EQ(widget(form)->windowTitle(), "Renamed");
    EXPECT_EQ(control<QPushButton>(form, ids::ApplyButton)->text(), "&Go");
    EXPECT_EQ(control<QLabel>(form, ids::RightLabel)->text(), "Left?");
    EXPECT_EQ(control<QComboBox>(form, ids::TypeList)->placeholderText(), "Zoned");
    // Lines are numbered from 1 and each added line brings its own line end, so the text ends with
    // one too.
    EXPECT_EQ(control<QPlainTextEdit>(form, ids::Editor)->toPlainText(), "one\ntwo\n");

    pm::setCursorPosition(editor, 4);
    pm::setTextLimit(name, 3);
    pm::showWindow(pm::childWithId(form, ids::RightLabel), false);
    settle();
    // Position 4 is just after "one" and its line end, at the start of "two".
    EXPECT_EQ(control<QPlainTextEdit>(form, ids::Editor)->textCursor().position(), 4);
    EXPECT_EQ(control<QLineEdit>(form, ids::NameField)->maxLength(), 3);
    // Checked while the form is still shown: isVisible() is also false for a child of a hidden
    // window, so after the form is hidden this would prove nothing.
    EXPECT_FALSE(control<QLabel>(form, ids::RightLabel)->isVisible());

    pm::showWindow(form, false);
    settle();
    EXPECT_FALSE(widget(form)->isVisible());
}

TEST_F(Mirror, RecordBytesStayOnTheirLineInTheEditor) {
    pm::Handle form = openDialog(ids::Form);
    pm::Handle editor = pm::childWithId(form, ids::Editor);
    // The literal is split because a hex escape takes in all hex digits that follow: unsplit, the
    // C and D would become part of \x0D. The record is 8 bytes long.
    const std::string record =
        "AB\x01\x0B\x0D"
        "CD\xFF";
    pm::setWindowText(editor, record + "\nsecond line");
    settle();
    auto* widget = control<QPlainTextEdit>(form, ids::Editor);
    ASSERT_NE(widget, nullptr);
    // The record's 0x0B and 0x0D must not start a new block; the one line feed makes the two.
    EXPECT_EQ(widget->document()->blockCount(), 2);
    // One character stands for each byte: 0x01, 0x0B, 0x0D and 0xFF show as U+263A, U+2642, U+266A
    // and U+00A0. Positions in the widget and in the model's bytes therefore agree on this line.
    EXPECT_EQ(widget->document()->firstBlock().text(), QString::fromUtf8(u8"AB\u263A\u2642\u266ACD\u00A0"));

    // Typed at the end of the record's line, the text crosses back byte for byte.
    ASSERT_TRUE(activate(form));
    widget->setFocus();
    // Position 8 is the end of the first line, before the line feed.
    pm::setCursorPosition(editor, record.size());
    settle();
    QTest::keyClicks(widget, "x");
    settle();
    // Compares the whole text, so a control byte that came back as its display character, or was
    // lost, fails here even though the typing was elsewhere in the line.
    EXPECT_EQ(pm::windowText(editor), record + "x\nsecond line");
    EXPECT_EQ(pm::cursorPosition(editor), record.size() + 1);
}

}  // namespace
