// Where "sysout.dat" may be written: only where a plain open of it for
// writing by the same user is allowed. In a shared sticky folder another user
// may plant a link to the writer's file, or a file of their own, under that
// name; the kernel refuses the writer's plain open of either where its
// protections for such folders are on, and then nothing is written anywhere.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <string>

#include "engine/records.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/child_process.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t Writer = 5001;
constexpr gid_t WriterGroup = 5200;
constexpr uid_t Planter = 5003;
constexpr gid_t PlanterGroup = 5300;

const std::string WritersText = "the writer's own text\r\n";
const std::string PlantersText = "the planter's own text\r\n";

// What the test looks at of a path, the path itself (not a link's target).
struct Entry {
    uid_t owner = 0;
    mode_t mode = 0;
    std::string link;
    std::string text;
    bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Entry& entry) {
    return stream << "owner " << entry.owner << ", mode " << std::oct << entry.mode << std::dec << ", link \""
                  << entry.link << "\", text \"" << entry.text << "\"";
}

Entry entryOf(const std::string& path) {
    Entry entry;
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return entry;
    entry.owner = status.st_uid;
    entry.mode = status.st_mode;
    if (S_ISLNK(status.st_mode)) entry.link = fs::read_symlink(path).string();
    if (S_ISREG(status.st_mode)) entry.text = readFile(path);
    return entry;
}

// Codes of the writer's child: whether its own plain open was allowed, and
// what the Generate said.
constexpr int OpenAllowed = 10;
constexpr int OpenRefused = 20;
constexpr int Written = 0;
constexpr int OpenFailed = 1;
constexpr int OtherStatus = 2;

int generatedStatus() {
    if (StatusMessage.isEmpty()) return Written;
    return StatusMessage == "Open failed on sysout.dat" ? OpenFailed : OtherStatus;
}

}  // namespace

class SysoutPlainOpen : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (geteuid() != 0) GTEST_SKIP() << "needs root to act as other users";
        ASSERT_EQ(chmod(".", 0755), 0);
        fs::create_directory("shared");
        ASSERT_EQ(chmod("shared", 01777), 0);
        fs::create_directory("home");
        ASSERT_EQ(chown("home", Writer, WriterGroup), 0);
        writeFile("home/file.txt", WritersText);
        ASSERT_EQ(chown("home/file.txt", Writer, WriterGroup), 0);
    }
};

// A table of the planted cases, each as the system here decides and with the
// writer's plain open refused by the kernel (a seccomp filter stands in for
// the protections, which may be off on this machine). The Generate writes
// exactly where the writer's own plain open works; where it is refused, the
// link, the writer's file and the planted file are as they were, and no
// temporary file is left in either folder.
TEST_F(SysoutPlainOpen, SysoutIsWrittenOnlyWhereAPlainOpenByTheWriterIsAllowed) {
    struct Case {
        const char* name;
        bool plantsALink;  // else a file of the planter's, 0666
        bool refusedByTheKernel;
    } cases[] = {
        {"a planted link, the system's protections", true, false},
        {"a planted file, the system's protections", false, false},
        {"a planted link, the plain open refused", true, true},
        {"a planted file, the plain open refused", false, true},
    };
    const std::string writersFile = fs::absolute("home/file.txt").string();
    for (const Case& item : cases) {
        fs::remove("shared/sysout.dat");
        writeFile("home/file.txt", WritersText);
        if (item.plantsALink) {
            fs::create_symlink(writersFile, "shared/sysout.dat");
        } else {
            writeFile("shared/sysout.dat", PlantersText);
            ASSERT_EQ(chmod("shared/sysout.dat", 0666), 0);
        }
        ASSERT_EQ(lchown("shared/sysout.dat", Planter, PlanterGroup), 0) << item.name;
        const Entry planted = entryOf("shared/sysout.dat");
        const Entry writers = entryOf("home/file.txt");

        int result = test_support::exitStatusOfChild([&] {
            if (chdir("shared") != 0 || !test_support::becomeUser(Writer, WriterGroup)) return 3;
            if (item.refusedByTheKernel && !test_support::refuseOpensThatMayCreate(EACCES)) return 4;
            int probe = open("sysout.dat", O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
            bool allowed = probe != -1;
            if (allowed) close(probe);
            generateCobolStub();
            return (allowed ? OpenAllowed : OpenRefused) + generatedStatus();
        });
        if (item.refusedByTheKernel) {
            EXPECT_EQ(result, OpenRefused + OpenFailed) << item.name;
        } else {
            EXPECT_TRUE(result == OpenAllowed + Written || result == OpenRefused + OpenFailed)
                << item.name << ": " << result;
        }
        if (result == OpenAllowed + Written) {
            EXPECT_EQ(readFile("shared/sysout.dat"), CobolStub) << item.name;
            EXPECT_EQ(entryOf("shared/sysout.dat").owner, Planter) << item.name;
            EXPECT_EQ(entryOf("shared/sysout.dat").link, planted.link) << item.name;
        } else {
            EXPECT_EQ(entryOf("shared/sysout.dat"), planted) << item.name;
            EXPECT_EQ(entryOf("home/file.txt"), writers) << item.name;
        }
        EXPECT_EQ(entriesOf("shared"), (std::set<std::string>{"sysout.dat"})) << item.name;
        EXPECT_EQ(entriesOf("home"), (std::set<std::string>{"file.txt"})) << item.name;
    }
}
