// The main window as a person meets it: what it shows at start, its size, the
// five-second refresh, the Next hint, the command table and how closing it
// ends the program.
#include <cstring>
#include <set>

#include "engine/records.h"
#include "platform/classlib/ievent.h"
#include "platform/classlib/os2win.h"
#include "tests/kavorin/scenario.h"

namespace kavorin_test {
namespace {

// Checks the main window through the scenario's desktop by reading its controls by number,
// advancing the clock and choosing menu items. The CommandTable tests also build raw events and
// call the window's handlers directly, because the handlers' return values are what they check.
// Each test gets a new window over zeroed shared records, so a value found at the start was put
// there by creating the window. The last group watches quitPosted to see which closing ends the
// program.
const std::string TemplateRuler =
    "1...v....1....v....2....v....3....v....4....v....5....v....6....v....7....";

using MainWindowStart = Scenario;

TEST_F(MainWindowStart, ShowsTheTemplateTextsAndFileAsNext) {
    EXPECT_EQ(desktop.text(mainFrame), "KAVORIN  V 0.55 Beta-0");
    EXPECT_TRUE(pm::isVisible(mainFrame));
    EXPECT_EQ(pm::activeWindow(), mainFrame);
    EXPECT_EQ(mainText(1033), "File");
    EXPECT_EQ(mainText(1006), "  Ostrevan's KAVORIN");
    // Checks the constant itself, so that a mistyped ruler is not mistaken for a wrong window
    // text.
    EXPECT_EQ(TemplateRuler.size(), 74u);
    EXPECT_EQ(mainText(1001), TemplateRuler);
    for (unsigned empty : {1000u, 1002u, 1003u, 1004u, 1005u, 1007u, 1024u, 1026u, 1027u, 1028u, 1029u, 1030u,
                           1031u, 1032u, 1034u}) {
        EXPECT_EQ(mainText(empty), "") << "control " << empty;
    }
    // The fixture zeroes AnalysisParameters before the window is made, so 48 and 2 come from
    // creating it; they fit the payroll example, two records of 48 bytes.
    EXPECT_EQ(AnalysisParameters.recordLength, 48);
    EXPECT_EQ(AnalysisParameters.recordCount, 2);
}

// The expected size starts from a client of 513 by 248 dialog units, converted to pixels. The
// sizing border counts twice in each direction, while title bar and menu bar add to the height
// only.
TEST_F(MainWindowStart, FrameHoldsExactlyTheClientBelowTitleAndMenuBar) {
    pm::FrameMetrics metrics = pm::frameMetrics();
    int clientWidth = pm::dialogUnitsToPixelsX(513);
    int clientHeight = pm::dialogUnitsToPixelsY(248);
    pm::Rect frame = pm::windowRect(mainFrame);
    EXPECT_EQ(frame.x, 0);
    EXPECT_EQ(frame.y, 0);
    EXPECT_EQ(frame.width, clientWidth + 2 * metrics.sizingBorder);
    EXPECT_EQ(frame.height,
              clientHeight + 2 * metrics.sizingBorder + metrics.titleBarHeight + metrics.menuBarHeight);
    pm::Rect client = pm::windowRect(pm::clientOf(mainFrame));
    EXPECT_EQ(client.width, clientWidth);
    EXPECT_EQ(client.height, clientHeight);
}

TEST_F(MainWindowStart, InformationFieldsStayEmptyUntilTheFirstTick) {
    // Written straight into the shared records, past the dialogs, so only the timer can bring them
    // to the window.
    std::strcpy(LogonInfo.userId, "alice");
    std::strcpy(LogonInfo.project, "payroll");
    std::strcpy(CurrentFileName, "PAYROLL.MASTER");
    // 4999 + 1 reaches the first tick at exactly 5000, and the second round reaches the next one
    // at 10000, so the timer is seen to repeat and not to fire early.
    desktop.advance(4999);
    EXPECT_EQ(mainText(1026), "");
    EXPECT_EQ(mainText(1034), "");
    EXPECT_EQ(mainText(1024), "");
    desktop.advance(1);
    EXPECT_EQ(mainText(1026), "alice");
    EXPECT_EQ(mainText(1034), "payroll");
    EXPECT_EQ(mainText(1024), "PAYROLL.MASTER");

    std::strcpy(CurrentFileName, "INVENTRY.PARTS");
    desktop.advance(4999);
    EXPECT_EQ(mainText(1024), "PAYROLL.MASTER");
    desktop.advance(1);
    EXPECT_EQ(mainText(1024), "INVENTRY.PARTS");
}

TEST_F(MainWindowStart, MenuShowsHexCheckedAndTheGreyedItemsCannotBeChosen) {
    std::vector<pm::MenuItem> menu = pm::menuOf(mainFrame);
    const pm::MenuItem* hex = pm::findMenuItem(menu, 274);
    ASSERT_NE(hex, nullptr);
    EXPECT_TRUE(hex->checked);
    const pm::MenuItem* help = pm::findMenuItem(menu, 265);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->disabled);
    EXPECT_TRUE(help->items.empty());
    for (unsigned greyed : {260u, 261u, 271u, 273u, 276u, 277u, 268u, 269u, 281u, 282u}) {
        EXPECT_FALSE(desktop.chooseMenuItem(mainFrame, greyed)) << "item " << greyed;
    }
}

using NextHint = Scenario;

// Opening File (256) sets the hint to "Logon", the Logon command moves it on to "Open DSName", and
// pull-downs 257 and 264 leave it alone. choose opens the pull-down on its way to the item, so the
// hint set by opening File comes before the command's own effect.
TEST_F(NextHint, FollowsTheLogonCommandAndTheFilePullDown) {
    desktop.openPullDown(mainFrame, 257);
    EXPECT_EQ(mainText(1033), "File");
    desktop.openPullDown(mainFrame, 256);
    EXPECT_EQ(mainText(1033), "Logon");
    choose({"File", "Logon"});
    EXPECT_EQ(mainText(1033), "Open DSName");
    choose({"File", "Open DSName"});
    EXPECT_EQ(mainText(1033), "Logon");  // opening File again on the way
    desktop.openPullDown(mainFrame, 264);
    EXPECT_EQ(mainText(1033), "Logon");
}

using CommandTable = Scenario;

// Every id of the menu's range and around it: exactly the ids of the table
// are reported handled.
TEST_F(CommandTable, HandlesExactlyItsIds) {
    // The Hex item, 274, can be chosen from the menu but is not in this set, so onCommand has to
    // return false for it.
    std::set<unsigned long> handled = {258, 259, 270, 271, 272, 275, 280, 283, 284, 285, 286, 287, 288, 289,
                                       290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301, 302};
    for (unsigned long id = 240; id <= 320; ++id) {
        IEvent event(mainWindow, WM_COMMAND, IEventParameter1(id), IEventParameter2(2));
        ICommandEvent command(event);
        // The call really runs an accepted command, and nothing in the loop undoes its effects.
        // The result tells only whether the id was recognised: a Generate command still counts as
        // handled when an earlier one has left the output window open.
        EXPECT_EQ(mainWindow->onCommand(command), handled.count(id) == 1) << "id " << id;
    }
}

// The record-view editor's loss of focus ends at the main window; any other
// control's goes on. The File pull-down still opens after its hint is set.
TEST_F(CommandTable, FocusAndMenuHooksReportWhatTheyTook) {
    pm::Handle client = pm::clientOf(mainFrame);
    for (unsigned long controlId : {1000ul, 1001ul, 1032ul}) {
        // The first parameter packs the control id into the low 16 bits and the notification code
        // above them.
        IEvent event(mainWindow, WM_CONTROL, IEventParameter1(controlId | (pm::NOTIFY_KILLFOCUS << 16)),
                     IEventParameter2(client));
        IControlEvent lostFocus(event);
        EXPECT_EQ(mainWindow->onLostFocus(lostFocus), controlId == 1000) << "control " << controlId;
    }
    for (unsigned long pullDownId : {256ul, 264ul}) {
        IEvent event(mainWindow, WM_INITMENU, IEventParameter1(pullDownId), IEventParameter2(0));
        IMenuEvent menuEvent(event);
        ISubmenu submenu(pullDownId);
        EXPECT_FALSE(mainWindow->onSubmenuShowing(menuEvent, submenu)) << "pull-down " << pullDownId;
    }
}

// The snapshots cover the control texts, the list of windows and three option values, so a change
// in one of these places is caught.
TEST_F(CommandTable, HexAndZapChangeNothing) {
    std::vector<std::string> before = mainTexts();
    std::vector<pm::Handle> windows = desktop.windows();
    GenerationOptionsRecord options = GenerationOptions;
    choose({"View", "Hex"});
    choose({"Process", "Zap Format4.DSCB"});
    // Opening the View and Process pull-downs leaves Next alone.
    EXPECT_EQ(mainTexts(), before);
    EXPECT_EQ(desktop.windows(), windows);
    EXPECT_EQ(GenerationOptions.generateOption, options.generateOption);
    EXPECT_EQ(GenerationOptions.targetLanguage, options.targetLanguage);
    EXPECT_EQ(GenerationOptions.jclKind, options.jclKind);
}

struct OptionCase {
    std::vector<std::string> labels;
    TargetLanguage language;
    JclKind jcl;
};

TEST_F(CommandTable, LanguageAndJclCommandsStoreTheirValue) {
    // The rows build on one another: C/C++ ends the language rows and stays for the JCL rows, and
    // No JCL comes last so that it has User Defined B to clear.
    const OptionCase cases[] = {
        {{"Configure", "Language", "PL/I"}, TargetLanguage::Pli, JclKind::NoJcl},
        {{"Configure", "Language", "Cobol/370"}, TargetLanguage::Cobol, JclKind::NoJcl},
        {{"Configure", "Language", "Assembler"}, TargetLanguage::Assembler, JclKind::NoJcl},
        {{"Configure", "Language", "C/C++"}, TargetLanguage::C, JclKind::NoJcl},
        {{"Configure", "JCL", "Compile"}, TargetLanguage::C, JclKind::Compile},
        {{"Configure", "JCL", "Compile and Link"}, TargetLanguage::C, JclKind::CompileLink},
        {{"Configure", "JCL", "Compile, Link and Go"}, TargetLanguage::C, JclKind::CompileLinkGo},
        {{"Configure", "JCL", "Go"}, TargetLanguage::C, JclKind::Go},
        {{"Configure", "JCL", "IEBUPDTE"}, TargetLanguage::C, JclKind::Iebupdte},
        {{"Configure", "JCL", "IEBPTPCH"}, TargetLanguage::C, JclKind::Iebptpch},
        {{"Configure", "JCL", "User Defined A"}, TargetLanguage::C, JclKind::UserDefinedA},
        {{"Configure", "JCL", "User Defined B"}, TargetLanguage::C, JclKind::UserDefinedB},
        {{"Configure", "JCL", "No JCL"}, TargetLanguage::C, JclKind::NoJcl},
    };
    for (const OptionCase& option : cases) {
        choose(option.labels);
        EXPECT_EQ(GenerationOptions.targetLanguage, option.language) << option.labels.back();
        EXPECT_EQ(GenerationOptions.jclKind, option.jcl) << option.labels.back();
        EXPECT_EQ(GenerationOptions.generateOption, GenerateOption::None) << option.labels.back();
    }
}

// Closing the main window ends the program only when it was the last window.
struct OtherWindowCase {
    const char* name;
    std::vector<std::string> labels;
    const char* title;
};

// googletest finds this overload through the argument's namespace and prints the name; without it
// a failure would show the parameter's raw bytes.
void PrintTo(const OtherWindowCase& otherWindow, std::ostream* stream) { *stream << otherWindow.name; }

using ProgramEnd = Scenario;

TEST_F(ProgramEnd, LastClosedWindowEndsTheProgram) {
    desktop.close(mainFrame);
    EXPECT_FALSE(desktop.isOpen(mainFrame));
    EXPECT_TRUE(desktop.quitPosted());
}

// WithParamInterface adds just the parameter, as Scenario is already a googletest fixture;
// TestWithParam would bring in a second fixture base.
class ProgramEndWithOtherWindow : public Scenario, public ::testing::WithParamInterface<OtherWindowCase> {};

TEST_P(ProgramEndWithOtherWindow, KeepsRunningUntilTheOtherWindowCloses) {
    pm::Handle other = open(GetParam().labels, GetParam().title);
    desktop.close(mainFrame);
    EXPECT_FALSE(desktop.isOpen(mainFrame));
    EXPECT_TRUE(desktop.isOpen(other));
    EXPECT_FALSE(desktop.quitPosted());
    // Two refresh periods pass with the main window gone, so a timer that had outlived it would
    // get the chance to fire.
    desktop.advance(10000);  // the main window's timer went with it
    EXPECT_FALSE(desktop.quitPosted());
    desktop.close(other);
    EXPECT_TRUE(desktop.quitPosted());
}

// The lambda names each test after its row. googletest rejects test names with blanks, which is
// why "OpenDSName" is written without one.
INSTANTIATE_TEST_SUITE_P(
    EachWindow, ProgramEndWithOtherWindow,
    ::testing::Values(OtherWindowCase{"Logon", {"File", "Logon"}, LogonTitle},
                      OtherWindowCase{"OpenDSName", {"File", "Open DSName"}, DataSetNameTitle},
                      OtherWindowCase{"FieldDefinition", {"View", "Fields"}, FieldDefinitionTitle},
                      OtherWindowCase{"Output", {"Generate", "Wrapper", "Open"}, OutputTitle}),
    [](const ::testing::TestParamInfo<OtherWindowCase>& parameter) { return parameter.param.name; });

}  // namespace
}  // namespace kavorin_test
