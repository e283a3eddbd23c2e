// The Generate commands and the output window: the options each command sets,
// that nothing happens while an output window is open, the status of a run
// that failed, and the output window's Display, Save and closing.
#include <filesystem>
#include <set>

#include "engine/records.h"
#include "tests/kavorin/scenario.h"
#include "tests/support/child_process.h"

namespace kavorin_test {
namespace {

// The shortest road to an open output window, used where a test needs a run and not a particular
// command. It leaves WrapOpen as the option.
const std::vector<std::string> WrapperOpen = {"Generate", "Wrapper", "Open"};

// One menu path, from the menu bar down, with the GenerationOptions values expected after the
// command. The two values are results to compare, not settings made before the run.
struct GenerateCase {
    std::vector<std::string> labels;
    GenerateOption optionAfter;
    TargetLanguage languageAfter;
};

// From no chosen language. A both-run leaves the close value behind.
const GenerateCase generateCases[] = {
    {{"Generate", "Documentation"}, GenerateOption::None, TargetLanguage::Documentation},
    {{"Generate", "DSECTs/Structures"}, GenerateOption::None, TargetLanguage::Assembler},
    {{"Generate", "Wrapper", "Open"}, GenerateOption::WrapOpen, TargetLanguage::Assembler},
    {{"Generate", "Wrapper", "Close"}, GenerateOption::WrapClose, TargetLanguage::Assembler},
    {{"Generate", "Wrapper", "Both"}, GenerateOption::WrapClose, TargetLanguage::Assembler},
    {{"Generate", "Pivot", "Open"}, GenerateOption::PivotOpen, TargetLanguage::Assembler},
    {{"Generate", "Pivot", "Close"}, GenerateOption::PivotClose, TargetLanguage::Assembler},
    {{"Generate", "Pivot", "Both"}, GenerateOption::PivotClose, TargetLanguage::Assembler},
};

// Used only to label failed checks. Each label is followed by a space, so Generate, Pivot, Open
// becomes "Generate Pivot Open " with a space at the end.
std::string nameOf(const std::vector<std::string>& labels) {
    std::string name;
    for (const std::string& label : labels) name += label + " ";
    return name;
}

// Adds lookups of the output window and the working directory to Scenario. The window is searched
// for by title at each call, since its handle changes when it is closed and opened again.
class Generation : public Scenario {
  protected:
    // What the working directory holds, by name.
    std::set<std::string> directoryEntries() const {
        // A set, because directory_iterator promises no order. Folders are listed but not entered,
        // so a temporary file left beside "sysout.dat" shows as one extra name.
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(workDirectory))
            names.insert(entry.path().filename().string());
        return names;
    }
    pm::Handle outputWindow() const { return desktop.findWindow(OutputTitle); }
    // Goes through all the desktop's windows, because finding one by title cannot tell a single
    // output window from two.
    std::size_t outputWindowCount() const {
        std::size_t count = 0;
        for (pm::Handle window : desktop.windows()) count += desktop.text(window) == OutputTitle ? 1 : 0;
        return count;
    }
};

TEST_F(Generation, EveryCommandSetsItsOptionWritesSysoutAndOpensAnEmptyOutputWindow) {
    for (const GenerateCase& generateCase : generateCases) {
        std::string name = nameOf(generateCase.labels);
        // A language that is already set is kept. Without this reset the first row would leave
        // Documentation behind and the second, which expects Assembler, would fail.
        GenerationOptions.targetLanguage = TargetLanguage::NoLanguage;
        // With the earlier output gone, the check for a non-empty file can be met only by the run
        // of this row.
        std::filesystem::remove("sysout.dat");
        choose(generateCase.labels);
        EXPECT_EQ(GenerationOptions.generateOption, generateCase.optionAfter) << name;
        EXPECT_EQ(GenerationOptions.targetLanguage, generateCase.languageAfter) << name;
        EXPECT_FALSE(readFile("sysout.dat").empty()) << name;
        pm::Handle output = outputWindow();
        ASSERT_NE(output, pm::NullHandle) << name;
        // Generate writes the file but does not load it: the editor stays empty until Display
        // (button 1001) is pressed.
        EXPECT_EQ(text(output, 1003), "") << name;
        EXPECT_EQ(outputWindowOpen, 1) << name;
        // Button 1000 closes the window and sets outputWindowOpen back to 0. The next row depends
        // on it, as commands do nothing while the window is open.
        desktop.press(output, 1000);
        EXPECT_FALSE(desktop.isOpen(output)) << name;
        EXPECT_EQ(outputWindowOpen, 0) << name;
    }
}

TEST_F(Generation, EveryCommandDoesNothingWhileTheOutputWindowIsOpen) {
    choose(WrapperOpen);
    ASSERT_EQ(outputWindowCount(), 1u);
    // The file is what exposes a run that leaves the options alike: Generate, Pivot, Open would
    // end with PivotOpen and keep Pli anyway, but it would overwrite this text.
    writeFile("sysout.dat", "SAVED BY HAND\r\n\x1A");
    GenerationOptions.targetLanguage = TargetLanguage::Pli;
    GenerationOptions.generateOption = GenerateOption::PivotOpen;
    for (const GenerateCase& generateCase : generateCases) {
        std::string name = nameOf(generateCase.labels);
        choose(generateCase.labels);
        EXPECT_EQ(GenerationOptions.generateOption, GenerateOption::PivotOpen) << name;
        EXPECT_EQ(GenerationOptions.targetLanguage, TargetLanguage::Pli) << name;
        EXPECT_EQ(readFile("sysout.dat"), "SAVED BY HAND\r\n\x1A") << name;
        EXPECT_EQ(outputWindowCount(), 1u) << name;
    }
}

// Documentation counts as a chosen language once its command has run, so a later Pivot run does
// not fall back to Assembler as it does from NoLanguage.
TEST_F(Generation, DocumentationStaysTheLanguageAndAChosenLanguageIsKept) {
    choose({"Generate", "Documentation"});
    desktop.press(outputWindow(), 1000);
    choose({"Generate", "Pivot", "Both"});
    EXPECT_EQ(GenerationOptions.targetLanguage, TargetLanguage::Documentation);
    desktop.press(outputWindow(), 1000);

    choose({"Configure", "Language", "C/C++"});
    choose({"Generate", "DSECTs/Structures"});
    EXPECT_EQ(GenerationOptions.targetLanguage, TargetLanguage::C);
    // The Pivot run above left PivotClose, so None here shows that the DSECTs command clears the
    // option and does not just leave it alone.
    EXPECT_EQ(GenerationOptions.generateOption, GenerateOption::None);
}

// The whole road of one request: logon, options, generation, Display and Save.
TEST_F(Generation, WritesJclAndTheCobolStubThatDisplayShowsAndSaveWritesBack) {
    const std::string jesExit = "/*JOBPARM SYSAFF=*\r\n";
    const std::string compileMember = "//COMPILE  EXEC KVCOBC\r\n//SYSPRINT DD SYSOUT=*\r\n";
    // Both members must exist before the Generate. The second name joins the language and the JCL
    // kind: COB for Cobol/370 and C for Compile give COBC.JCL.
    writeFile("proclib/jesexit.jcl", jesExit);
    writeFile("proclib/COBC.JCL", compileMember);
    logOn("user01", "pay");
    choose({"Configure", "Language", "Cobol/370"});
    choose({"Configure", "JCL", "Compile"});
    choose(WrapperOpen);

    // The order is the job card, the JES exit member, the compile member and then the generator's
    // text. The job name is padded to eight characters before the blank that precedes JOB. The
    // file has no end mark yet.
    const std::string expected =
        "//pay      JOB (1234,5678),user01,CLASS=A,MSGLEVEL=(1,1)\r\n"
        "/*JOBPARM SYSAFF=*\r\n"
        "//COMPILE  EXEC KVCOBC\r\n"
        "//SYSPRINT DD SYSOUT=*\r\n"
        "REMARKS - CALLED KAVORIN COBOL GENERATOR STUB. \r\n"
        "REMARKS - PARAMETERS WERE user01 pay Options: WRAP OPEN \r\n";
    EXPECT_EQ(readFile("sysout.dat"), expected);

    pm::Handle output = outputWindow();
    desktop.press(output, 1001);
    // The same lines as the editor holds them: each CR LF of the file has become a single line
    // end.
    const std::string shown =
        "//pay      JOB (1234,5678),user01,CLASS=A,MSGLEVEL=(1,1)\n"
        "/*JOBPARM SYSAFF=*\n"
        "//COMPILE  EXEC KVCOBC\n"
        "//SYSPRINT DD SYSOUT=*\n"
        "REMARKS - CALLED KAVORIN COBOL GENERATOR STUB. \n"
        "REMARKS - PARAMETERS WERE user01 pay Options: WRAP OPEN \n";
    EXPECT_EQ(text(output, 1003), shown);
    desktop.press(output, 1002);
    // Save turns the line ends back into CR LF and adds the end mark 0x1A, so an unedited round
    // trip gives the generated bytes plus that one byte.
    EXPECT_EQ(readFile("sysout.dat"), expected + "\x1A");
}

// The status field and StatusMessage are checked apart because they may differ: in the last case
// the field is empty while StatusMessage still says "reading data". The prepare function runs
// after the loop's resets and just before the command.
struct StatusCase {
    const char* name;
    void (*prepare)();
    const char* statusShown;
    const char* statusKept;
};

// A run's own failure is shown in the status field and stays in
// StatusMessage; a run without one shows what the last analysis showed (none
// yet: the empty field) and leaves StatusMessage as it was.
TEST_F(Generation, ShowsTheFailureTextOfItsOwnRunOnly) {
    // The order of the rows matters: the third expects the "bad SYSPROC" that the second left in
    // StatusMessage.
    const StatusCase cases[] = {
        {"sysout.dat is a folder", [] { std::filesystem::create_directory("sysout.dat"); },
         "Open failed on sysout.dat", "Open failed on sysout.dat"},
        {"missing members", [] { GenerationOptions.jclKind = JclKind::Compile; }, "bad SYSPROC",
         "bad SYSPROC"},
        {"clean run after a failed one", [] {}, "", "bad SYSPROC"},
        {"clean run after a status of the engine", [] { StatusMessage = "reading data"; }, "",
         "reading data"},
    };
    for (const StatusCase& statusCase : cases) {
        // The first case leaves a folder under this name, and remove_all takes a file, a folder or
        // nothing at all.
        std::filesystem::remove_all("sysout.dat");
        // Undoes the Compile of the second case, which would otherwise make the two clean runs
        // fail for the same missing member.
        GenerationOptions.jclKind = JclKind::NoJcl;
        statusCase.prepare();
        choose(WrapperOpen);
        EXPECT_EQ(mainText(1032), statusCase.statusShown) << statusCase.name;
        EXPECT_EQ(std::string(StatusMessage), statusCase.statusKept) << statusCase.name;
        pm::Handle output = outputWindow();
        ASSERT_NE(output, pm::NullHandle) << statusCase.name;
        desktop.press(output, 1000);
    }
}

TEST_F(Generation, CleanRunShowsTheAnalysisStatusAgain) {
    writeFile("host/PAYROLL.MASTER", payrollRecords());
    nameDataSet("PAYROLL.MASTER");
    choose({"Process", "Analyze Dataset"});
    ASSERT_EQ(mainText(1032), "reading data");
    choose(WrapperOpen);
    EXPECT_EQ(mainText(1032), "reading data");
    EXPECT_EQ(std::string(StatusMessage), "reading data");
    // Shows that the run did produce output, so the unchanged status is not that of a command that
    // did nothing.
    EXPECT_NE(readFile("sysout.dat").find("DSECT"), std::string::npos);

    desktop.press(outputWindow(), 1000);
    GenerationOptions.jclKind = JclKind::Compile;
    choose(WrapperOpen);
    ASSERT_EQ(mainText(1032), "bad SYSPROC");
    desktop.press(outputWindow(), 1000);
    GenerationOptions.jclKind = JclKind::NoJcl;
    choose(WrapperOpen);
    // A clean run does not write StatusMessage, so the text returns from the remembered analysis
    // status and not from there.
    EXPECT_EQ(mainText(1032), "reading data") << "a good run no longer looks failed";
}

// A disk that fills during the run (a file-size limit in a child process):
// the earlier "sysout.dat" stays byte for byte, no temporary file is left,
// the status says so, the output window still opens, and a Display of the
// earlier output does not make it look new.
TEST_F(Generation, AWriteFailureKeepsTheEarlierSysoutAndSaysSo) {
    writeFile("host/PAYROLL.MASTER", payrollRecords());
    nameDataSet("PAYROLL.MASTER");
    choose({"Process", "Analyze Dataset"});
    const std::string earlier = "EARLIER OUTPUT\r\n";
    writeFile("sysout.dat", earlier);
    // The limit and all window changes stay in the child, while the files are shared. The exit
    // status tells what went wrong: 1 for no report or no output window, 2 for a Display that
    // changed the status, 0 when both held.
    int status = test_support::exitStatusOfChild([&] {
        // Large enough for the 16 bytes of the earlier output, too small for the new one, which
        // the last check of this test shows to be over 1024 bytes.
        test_support::limitFileSizeTo(1024);
        choose({"Generate", "Wrapper", "Both"});
        bool reported = mainText(1032) == "Write failed on sysout.dat";
        if (!reported || outputWindow() == pm::NullHandle) return 1;
        desktop.press(outputWindow(), 1001);
        return mainText(1032) == "Write failed on sysout.dat" ? 0 : 2;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile("sysout.dat"), earlier);
    EXPECT_EQ(directoryEntries(), (std::set<std::string>{"host", "proclib", "sysout.dat"}));
    // The parent never opened an output window, as the one above belonged to the child, so this
    // command runs without a close first.
    choose({"Generate", "Wrapper", "Both"});
    EXPECT_GT(readFile("sysout.dat").size(), 1024u) << "without the limit the same run writes it all";
}

// A failed Generate's status lasts through the output window's Display and
// Save: one that fails shows its own failure, one that works shows the
// Generate's again. The next working Generate shows the analysis status.
TEST_F(Generation, AFailedRunStaysInTheStatusUntilTheNextGenerate) {
    writeFile("host/PAYROLL.MASTER", payrollRecords());
    nameDataSet("PAYROLL.MASTER");
    choose({"Process", "Analyze Dataset"});
    ASSERT_EQ(mainText(1032), "reading data");
    GenerationOptions.jclKind = JclKind::Compile;
    choose(WrapperOpen);
    ASSERT_EQ(mainText(1032), "bad SYSPROC");
    pm::Handle output = outputWindow();
    // Display also fills the editor, which the Saves below need: a Save with an empty editor
    // leaves the file alone and could not fail here.
    desktop.press(output, 1001);
    EXPECT_NE(text(output, 1003).find("DSECT"), std::string::npos) << "the incomplete output shows";
    EXPECT_EQ(mainText(1032), "bad SYSPROC") << "after Display";
    std::filesystem::remove("sysout.dat");
    // A folder under the file's name makes the Save fail. Once it is removed, the next Save
    // creates the file anew.
    std::filesystem::create_directory("sysout.dat");
    desktop.press(output, 1002);
    EXPECT_EQ(mainText(1032), "Write failed on sysout.dat") << "after a failed Save";
    std::filesystem::remove("sysout.dat");
    desktop.press(output, 1002);
    EXPECT_EQ(mainText(1032), "bad SYSPROC") << "after a Save that worked";
    desktop.press(output, 1000);

    GenerationOptions.jclKind = JclKind::NoJcl;
    choose(WrapperOpen);
    EXPECT_EQ(mainText(1032), "reading data");
    desktop.press(outputWindow(), 1001);
    EXPECT_EQ(mainText(1032), "reading data") << "after Display";
}

// Starts each test with an open output window, an empty editor and a known two-line "sysout.dat".
class OutputWindow : public Generation {
  protected:
    void SetUp() override {
        Generation::SetUp();
        choose(WrapperOpen);
        output = outputWindow();
        ASSERT_NE(output, pm::NullHandle);
        editor = control(output, 1003);
        // Written after the Generate, which would overwrite it. The editor is still empty, because
        // the file is read only on Display.
        writeFile("sysout.dat", "LINE ONE\r\nLINE TWO\r\n\x1A");
    }

    pm::Handle output = pm::NullHandle;
    pm::Handle editor = pm::NullHandle;
};

TEST_F(OutputWindow, DisplayInsertsTheFileAtTheCursorEachTime) {
    desktop.press(output, 1001);
    EXPECT_EQ(desktop.text(editor), "LINE ONE\nLINE TWO\n");
    desktop.press(output, 1001);
    EXPECT_EQ(desktop.text(editor), "LINE ONE\nLINE TWO\nLINE ONE\nLINE TWO\n");
    // Position 5 is just after "LINE ", so the inserted text splits the first line and its "ONE"
    // follows the insertion. The second Display went to the end because the cursor stays behind
    // what was inserted.
    desktop.setCursor(editor, 5);
    desktop.press(output, 1001);
    EXPECT_EQ(desktop.text(editor), "LINE LINE ONE\nLINE TWO\nONE\nLINE TWO\nLINE ONE\nLINE TWO\n");
}

TEST_F(OutputWindow, SaveWritesCrLfAndOneEndMarkWhichTheNextDisplayDrops) {
    desktop.press(output, 1001);
    edit(editor, "LINE ONE\nEDITED\n");
    desktop.press(output, 1002);
    EXPECT_EQ(readFile("sysout.dat"), "LINE ONE\r\nEDITED\r\n\x1A");
    // Emptied so that the text after the next Display comes from the file alone, which shows the
    // end mark dropped.
    edit(editor, "");
    desktop.press(output, 1001);
    EXPECT_EQ(desktop.text(editor), "LINE ONE\nEDITED\n");
}

TEST_F(OutputWindow, SaveWithAnEmptyEditorLeavesTheFileUnchanged) {
    // Nothing was displayed first, so the editor is still empty, and the file keeps its two lines
    // instead of being replaced by empty text.
    desktop.press(output, 1002);
    EXPECT_EQ(readFile("sysout.dat"), "LINE ONE\r\nLINE TWO\r\n\x1A");
}

// A "sysout.dat" that is missing or cannot be read (a folder) inserts nothing,
// and the window and the program go on.
TEST_F(OutputWindow, DisplayWithoutAReadableFileInsertsNothing) {
    desktop.press(output, 1001);
    const std::string before = desktop.text(editor);
    std::filesystem::remove("sysout.dat");
    desktop.press(output, 1001);
    EXPECT_EQ(desktop.text(editor), before);
    std::filesystem::create_directory("sysout.dat");
    desktop.press(output, 1001);
    EXPECT_EQ(desktop.text(editor), before);
    EXPECT_EQ(mainText(1032), "Read failed on sysout.dat");
    EXPECT_TRUE(desktop.isOpen(output));
    EXPECT_FALSE(desktop.quitPosted());
    desktop.advance(5000);
    EXPECT_TRUE(desktop.isOpen(mainFrame));
}

TEST_F(OutputWindow, SaveToAnUnwritableFileLosesNothingFromTheEditor) {
    // Gives the editor text to lose; with an empty editor the Save would not try to write.
    desktop.press(output, 1001);
    std::filesystem::remove("sysout.dat");
    std::filesystem::create_directory("sysout.dat");
    desktop.press(output, 1002);
    EXPECT_EQ(desktop.text(editor), "LINE ONE\nLINE TWO\n");
    EXPECT_EQ(mainText(1032), "Write failed on sysout.dat");
    EXPECT_TRUE(std::filesystem::is_directory("sysout.dat"));
    EXPECT_TRUE(desktop.isOpen(output));
}

TEST_F(OutputWindow, ASaveThatFailsKeepsTheFileAndTheEditorAndSaysSo) {
    std::string lines;
    // Builds at least 24000 bytes of numbered lines, far over the 8192-byte limit, so the Save
    // must fail partway even though the file could be written at first.
    for (int line = 0; lines.size() < 24000; ++line) lines += "LINE " + std::to_string(line) + "\r\n";
    writeFile("sysout.dat", lines);
    // Done before the child starts, which inherits the filled editor, so only the Save runs under
    // the limit.
    desktop.press(output, 1001);
    const std::string shown = desktop.text(editor);
    int status = test_support::exitStatusOfChild([&] {
        test_support::limitFileSizeTo(8192);
        desktop.press(output, 1002);
        bool reported = mainText(1032) == "Write failed on sysout.dat";
        return reported && desktop.text(editor) == shown && desktop.isOpen(output) ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile("sysout.dat"), lines);
    // The exact set of names shows that the broken-off Save left no partial file behind.
    EXPECT_EQ(directoryEntries(), (std::set<std::string>{"host", "proclib", "sysout.dat"}));
}

// The file has to go first, since create_directory cannot make a folder where a file stands. A
// plain function, so that two rows of the table below can point to it.
void makeSysoutAFolder() {
    std::filesystem::remove("sysout.dat");
    std::filesystem::create_directory("sysout.dat");
}

// A failed Display or Save shows in the main window's status field until a
// Display or Save works; then the status of the last analysis shows again.
TEST_F(OutputWindow, AFailureShowsUntilADisplayOrSaveWorks) {
    writeFile("host/PAYROLL.MASTER", payrollRecords());
    nameDataSet("PAYROLL.MASTER");
    choose({"Process", "Analyze Dataset"});
    ASSERT_EQ(mainText(1032), "reading data");
    const std::string good = "LINE ONE\r\nLINE TWO\r\n\x1A";
    // The same button is pressed twice: once after spoil, when it must show the failure, and once
    // with a good file, when the analysis status must return.
    struct Case {
        const char* name;
        void (*spoil)();
        unsigned button;
        const char* failure;
    } cases[] = {
        {"Save onto a folder", makeSysoutAFolder, 1002, "Write failed on sysout.dat"},
        {"Display of a folder", makeSysoutAFolder, 1001, "Read failed on sysout.dat"},
        {"Display of a file past the editor's capacity",
         [] { std::filesystem::resize_file("sysout.dat", pm::EditorCapacity + 1); }, 1001,
         "Read failed on sysout.dat"},
    };
    for (const Case& item : cases) {
        // Known text for each row. It must not be empty, or the Save row would write nothing and
        // show no failure.
        edit(editor, "EDITED\n");
        item.spoil();
        desktop.press(output, item.button);
        EXPECT_EQ(mainText(1032), item.failure) << item.name;
        EXPECT_EQ(desktop.text(editor), "EDITED\n") << item.name;
        // Clears the folder or the oversized file, whichever the row made, before the good file is
        // put back.
        std::filesystem::remove_all("sysout.dat");
        writeFile("sysout.dat", good);
        desktop.press(output, item.button);
        EXPECT_EQ(mainText(1032), "reading data") << item.name;
    }
    // The last row ends with a Display that worked, so the file's two lines follow the "EDITED"
    // set at the start of that row, with nothing from the failed attempt.
    EXPECT_EQ(desktop.text(editor), "EDITED\nLINE ONE\nLINE TWO\n") << "the last Display worked";
}

TEST_F(OutputWindow, ClosingFromTheSystemMenuClearsTheFlag) {
    // Closes the window without its button 1000. This way must clear the flag too, or later
    // Generate commands would do nothing.
    desktop.close(output);
    EXPECT_FALSE(desktop.isOpen(output));
    EXPECT_EQ(outputWindowOpen, 0);
    choose(WrapperOpen);
    EXPECT_NE(outputWindow(), pm::NullHandle);
    // A different handle shows that a new window was opened and the closed one was not found
    // again.
    EXPECT_NE(outputWindow(), output);
    EXPECT_EQ(outputWindowOpen, 1);
}

}  // namespace
}  // namespace kavorin_test
