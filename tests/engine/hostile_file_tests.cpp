// Files that are not regular files, and reads and writes that fail: a named
// pipe, a device or a link to one is never opened (nothing waits for a
// writer, nothing reads a device without end), "sysout.dat" is replaced whole
// behind its link and with its permission bits, and a read error on the copy
// is not taken for its end.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/analysis.h"
#include "engine/generation.h"
#include "engine/records.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/child_process.h"

namespace {

namespace fs = std::filesystem;
using test_support::exitStatusOfChild;

// Runs the engine call in a child, within the time limit, and tells whether
// it ended with the status expected.
int statusCheckInChild(void (*call)(), const char* expectedStatus) {
    return exitStatusOfChild([&] {
        StatusMessage = "";
        call();
        return StatusMessage == expectedStatus ? 0 : 1;
    });
}

void analyzeX() {
    setDataSetName("X");
    AnalysisParameters.recordLength = 48;
    AnalysisParameters.recordCount = 2;
    analyzeDataSet();
}

void generateAssemblerWithCompileJcl() {
    GenerationOptions.targetLanguage = TargetLanguage::Assembler;
    GenerationOptions.jclKind = JclKind::Compile;
    generate();
}

}  // namespace

using HostileFiles = EngineTest;

TEST_F(HostileFiles, NamedPipesAndDevicesAreRefusedWithoutWaiting) {
    writeFile("proclib/jesexit.jcl", "//*JES\r\n");
    struct Case {
        const char* name;
        const char* path;
        const char* device;  // a link to it, or a named pipe when null
        void (*call)();
        const char* status;
    } cases[] = {
        {"data set as a named pipe", "host/X", nullptr, analyzeX, "Open failed on host/X"},
        {"member as a named pipe", "proclib/ASMC.JCL", nullptr, generateAssemblerWithCompileJcl,
         "bad SYSPROC"},
        {"sysout.dat as a named pipe", "sysout.dat", nullptr, generate, "Open failed on sysout.dat"},
        {"sysout.dat linked to /dev/zero", "sysout.dat", "/dev/zero", generate, "Open failed on sysout.dat"},
        {"sysout.dat linked to /dev/full", "sysout.dat", "/dev/full", generate, "Open failed on sysout.dat"},
    };
    for (const Case& item : cases) {
        fs::remove(item.path);
        if (item.device == nullptr) {
            ASSERT_EQ(mkfifo(item.path, 0644), 0) << item.name;
        } else {
            fs::create_symlink(item.device, item.path);
        }
        EXPECT_EQ(statusCheckInChild(item.call, item.status), 0) << item.name;
        if (item.device == nullptr) {
            EXPECT_TRUE(fs::is_fifo(item.path)) << item.name;
        } else {
            EXPECT_EQ(fs::read_symlink(item.path), item.device) << item.name;
            EXPECT_TRUE(fs::is_character_file(item.device))
                << item.name << ": the device itself is untouched";
        }
        fs::remove(item.path);
    }
}

// A regular file whose read at offset 0 fails with EIO.
TEST_F(HostileFiles, AReadErrorOnTheCopyEndsTheAnalysis) {
    fs::create_symlink("/proc/self/mem", "host/X");
    analyzeX();
    EXPECT_EQ(StatusMessage, "Read failed on host/X");
    EXPECT_EQ(dataSetFile, nullptr) << "no stream stays open";
    EXPECT_EQ(FieldLayout.fieldCount, 0) << "no segmentation after the failure";
}

// A member that opens but whose every read fails is as bad as a missing one,
// and the pass goes on with the other member and the language text.
TEST_F(HostileFiles, AMemberThatCannotBeReadIsABadProcedureLibrary) {
    setLogon("USER01", "PAY");
    struct Case {
        const char* unreadable;
        const char* other;
        const char* otherLine;
    } cases[] = {{"proclib/jesexit.jcl", "proclib/ASMC.JCL", "//ASMC\n"},
                 {"proclib/ASMC.JCL", "proclib/jesexit.jcl", "//*JES\n"}};
    for (const Case& item : cases) {
        fs::remove(item.unreadable);
        fs::create_symlink("/proc/self/mem", item.unreadable);
        writeFile(item.other, withCrLf(item.otherLine));
        StatusMessage = "";
        generateAssemblerWithCompileJcl();
        EXPECT_EQ(StatusMessage, "bad SYSPROC") << item.unreadable;
        std::string text = readFile("sysout.dat");
        EXPECT_EQ(text.substr(0, 58), "//PAY      JOB (1234,5678),USER01,CLASS=A,MSGLEVEL=(1,1)\r\n") << item.unreadable;
        EXPECT_NE(text.find(withCrLf(item.otherLine)), std::string::npos) << item.unreadable;
        EXPECT_NE(text.find("DSECT"), std::string::npos) << "the language text follows, " << item.unreadable;
        fs::remove(item.unreadable);
    }
}

TEST_F(HostileFiles, SysoutIsReplacedBehindItsLinkKeepingItsPermissions) {
    fs::create_directory("elsewhere");
    writeFile("elsewhere/output.txt", "a much longer earlier text of the output\r\n");
    fs::permissions("elsewhere/output.txt",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("elsewhere/output.txt", "sysout.dat");
    setLogon("USER01", "PAY");
    GenerationOptions.targetLanguage = TargetLanguage::Cobol;
    generate();
    EXPECT_EQ(StatusMessage, "");
    EXPECT_TRUE(fs::is_symlink("sysout.dat"));
    EXPECT_EQ(readFile("elsewhere/output.txt"),
              withCrLf("REMARKS - CALLED KAVORIN COBOL GENERATOR STUB. \n"
                       "REMARKS - PARAMETERS WERE USER01 PAY Options: NONE \n"));
    EXPECT_EQ(fs::status("elsewhere/output.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entriesOf("elsewhere"), std::set<std::string>{"output.txt"}) << "no temporary file is left";
    EXPECT_EQ(entriesOf("."), (std::set<std::string>{"elsewhere", "host", "proclib", "sysout.dat"}));

    fs::remove("sysout.dat");
    mode_t previousMask = umask(027);
    generate();
    umask(previousMask);
    EXPECT_EQ(fs::status("sysout.dat").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
        << "a new sysout.dat is made as any new file is";
}
