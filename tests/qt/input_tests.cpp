// What the user does to the widgets reaches the model as the old desktop's
// input: button presses and menu choices as commands, the window manager's
// close as the system menu's Close, typing as edits (the model's limits
// apply), Tab in template order, and activation and focus.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QTest>

#include "display_fixture.h"
#include "display_resources.h"

namespace {

namespace ids = display_resources;

class Input : public DisplayTest {};

// Walks the menus one text at a time. For {"&File", "&Open"} the first pass finds File in the menu
// bar and takes its menu's actions as the next list, and the second finds Open there. Returns null
// when a text is not found. The window must have a menu bar.
QAction* menuEntry(QWidget* window, std::initializer_list<const char*> path) {
    QList<QAction*> actions = window->findChild<QMenuBar*>()->actions();
    QAction* found = nullptr;
    for (const char* text : path) {
        // Cleared for each step, so that a missing entry gives null and not the entry found one
        // level up.
        found = nullptr;
        for (QAction* action : actions) {
            if (action->text() == QLatin1String(text)) found = action;
        }
        if (found == nullptr) return nullptr;
        if (found->menu() != nullptr) actions = found->menu()->actions();
    }
    return found;
}

// qWaitFor keeps Qt's events running while it polls, so the popup can appear during the wait.
bool popupOpens() {
    return QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000);
}

bool popupsClose() {
    return QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000);
}

TEST_F(Input, PressedButtonsReachTheirOwnerAsCommands) {
    pm::Handle form = openDialog(ids::Form);
    ASSERT_TRUE(activate(form));
    trace.watch(form, "form");
    // Starts from a known focus and throws away the messages this causes, so the next trace holds
    // just what the click does.
    control<QLineEdit>(form, ids::NameField)->setFocus();
    settle();
    trace.take();

    // The focus moves before the command is sent: 102 loses it, 109 gets it, then 109 reports the
    // press.
    QTest::mouseClick(control<QPushButton>(form, ids::ApplyButton), Qt::LeftButton);
    settle();
    EXPECT_EQ(trace.take(),
              "form.control(102,killfocus) form.control(109,setfocus) form.command(109,button)");

    // The focus is still on 109 from the click, so no focus messages come with this command.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    settle();
    EXPECT_EQ(trace.take(), "form.command(109,button)") << "Space presses the focused button";

    QTest::mouseClick(control<QPushButton>(form, ids::CancelButton), Qt::LeftButton);
    settle();
    EXPECT_EQ(trace.take(), "form.control(109,killfocus) form.control(110,setfocus) form.command(110,button)")
        << "a button without a tab stop still takes a click";
}

TEST_F(Input, MenuChoicesReachTheFrameAndGreyedItemsCannotBeChosen) {
    pm::Handle frame = openFrameWithMenuAndClient();
    ASSERT_TRUE(activate(frame));
    QWidget* window = widget(frame);
    trace.watch(frame, "frame");
    trace.take();

    // Triggering the action directly opens no menu, which is why no initmenu precedes the command.
    menuEntry(window, {"&File", "&Open"})->trigger();
    settle();
    EXPECT_EQ(trace.take(), "frame.command(211,menu)");

    QAction* save = menuEntry(window, {"&File", "&Save"});
    EXPECT_FALSE(save->isEnabled());
    // Qt ignores trigger on a disabled action, so the trace has to stay empty.
    save->trigger();
    settle();
    EXPECT_EQ(trace.take(), "");

    // Qt by itself flips a checkable action when it is triggered. The frame does nothing about the
    // command here, so the mark has to be as the template set it.
    QAction* hex = menuEntry(window, {"&View", "&Hex"});
    hex->trigger();
    settle();
    EXPECT_EQ(trace.take(), "frame.command(221,menu)");
    EXPECT_TRUE(hex->isChecked()) << "the model keeps the check mark";

    EXPECT_FALSE(menuEntry(window, {"&Help"})->isEnabled());
}

TEST_F(Input, KeyboardOpensTheMenusAndTheirMnemonicsChoose) {
    pm::Handle frame = openFrameWithMenuAndClient();
    ASSERT_TRUE(activate(frame));
    trace.watch(frame, "frame");
    trace.take();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    ASSERT_TRUE(popupOpens());
    EXPECT_EQ(trace.take(), "frame.initmenu(210)") << "F10 opens the first menu";
    // R is the mnemonic of Recent inside the open File menu. It opens the nested menu, hence the
    // second initmenu, and Return then chooses its one item.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_R);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    EXPECT_EQ(trace.take(), "frame.initmenu(213)");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    EXPECT_TRUE(popupsClose());
    settle();
    EXPECT_EQ(trace.take(), "frame.command(214,menu)");
    // Qt's offscreen platform leaves the closed menu the active window; a window manager gives it back.
    ASSERT_TRUE(activate(frame));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
    ASSERT_TRUE(popupOpens());
    // With the View menu open, F means Fields (222) and not File. The trace was not taken after
    // Alt+V, so the opening and the choice appear together below.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_F);
    EXPECT_TRUE(popupsClose());
    settle();
    EXPECT_EQ(trace.take(), "frame.initmenu(220) frame.command(222,menu)");
}

TEST_F(Input, ClosingThroughTheWindowManagerIsTheSystemMenusClose) {
    pm::Handle form = openDialog(ids::Form);
    // QPointer becomes null when its widget is deleted, which lets the test check the widgets' end
    // without touching freed memory.
    QPointer<QWidget> window = widget(form);
    QPointer<QWidget> field = widget(pm::childWithId(form, ids::NameField));

    // A frame that answers the close request itself stays on the screen.
    pm::setWindowProcedure(form, [](const pm::Message& message) { return message.id == pm::WM_CLOSE; });
    EXPECT_FALSE(window->close());
    settle();
    EXPECT_TRUE(pm::isWindow(form));
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());

    trace.watch(form, "form");
    // This time the close goes through: the frame gets close and then destroy, and the widgets of
    // both the frame and its field are gone after the settle.
    window->close();
    settle();
    EXPECT_EQ(trace.take(), "form.close form.destroy");
    EXPECT_FALSE(pm::isWindow(form));
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(field.isNull());
}

TEST_F(Input, TypingStopsAtTheLimitAndReachesTheModel) {
    pm::Handle form = openDialog(ids::Form);
    ASSERT_TRUE(activate(form));
    pm::Handle name = pm::childWithId(form, ids::NameField);
    auto* field = control<QLineEdit>(form, ids::NameField);
    field->setFocus();

    QTest::keyClicks(field, "abc");
    QTest::keyClick(field, Qt::Key_Home);
    EXPECT_EQ(pm::cursorPosition(name), 0u);
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Eacute, QString::fromUtf8(u8"\u00E9"), Qt::NoModifier);
    // The literal is split because a, b and c are hex digits and would otherwise be read as part
    // of the \x82 escape.
    EXPECT_EQ(pm::windowText(name),
              "\x82"
              "abc")
        << "typed text crosses as code page 437";
    EXPECT_EQ(pm::cursorPosition(name), 1u);
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, "defghijk");
    EXPECT_EQ(field->text(), QString::fromUtf8(u8"\u00E9abcdefg"));
    EXPECT_EQ(pm::windowText(name),
              "\x82"
              "abcdefg");

    auto* fixed = control<QLineEdit>(form, ids::FixedField);
    fixed->setFocus();
    QTest::keyClicks(fixed, "zz");
    EXPECT_EQ(fixed->text(), "fixed");
    EXPECT_EQ(pm::windowText(pm::childWithId(form, ids::FixedField)), "fixed");

    // Should the widget take more than the model's limit, it shows what the model kept.
    field->setMaxLength(100);
    field->setFocus();
    // Selects the whole text so that the typing replaces it. The widget would now take all nine
    // digits, but the model keeps eight, and the field has to show those.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, "123456789");
    EXPECT_EQ(pm::windowText(name), "12345678");
    EXPECT_EQ(field->text(), "12345678");
}

TEST_F(Input, TabMovesAmongTheTabStopsInTemplateOrder) {
    pm::Handle form = openDialog(ids::Form);
    ASSERT_TRUE(activate(form));
    control<QLineEdit>(form, ids::NameField)->setFocus();
    settle();
    ASSERT_EQ(pm::windowId(pm::focusWindow()), ids::NameField);

    std::string forward;
    // Five presses go once round the tab stops and back to 102. 103 and 110 are passed by, as they
    // have no tab stop. The step from 105 to 107 shows that Tab leaves the multi-line edit and is
    // not typed into it.
    for (int press = 0; press < 5; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        forward += std::to_string(pm::windowId(pm::focusWindow())) + " ";
    }
    EXPECT_EQ(forward, "105 107 108 109 102 ");

    std::string backward;
    // Continues from 102, where the forward round ended, so the first step back wraps to the last
    // tab stop, 109.
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        settle();
        backward += std::to_string(pm::windowId(pm::focusWindow())) + " ";
    }
    EXPECT_EQ(backward, "109 108 ");
}

TEST_F(Input, ActivatingAWindowActivatesItsFrameInTheModel) {
    pm::Handle form = openDialog(ids::Form);
    ASSERT_TRUE(activate(form));
    control<QLineEdit>(form, ids::NameField)->setFocus();
    pm::Handle strip = openDialog(ids::Strip);
    ASSERT_TRUE(activate(strip));
    ASSERT_EQ(pm::activeWindow(), strip);
    pm::Handle days = pm::childWithId(strip, ids::DaysField);
    pm::setFocus(days);
    settle();
    // Watching starts after both windows are set up, so the trace holds the switch alone: the
    // strip's control loses the focus, the strip is deactivated, the form is activated, and its
    // field 102 gets the focus back.
    trace.watch(form, "form");
    trace.watch(strip, "strip");

    ASSERT_TRUE(activate(form));
    EXPECT_EQ(pm::activeWindow(), form);
    EXPECT_EQ(pm::windowId(pm::focusWindow()), ids::NameField)
        << "the window's focus control has the focus again";
    EXPECT_EQ(trace.take(),
              "strip.control(301,killfocus) strip.activate(0) form.activate(1) form.control(102,setfocus)");
}

}  // namespace
