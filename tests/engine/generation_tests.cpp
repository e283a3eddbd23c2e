// The generation driver: "sysout.dat" as a whole, the JOB card, the copies of
// the procedure members, both-runs and the failures of a run.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/generation.h"
#include "engine/records.h"
#include "tests/engine/engine_test_support.h"

namespace {

// The case of the name is kept on disk, which the tests of the member search depend on.
void writeMember(const std::string& name, const std::string& text) { writeFile("proclib/" + name, text); }

// The same text as CobolStub but with bare line feeds, so that it can be joined to other expected
// lines and sent through withCrLf() once. The blank before each line end is part of the expected
// text.
const char* const CobolStubForNone = R"(REMARKS - CALLED KAVORIN COBOL GENERATOR STUB. 
REMARKS - PARAMETERS WERE USER01 PAY Options: NONE 
)";

// With these options a run writes the job card, proclib/jesexit.jcl, proclib/COBC.JCL and then the
// COBOL stub. A test that uses them has to supply both members or expect "bad SYSPROC".
void chooseCobolWithCompileJcl() {
    setLogon("USER01", "PAY");
    GenerationOptions.targetLanguage = TargetLanguage::Cobol;
    GenerationOptions.jclKind = JclKind::Compile;
}

// The bytes come back with their CR LF, so expected texts must go through withCrLf() before they
// are compared.
std::string sysout() { return readFile("sysout.dat"); }

}  // namespace

using Generation = EngineTest;

// The job name fills eight columns before the blank and JOB: "PAY" gets five blanks of padding,
// "PAYROLLSYS" is cut to "PAYROLLS", and an empty project leaves eight blanks. Percent signs must
// come out unchanged, which would fail if a logon text were ever used as a format.
TEST_F(Generation, JobCardsForTheLogon) {
    writeMember("jesexit.jcl", "//*JES\r\n");
    writeMember("COBC.JCL", "//COBC\r\n");
    struct Case {
        const char* userId;
        const char* project;
        const char* jobCard;
    } cases[] = {
        {"USER01", "PAY", "//PAY      JOB (1234,5678),USER01,CLASS=A,MSGLEVEL=(1,1)\n"},
        {"USER01", "PAYROLLSYS", "//PAYROLLS JOB (1234,5678),USER01,CLASS=A,MSGLEVEL=(1,1)\n"},
        {"USER01", "", "//         JOB (1234,5678),USER01,CLASS=A,MSGLEVEL=(1,1)\n"},
        {"", "PAY", "//PAY      JOB (1234,5678),,CLASS=A,MSGLEVEL=(1,1)\n"},
        {"user01", "pay", "//pay      JOB (1234,5678),user01,CLASS=A,MSGLEVEL=(1,1)\n"},
        {"%s%n%x", "%n%s", "//%n%s     JOB (1234,5678),%s%n%x,CLASS=A,MSGLEVEL=(1,1)\n"},
    };
    GenerationOptions.targetLanguage = TargetLanguage::Cobol;
    GenerationOptions.jclKind = JclKind::Compile;
    for (const Case& item : cases) {
        setLogon(item.userId, item.project);
        generate();
        // The stub carries the project uncut, so "PAYROLLSYS" appears here in full although the
        // job card shortens it. An empty project leaves two blanks before "Options:".
        std::string stub = std::string("REMARKS - CALLED KAVORIN COBOL GENERATOR STUB. \n") +
                           "REMARKS - PARAMETERS WERE " + item.userId + " " + item.project +
                           " Options: NONE \n";
        EXPECT_EQ(sysout(), withCrLf(std::string(item.jobCard) + "//*JES\n//COBC\n" + stub)) << item.project;
    }
    // One check after the loop is enough, because generate() does not clear the status: a failure
    // in an earlier case would still show.
    EXPECT_EQ(StatusMessage, "") << "a run without a failure sets no status";
}

// The member name is a language prefix followed by a suffix for the JCL kind, as in PLI + CL +
// .JCL for Pli with CompileLink. C uses the prefix CPP, and both user-defined kinds share the
// suffix ERR.
TEST_F(Generation, MemberNamesByLanguageAndJclKind) {
    struct Case {
        TargetLanguage language;
        JclKind kind;
        const char* member;
    } cases[] = {
        {TargetLanguage::Assembler, JclKind::CompileLinkGo, "ASMCLG.JCL"},
        {TargetLanguage::Documentation, JclKind::Compile, "DOCC.JCL"},
        {TargetLanguage::Pli, JclKind::CompileLink, "PLICL.JCL"},
        {TargetLanguage::C, JclKind::Go, "CPPG.JCL"},
        {TargetLanguage::Cobol, JclKind::Iebupdte, "COBPRT.JCL"},
        {TargetLanguage::Cobol, JclKind::Iebptpch, "COBUPDT.JCL"},
        {TargetLanguage::C, JclKind::UserDefinedA, "CPPERR.JCL"},
        {TargetLanguage::C, JclKind::UserDefinedB, "CPPERR.JCL"},
    };
    writeMember("jesexit.jcl", "//*JES\n");
    setLogon("USER01", "PAY");
    for (const Case& item : cases) {
        // The folder is emptied for each case so that only the expected member can be found; a
        // lookup under another name then ends in "bad SYSPROC".
        std::filesystem::remove_all("proclib");
        std::filesystem::create_directory("proclib");
        writeMember("jesexit.jcl", "//*JES\n");
        writeMember(item.member, std::string("//MEMBER ") + item.member + "\n");
        StatusMessage = "";
        GenerationOptions.targetLanguage = item.language;
        GenerationOptions.jclKind = item.kind;
        generate();
        std::string expectedStart = withCrLf(
            std::string("//PAY      JOB (1234,5678),USER01,CLASS=A,MSGLEVEL=(1,1)\n//*JES\n//MEMBER ") +
            item.member + "\n");
        // Only the start is compared, since what follows is the text of the language, which
        // differs from case to case.
        EXPECT_EQ(sysout().substr(0, expectedStart.size()), expectedStart) << item.member;
        EXPECT_EQ(StatusMessage, "") << item.member;
    }
}

TEST_F(Generation, WithoutJclTheTextStartsWithTheLanguageAndNoMemberIsOpened) {
    // With the folder gone, an attempt to open a member would set "bad SYSPROC", so the empty
    // status below shows that none was made.
    std::filesystem::remove_all("proclib");
    setLogon("USER01", "PAY");
    GenerationOptions.targetLanguage = TargetLanguage::Cobol;
    generate();
    EXPECT_EQ(sysout(), withCrLf(CobolStubForNone));
    EXPECT_EQ(StatusMessage, "");
}

// The expected copies follow from reads of at most 79 characters, line feed included, and at most
// 20 reads for a member. A 78-character line with its line feed is 79 and takes one read; a
// 79-character line makes 80 and takes two, so 20 reads cover just 10 such lines.
TEST_F(Generation, MemberCopiesTakeAtMostTwentyReadsVerbatim) {
    std::string shortLines;
    for (int line = 1; line <= 25; ++line) shortLines += "//LINE" + std::to_string(line) + "\n";
    std::string first20;
    for (int line = 1; line <= 20; ++line) first20 += "//LINE" + std::to_string(line) + "\n";
    std::string longLine = std::string(100, 'L') + "\n";
    std::string line79 = std::string(79, '7') + "\n";
    std::string line78 = std::string(78, '8') + "\n";
    std::string line80 = std::string(80, '9') + "\n";
    auto repeat = [](const std::string& text, int times) {
        std::string result;
        for (int count = 0; count < times; ++count) result += text;
        return result;
    };
    // The long line uses two reads (79 + 22 characters), which leaves 18 for the short lines. In
    // the binary member the zero byte ends the text of its read, so "CD" and its line feed are
    // lost, while 0x1A is copied like other bytes. Its length of 10 is given because the literal
    // would otherwise end at the zero byte.
    struct Case {
        const char* label;
        std::string member;
        std::string copied;
    } cases[] = {
        {"25 short lines", shortLines, first20},
        {"a 100-character line counts twice", longLine + shortLines,
         longLine + first20.substr(0, first20.size() - 18)},
        {"79-character lines take two reads each", repeat(line79, 15), repeat(line79, 10)},
        {"78-character lines take one read each", repeat(line78, 15), repeat(line78, 15)},
        {"80-character lines take two reads each", repeat(line80, 15), repeat(line80, 10)},
        {"CR LF lines", "//A\r\n//B\r\n", "//A\n//B\n"},
        {"LF lines", "//A\n//B\n", "//A\n//B\n"},
        {"no final line end", "//A\n//LAST", "//A\n//LAST"},
        {"empty member", "", ""},
        {"binary member", std::string("AB\0CD\n\xFF\x01\x1A\n", 10), "AB\xFF\x01\x1A\n"},
        {"hundreds of characters", std::string(300, 'H'), std::string(300, 'H')},
    };
    // Guards the 18 taken off above: the last two lines have 9 characters each, so the cut removes
    // whole lines.
    ASSERT_EQ(first20.substr(first20.size() - 18), "//LINE19\n//LINE20\n");
    chooseCobolWithCompileJcl();
    // An empty member adds no text but does exist, so the expected output depends on COBC.JCL
    // alone and no status is set for a missing file.
    writeMember("jesexit.jcl", "");
    for (const Case& item : cases) {
        writeMember("COBC.JCL", item.member);
        generate();
        EXPECT_EQ(sysout(), withCrLf("//PAY      JOB (1234,5678),USER01,CLASS=A,MSGLEVEL=(1,1)\n" +
                                     item.copied + CobolStubForNone))
            << item.label;
    }
    EXPECT_EQ(StatusMessage, "") << "an empty member sets no status";
}

TEST_F(Generation, MissingMembersSetBadSysprocAndTheRunGoesOn) {
    chooseCobolWithCompileJcl();
    const std::string jobCard = "//PAY      JOB (1234,5678),USER01,CLASS=A,MSGLEVEL=(1,1)\n";

    // Only jesexit.jcl is missing here; the language member after it must still be copied.
    writeMember("COBC.JCL", "//COBC\n");
    generate();
    EXPECT_EQ(sysout(), withCrLf(jobCard + "//COBC\n" + CobolStubForNone));
    EXPECT_EQ(StatusMessage, "bad SYSPROC");

    // The status is cleared before each step because a run without a failure would leave the old
    // message and pass the check wrongly.
    StatusMessage = "";
    std::filesystem::remove("proclib/COBC.JCL");
    // This member has no final line end, and none is added, so the first stub line follows "//JES"
    // directly.
    writeMember("jesexit.jcl", "//JES");
    generate();
    EXPECT_EQ(sysout(), withCrLf(jobCard + "//JES" + CobolStubForNone)) << "the stub continues the last line";
    EXPECT_EQ(StatusMessage, "bad SYSPROC");

    StatusMessage = "";
    std::filesystem::remove_all("proclib");
    generate();
    EXPECT_EQ(sysout(), withCrLf(jobCard + CobolStubForNone));
    EXPECT_EQ(StatusMessage, "bad SYSPROC");

    StatusMessage = "";
    // Also creates proclib again, which the step before removed. With jesexit.jcl present, though
    // empty, the folder named COBC.JCL is the only cause left for the status.
    std::filesystem::create_directories("proclib/COBC.JCL");
    writeMember("jesexit.jcl", "");
    generate();
    EXPECT_EQ(StatusMessage, "bad SYSPROC") << "a folder is no member";
}

TEST_F(Generation, MembersAreFoundRegardlessOfCaseTheExactNameFirst) {
    chooseCobolWithCompileJcl();
    // At first only spellings in the other case exist, so both members can be found only by a
    // search that ignores case.
    writeMember("JESEXIT.JCL", "//UPPER JES\n");
    writeMember("cobc.jcl", "//lower cobc\n");
    generate();
    const std::string jobCard = "//PAY      JOB (1234,5678),USER01,CLASS=A,MSGLEVEL=(1,1)\n";
    EXPECT_EQ(sysout(), withCrLf(jobCard + "//UPPER JES\n//lower cobc\n" + CobolStubForNone));
    EXPECT_EQ(StatusMessage, "");

    // Both spellings now lie side by side, and the different texts show which one was taken.
    writeMember("COBC.JCL", "//exact COBC\n");
    writeMember("jesexit.jcl", "//exact jes\n");
    generate();
    EXPECT_EQ(sysout(), withCrLf(jobCard + "//exact jes\n//exact COBC\n" + CobolStubForNone));
}

// A Turkish locale's own folding takes no I to i; the members are found and
// sysout.dat is the same as in the C locale.
TEST_F(Generation, MembersWithAnIAreFoundInATurkishLocaleAsInTheCLocale) {
    struct Case {
        TargetLanguage language;
        JclKind jclKind;
        const char* jesExitMember;
        const char* languageMember;
    } cases[] = {
        {TargetLanguage::Pli, JclKind::CompileLinkGo, "jesexit.jcl", "pliclg.jcl"},
        {TargetLanguage::Cobol, JclKind::Compile, "JESEXIT.JCL", "cobc.jcl"},
        {TargetLanguage::Cobol, JclKind::Iebupdte, "JesExit.Jcl", "CobPrt.Jcl"},
    };
    if (!TurkishLocale::canBeMade()) GTEST_SKIP() << "no Turkish locale can be made here";
    // Rebuilds the folder, the logon, the options and the status, so that both runs of a case
    // start alike and differ only in the locale.
    auto generateWith = [](const Case& item) {
        std::filesystem::remove_all("proclib");
        std::filesystem::create_directory("proclib");
        writeMember(item.jesExitMember, "//JES\n");
        writeMember(item.languageMember, std::string("//") + item.languageMember + "\n");
        setLogon("USER01", "PAY");
        GenerationOptions.targetLanguage = item.language;
        GenerationOptions.jclKind = item.jclKind;
        StatusMessage = "";
        generate();
        return sysout();
    };
    for (const Case& item : cases) {
        std::string inTheCLocale = generateWith(item);
        EXPECT_EQ(StatusMessage, "") << item.languageMember;
        // Makes sure the member was really copied in the C locale; two runs that both missed it
        // would otherwise compare equal.
        EXPECT_NE(inTheCLocale.find(std::string("//") + item.languageMember + "\r\n"), std::string::npos)
            << item.languageMember;
        // Lives to the end of the loop body, so the next case begins in the C locale again.
        TurkishLocale turkish;
        // Without this check a locale that failed to take effect would leave two runs in the C
        // locale, and their equality would prove nothing.
        ASSERT_TRUE(turkish.available());
        EXPECT_EQ(generateWith(item), inTheCLocale) << item.languageMember;
        EXPECT_EQ(StatusMessage, "") << item.languageMember;
    }
}

TEST_F(Generation, AnUnwritableSysoutIsReportedAndLeftAsItWas) {
    // A folder in the place of the file makes the output impossible whatever rights the test
    // process has; permission bits would not stop root.
    std::filesystem::create_directory("sysout.dat");
    chooseCobolWithCompileJcl();
    writeMember("jesexit.jcl", "//JES\n");
    writeMember("COBC.JCL", "//COBC\n");
    generate();
    EXPECT_EQ(StatusMessage, "Open failed on sysout.dat");
    EXPECT_TRUE(std::filesystem::is_directory("sysout.dat"));
    EXPECT_TRUE(std::filesystem::is_empty("sysout.dat"));
    // The options text was zeroed in SetUp(), so finding it filled shows that generation went on
    // after the failed open.
    EXPECT_STREQ(optionsText, "Options: NONE") << "the pass still runs";

    // Now both failures occur in one run. The member's message is the one that remains, so it is
    // set after the one for sysout.dat.
    std::filesystem::remove("proclib/COBC.JCL");
    generate();
    EXPECT_EQ(StatusMessage, "bad SYSPROC") << "members are still opened, and the last failure wins";
}

TEST_F(Generation, EachRunStartsTheFileAnew) {
    // The old content is far longer than the new text, so any part of it left behind would show in
    // the comparison.
    writeFile("sysout.dat", std::string(5000, 'x'));
    setLogon("USER01", "PAY");
    GenerationOptions.targetLanguage = TargetLanguage::Cobol;
    // A message from an earlier action must survive, since a run sets the status only when
    // something fails.
    StatusMessage = "reading data";
    generate();
    EXPECT_EQ(sysout(), withCrLf(CobolStubForNone));
    EXPECT_EQ(StatusMessage, "reading data");
}

// A both-option writes the open pass and then the close pass into one file, each with its own job
// card and members. The option then stays at the close value, so another generate() would write a
// single close pass.
TEST_F(Generation, BothRunsWriteTwoPassesAndLeaveTheCloseOption) {
    chooseCobolWithCompileJcl();
    writeMember("jesexit.jcl", "//JES\n");
    writeMember("COBC.JCL", "//COBC\n");
    struct Case {
        GenerateOption option;
        const char* openWord;
        const char* closeWord;
        GenerateOption after;
    } cases[] = {
        {GenerateOption::WrapBoth, "WRAP OPEN", "WRAP CLOSE", GenerateOption::WrapClose},
        {GenerateOption::PivotBoth, "PIVOT OPEN", "PIVOT CLOSE", GenerateOption::PivotClose},
    };
    for (const Case& item : cases) {
        // Has to be set anew for each case, as the run before changed it.
        GenerationOptions.generateOption = item.option;
        generate();
        auto pass = [](const char* word) {
            return std::string("//PAY      JOB (1234,5678),USER01,CLASS=A,MSGLEVEL=(1,1)\n//JES\n//COBC\n") +
                   "REMARKS - CALLED KAVORIN COBOL GENERATOR STUB. \n" +
                   "REMARKS - PARAMETERS WERE USER01 PAY Options: " + word + " \n";
        };
        EXPECT_EQ(sysout(), withCrLf(pass(item.openWord) + pass(item.closeWord))) << item.openWord;
        EXPECT_EQ(GenerationOptions.generateOption, item.after) << item.openWord;
        // The text of the second pass is the one that stays in the global after the run.
        EXPECT_EQ(optionsText, std::string("Options: ") + item.closeWord);
    }
    // Options that ask for one pass must come back unchanged, in contrast to the both-options
    // above.
    for (GenerateOption single :
         {GenerateOption::WrapOpen, GenerateOption::WrapClose, GenerateOption::PivotOpen,
          GenerateOption::PivotClose, GenerateOption::None}) {
        GenerationOptions.generateOption = single;
        generate();
        EXPECT_EQ(GenerationOptions.generateOption, single) << "one pass leaves the option";
    }
}

// The logon records are fixed arrays that the windows fill; however they are
// filled, no writer reads past them: the user id never runs into the project
// that follows it, and the project never past the record (which the sanitizer
// build would report).
TEST_F(Generation, LogonTextsWithoutTerminatorStayWithinTheirRecords) {
    // Both arrays are filled to their last byte, with no terminating zero. Different letters make
    // it visible in the output where one text ends and the other begins.
    std::memset(LogonInfo.userId, 'U', sizeof LogonInfo.userId);
    std::memset(LogonInfo.project, 'P', sizeof LogonInfo.project);
    // Two fields, one of them a date, give the language writers a layout to work on besides the
    // logon texts.
    FieldLayout.fields[0] = FieldDefinition{"FLD0", 2, DataClass::PackedDate, DateFormat::PackedYyDdd};
    FieldLayout.fields[1] = FieldDefinition{"FLD1", 9, DataClass::Character, DateFormat::NoDate};
    FieldLayout.fieldCount = 2;
    GenerationOptions.jclKind = JclKind::Compile;
    const std::string userId(sizeof LogonInfo.userId, 'U');
    for (TargetLanguage language : {TargetLanguage::Cobol, TargetLanguage::Pli, TargetLanguage::Assembler,
                                    TargetLanguage::C, TargetLanguage::Documentation}) {
        GenerationOptions.targetLanguage = language;
        // Set inside the loop because generate() leaves WrapClose behind; each language is thus
        // run through both passes.
        GenerationOptions.generateOption = GenerateOption::WrapBoth;
        generate();
        std::string text = sysout();
        // The comma follows the user id on the job card, so this finds the id in full length and
        // ended at the right place.
        EXPECT_NE(text.find(userId + ","), std::string::npos) << static_cast<int>(language);
        // "UP" would appear where the last U of the user id is followed at once by the first P of
        // the project, the sign of a read beyond the first array.
        EXPECT_EQ(text.find("UP"), std::string::npos) << static_cast<int>(language);
        // One P more than the array holds could only come from reading past its end.
        EXPECT_EQ(text.find(std::string(sizeof LogonInfo.project + 1, 'P')), std::string::npos)
            << static_cast<int>(language);
    }
}
