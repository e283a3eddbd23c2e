// The logon, data-set-name and field-definition windows: what they show, what
// Apply, Cancel and the system menu's Close store, and the limits of every
// field a person can type into.
#include <cstring>

#include "engine/records.h"
#include "tests/kavorin/scenario.h"

namespace kavorin_test {
namespace {

// The ways a dialog can be left. The tests turn each into a button press or a close of the window,
// and only Apply is expected to store.
enum class Closing { Apply, Cancel, SystemMenu };

struct ClosingCase {
    const char* name;
    Closing closing;
    // True if the typed entries must replace the stored ones; otherwise the values set before the
    // window was opened must survive.
    bool stores;
};

// Shared by the logon and the data-set-name tests. All cases run within one test, so each test
// puts its old values back at the start of every round.
const ClosingCase closingCases[] = {
    {"apply", Closing::Apply, true},
    {"cancel", Closing::Cancel, false},
    {"system menu close", Closing::SystemMenu, false},
};

using LogonWindow = Scenario;

TEST_F(LogonWindow, StoresTheEntriesOnlyOnApply) {
    for (const ClosingCase& closingCase : closingCases) {
        // The values are set before the window opens, because it shows what is stored at that
        // time. Without the reset, the entries stored by the Apply round would be taken for the
        // old ones in the Cancel round.
        std::strcpy(LogonInfo.userId, "old");
        std::strcpy(LogonInfo.project, "older");
        pm::Handle logon = open({"File", "Logon"}, LogonTitle);
        EXPECT_EQ(text(logon, 1000), "old") << closingCase.name;
        EXPECT_EQ(text(logon, 1003), "older") << closingCase.name;
        edit(control(logon, 1000), "user01");
        edit(control(logon, 1003), "pay");
        // Exactly one of the three conditions holds in a round, so the handle is used for one
        // closing only and must be closed afterwards.
        if (closingCase.closing == Closing::Apply) desktop.press(logon, 1012);
        if (closingCase.closing == Closing::Cancel) desktop.press(logon, 1013);
        if (closingCase.closing == Closing::SystemMenu) desktop.close(logon);
        EXPECT_FALSE(desktop.isOpen(logon)) << closingCase.name;
        EXPECT_STREQ(LogonInfo.userId, closingCase.stores ? "user01" : "old") << closingCase.name;
        EXPECT_STREQ(LogonInfo.project, closingCase.stores ? "pay" : "older") << closingCase.name;
    }
    // Leaving a dialog, by whichever way, must end only that dialog and not the program.
    EXPECT_FALSE(desktop.quitPosted());
}

TEST_F(LogonWindow, ShownByTheMainWindowAtTheNextTickAndUpperCasedByAnAnalysis) {
    logOn("user01", "pay-roll");
    // Apply changes only the stored values. The main window still shows its old, empty field until
    // the clock is moved on and it copies them.
    EXPECT_EQ(mainText(1026), "");
    desktop.advance(5000);
    EXPECT_EQ(mainText(1026), "user01");
    EXPECT_EQ(mainText(1034), "pay-roll");
    // The analysis turns the stored user ID and project themselves into upper case, not just their
    // display. A logon window opened later therefore shows "USER01" too; the hyphen in the project
    // is unchanged.
    analyze();
    desktop.advance(5000);
    EXPECT_EQ(mainText(1026), "USER01");
    EXPECT_EQ(mainText(1034), "PAY-ROLL");
    pm::Handle logon = open({"File", "Logon"}, LogonTitle);
    EXPECT_EQ(text(logon, 1000), "USER01");
    EXPECT_EQ(text(logon, 1003), "PAY-ROLL");
}

TEST_F(LogonWindow, ApplyWithEmptyFieldsStoresEmptyTexts) {
    logOn("user01", "pay");
    desktop.advance(5000);
    pm::Handle logon = open({"File", "Logon"}, LogonTitle);
    // An empty entry is a value like any other: Apply must overwrite the stored text with it and
    // not treat it as "no change".
    edit(control(logon, 1000), "");
    edit(control(logon, 1003), "");
    desktop.press(logon, 1012);
    EXPECT_STREQ(LogonInfo.userId, "");
    EXPECT_STREQ(LogonInfo.project, "");
    desktop.advance(5000);
    EXPECT_EQ(mainText(1026), "");
    EXPECT_EQ(mainText(1034), "");
}

TEST_F(LogonWindow, EveryActivationPutsTheStoredValuesBack) {
    logOn("user01", "pay");
    pm::Handle first = open({"File", "Logon"}, LogonTitle);
    // The menu command opens another logon window although one is already open. Its handle is
    // taken from the end of the window list, and the check below makes sure that it is not the
    // first one again.
    choose({"File", "Logon"});
    std::vector<pm::Handle> windows = desktop.windows();
    pm::Handle second = windows.back();
    ASSERT_NE(first, second);
    edit(control(first, 1003), "typed");
    EXPECT_EQ(text(first, 1003), "typed");
    // The main window is activated in between so that the first dialog becomes active anew. It
    // then reloads the stored values, and the text typed without Apply is lost.
    desktop.activate(mainFrame);
    desktop.activate(first);
    EXPECT_EQ(text(first, 1003), "pay");

    edit(control(second, 1000), "user02");
    // Both windows work on the same stored values, so what the second one applies appears in the
    // first at its next activation.
    desktop.press(second, 1012);
    EXPECT_STREQ(LogonInfo.userId, "user02");
    desktop.activate(first);
    EXPECT_EQ(text(first, 1000), "user02");
}

using DataSetNameWindow = Scenario;

TEST_F(DataSetNameWindow, StoresTheNameOnlyOnApplyAndStartsEmpty) {
    for (const ClosingCase& closingCase : closingCases) {
        // Unlike the logon window, this one does not show the stored name: its field is empty
        // although a name is set here.
        std::strcpy(CurrentFileName, "OLD.NAME");
        pm::Handle window = open({"File", "Open DSName"}, DataSetNameTitle);
        EXPECT_EQ(text(window, 1001), "") << closingCase.name;
        desktop.type(control(window, 1001), "PAYROLL.MASTER");
        if (closingCase.closing == Closing::Apply) desktop.press(window, 1003);
        if (closingCase.closing == Closing::Cancel) desktop.press(window, 1004);
        if (closingCase.closing == Closing::SystemMenu) desktop.close(window);
        EXPECT_FALSE(desktop.isOpen(window)) << closingCase.name;
        EXPECT_STREQ(CurrentFileName, closingCase.stores ? "PAYROLL.MASTER" : "OLD.NAME") << closingCase.name;
    }
}

TEST_F(DataSetNameWindow, StoresTheNameAsTypedUpToFortyThreeCharacters) {
    // Twenty-two letters and twenty-one dots make 43 characters, the longest name that is stored
    // whole.
    const std::string fortyThree = "A.B.C.D.E.F.G.H.I.J.K.L.M.N.O.P.Q.R.S.T.U.V";
    ASSERT_EQ(fortyThree.size(), 43u);
    struct NameCase {
        std::string typed;
        std::string stored;
    };
    // Blanks and small letters are stored as typed. The entry field itself takes up to 256
    // characters, so the cut to 43 happens when the name is stored, not while it is typed.
    const NameCase cases[] = {
        {"  payroll.master ", "  payroll.master "},
        {fortyThree, fortyThree},
        {fortyThree + "XYZ", fortyThree},
        {std::string(256, 'N'), std::string(43, 'N')},
        {"", ""},
    };
    for (const NameCase& nameCase : cases) {
        // A known name is put back before each case; otherwise the empty case could not show that
        // an empty entry replaces the stored name.
        std::strcpy(CurrentFileName, "BEFORE");
        nameDataSet(nameCase.typed);
        EXPECT_EQ(std::string(CurrentFileName), nameCase.stored) << "typed " << nameCase.typed;
        // The main window picks up the name at its next tick, so its field is read only after the
        // clock has been moved on.
        desktop.advance(5000);
        EXPECT_EQ(mainText(1024), nameCase.stored) << "typed " << nameCase.typed;
    }
}

using FieldDefinitionWindow = Scenario;

TEST_F(FieldDefinitionWindow, IsAFormThatDoesNothing) {
    pm::Handle first = open({"View", "Fields"}, FieldDefinitionTitle);
    EXPECT_EQ(text(first, 1019), "The field option is not implemented in this version");
    EXPECT_EQ(text(first, 1003), "Packed Decimal");
    EXPECT_EQ(text(first, 1014), "Date6   yyddds");
    EXPECT_EQ(text(first, 1016), "Structure - Sublevels");

    // The template's size is in dialog units and covers the client area. The frame adds a sizing
    // border on both sides and, in height only, the title bar.
    pm::FrameMetrics metrics = pm::frameMetrics();
    pm::Rect frame = pm::windowRect(first);
    EXPECT_EQ(frame.x, 0);
    EXPECT_EQ(frame.y, 0);
    EXPECT_EQ(frame.width, pm::dialogUnitsToPixelsX(321) + 2 * metrics.sizingBorder);
    EXPECT_EQ(frame.height,
              pm::dialogUnitsToPixelsY(197) + 2 * metrics.sizingBorder + metrics.titleBarHeight);

    desktop.type(control(first, 1013), "FLD0");
    // The commands go to the frame and to its client, so a handler in either that closed the
    // window would be noticed.
    for (unsigned command : {1000u, 1003u, 1019u}) {
        pm::postMessage(first, pm::WM_COMMAND, command, pm::CMDSRC_PUSHBUTTON);
        pm::postMessage(pm::clientOf(first), pm::WM_COMMAND, command, pm::CMDSRC_PUSHBUTTON);
    }
    // Posted messages wait in the queue. They have to be worked off before the window is checked,
    // or the check would pass without any command having arrived.
    desktop.settle();
    EXPECT_TRUE(desktop.isOpen(first));

    choose({"View", "Fields"});
    std::vector<pm::Handle> windows = desktop.windows();
    // The three windows are the main window and two copies of the form, so the menu command does
    // not reuse the open one.
    ASSERT_EQ(windows.size(), 3u);
    pm::Handle second = windows[2];
    EXPECT_EQ(desktop.text(second), FieldDefinitionTitle);
    // The second form lies exactly over the first, and its entry field starts empty: text typed
    // into one copy is not shared with the other.
    EXPECT_EQ(pm::windowRect(second), frame);
    EXPECT_EQ(text(second, 1013), "");
    EXPECT_EQ(text(first, 1013), "FLD0");
}

// Typing past a field's limit is refused; the read-only fields take nothing.
struct LimitCase {
    // Either a window title or the word "main", which the loop replaces by the main window's
    // handle.
    const char* window;
    unsigned id;
    // The number of characters taken from a long typed text; zero marks a read-only field.
    std::size_t accepted;
};

using FieldLimits = Scenario;

TEST_F(FieldLimits, EveryFieldTakesNoCharacterPastItsLimit) {
    const LimitCase cases[] = {
        {"main", 1001, 100},
        {"main", 1002, 100},
        {"main", 1003, 100},
        {"main", 1004, 100},
        {"main", 1005, 100},
        {"main", 1006, 100},
        {"main", 1007, 100},
        {"main", 1000, 0},
        {"main", 1024, 0},
        {"main", 1026, 0},
        {"main", 1027, 0},
        {"main", 1028, 0},
        {"main", 1029, 0},
        {"main", 1030, 0},
        {"main", 1031, 0},
        {"main", 1032, 0},
        {"main", 1033, 0},
        {"main", 1034, 0},
        {LogonTitle, 1000, 15},
        {LogonTitle, 1003, 15},
        {DataSetNameTitle, 1001, 256},
        {FieldDefinitionTitle, 1007, 32},
        {FieldDefinitionTitle, 1008, 32},
        {FieldDefinitionTitle, 1012, 32},
        {FieldDefinitionTitle, 1013, 32},
        {FieldDefinitionTitle, 1015, 32},
        {FieldDefinitionTitle, 1017, 32},
        {FieldDefinitionTitle, 1018, 32},
    };
    // The dialogs stay open together, so the loop can find each by its title whichever order the
    // cases are in.
    open({"File", "Logon"}, LogonTitle);
    open({"File", "Open DSName"}, DataSetNameTitle);
    open({"View", "Fields"}, FieldDefinitionTitle);
    // The text must be longer than the largest limit in the list, 256, or that field would never
    // refuse a character.
    const std::string typed(300, 'x');
    for (const LimitCase& limitCase : cases) {
        pm::Handle window =
            std::string(limitCase.window) == "main" ? mainFrame : desktop.findWindow(limitCase.window);
        pm::Handle field = control(window, limitCase.id);
        edit(field, "");
        // The text is read after the attempt to clear the field, because a read-only field may
        // keep its content. The same comparison then serves both kinds: nothing is added for a
        // limit of 0, and 15 characters for a limit of 15.
        std::string before = desktop.text(field);
        std::size_t taken = desktop.type(field, typed);
        EXPECT_EQ(taken, limitCase.accepted) << limitCase.window << " " << limitCase.id;
        EXPECT_EQ(desktop.text(field), before + std::string(limitCase.accepted, 'x'))
            << limitCase.window << " " << limitCase.id;
    }
}

}  // namespace
}  // namespace kavorin_test

namespace kavorin_test {
namespace {

// An id is unique only within its window: 1000 is a prompt in the data-set-name window but a
// button text in the output window. Window and id are therefore needed together.
struct QuotedText {
    const char* window;
    unsigned id;
    const char* text;
};

using WindowTexts = Scenario;

TEST_F(WindowTexts, EveryWindowShowsItsTemplateTexts) {
    // Blanks at the ends are part of the texts and are compared too, as in " Left Nibble" and
    // "Right Nibble ".
    const QuotedText texts[] = {
        {MainTitle, 1009, "Field Type"},
        {MainTitle, 1012, "Sub Field Type"},
        {MainTitle, 1013, "Byte"},
        {MainTitle, 1015, " Left Nibble"},
        {MainTitle, 1016, "Right Nibble "},
        {MainTitle, 1008, "Scale"},
        {MainTitle, 1010, "Field Name"},
        {MainTitle, 1011, "DSName"},
        {MainTitle, 1014, "LRECL"},
        {MainTitle, 1017, "Fields"},
        {MainTitle, 1018, "Userid"},
        {MainTitle, 1020, "BLKSIZE"},
        {MainTitle, 1019, "Start"},
        {MainTitle, 1022, "End"},
        {MainTitle, 1035, "Next"},
        {MainTitle, 1036, "Project"},
        {LogonTitle, 1001, "Enter PROJECT Information:"},
        {LogonTitle, 1002, "Project"},
        {LogonTitle, 1004, "User ID"},
        {LogonTitle, 1005, "--> JOB Name"},
        {LogonTitle, 1006, "--> JOB Card User ID"},
        {LogonTitle, 1007, "      Program Documentation"},
        {LogonTitle, 1008, "      Program Name"},
        {LogonTitle, 1009, "      Data Structure Name[s]"},
        {LogonTitle, 1010, "      Program Documentation"},
        {LogonTitle, 1011, "      OS/2 File Names"},
        {LogonTitle, 1012, "Apply"},
        {LogonTitle, 1013, "Cancel"},
        {DataSetNameTitle, 1000, "Enter MVS Dataset Name:"},
        {DataSetNameTitle, 1003, "Apply"},
        {DataSetNameTitle, 1004, "Cancel"},
        {OutputTitle, 1000, "Close and Exit"},
        {OutputTitle, 1001, "Display KAVORIN Output"},
        {OutputTitle, 1002, "Save to disk"},
        {FieldDefinitionTitle, 1000, "Type"},
        {FieldDefinitionTitle, 1001, "Comment"},
        {FieldDefinitionTitle, 1002, "User Comment"},
        {FieldDefinitionTitle, 1004, "Date Format"},
        {FieldDefinitionTitle, 1005, "Indent Level"},
        {FieldDefinitionTitle, 1006, "Indent Name"},
        {FieldDefinitionTitle, 1009, "Position (offset)"},
        {FieldDefinitionTitle, 1010, "Name"},
        {FieldDefinitionTitle, 1011, "Length"},
    };
    open({"File", "Logon"}, LogonTitle);
    open({"File", "Open DSName"}, DataSetNameTitle);
    open({"View", "Fields"}, FieldDefinitionTitle);
    // The menu path has three steps here, as the command lies in a submenu. All four dialogs have
    // to be open before the loop looks them up by title.
    open({"Generate", "Wrapper", "Open"}, OutputTitle);
    for (const QuotedText& quoted : texts) {
        pm::Handle window = desktop.findWindow(quoted.window);
        // A title that is not found ends the test here, since reading controls through a null
        // handle would only add misleading failures.
        ASSERT_NE(window, pm::NullHandle) << quoted.window;
        EXPECT_EQ(text(window, quoted.id), quoted.text) << quoted.window << " " << quoted.id;
    }
}

}  // namespace
}  // namespace kavorin_test
