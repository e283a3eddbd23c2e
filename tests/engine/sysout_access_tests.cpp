// Who may read "sysout.dat" after a Generate: a new file gets what any new
// file of its folder gets (the umask or the folder's default access list), a
// replaced one keeps its old access list exactly, and when that list cannot
// be read or given, the file is its owner's alone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "engine/records.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/child_process.h"

namespace {

mode_t permissionsOf(const char* path) {
    struct stat status {};
    return stat(path, &status) == 0 ? status.st_mode & 07777 : 0;
}

class SysoutAccess : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousMask = umask(022);
        writeFile("probe", "");
        int refused = giveAccessList("probe", "u::rw-,u:2000:r--,g::---,m::r--,o::---");
        std::remove("probe");
        if (refused == ENOTSUP) GTEST_SKIP() << "the file system here holds no access lists";
        ASSERT_EQ(refused, 0);
    }
    void TearDown() override {
        umask(previousMask);
        EngineTest::TearDown();
    }

    mode_t previousMask = 0;
};

// A folder's default list that gives user 2000 read and write on every new file.
constexpr const char* GrantsUser2000 = "u::rw-,u:2000:rw-,g::r--,m::rw-,o::---";

}  // namespace

TEST_F(SysoutAccess, ANewFileGetsTheFoldersAccessAndAReplacedOneKeepsItsOwn) {
    struct Case {
        const char* name;
        const char* folderDefault;  // none when null
        const char* oldAccess;      // no sysout.dat before when null
        const char* expected;
    } cases[] = {
        {"a new file in an owner-only folder", "u::rw-,g::---,m::rw-,o::---", nullptr, "u::rw-,g::---,m::rw-,o::---"},
        {"a new file under the umask", nullptr, nullptr, "u::rw-,g::r--,o::r--"},
        {"a named user kept", nullptr, "u::rw-,u:2000:r--,g::---,m::r--,o::---",
         "u::rw-,u:2000:r--,g::---,m::r--,o::---"},
        {"no default entries on a file that had none", GrantsUser2000, "u::rw-,g::r--,o::---", "u::rw-,g::r--,o::---"},
    };
    for (const Case& item : cases) {
        ASSERT_EQ(acl_delete_def_file("."), 0) << item.name;
        std::remove("sysout.dat");
        if (item.oldAccess != nullptr) {
            writeFile("sysout.dat", "old\r\n");
            ASSERT_EQ(giveAccessList("sysout.dat", item.oldAccess), 0) << item.name;
        }
        if (item.folderDefault != nullptr) {
            ASSERT_EQ(giveAccessList(".", item.folderDefault, ACL_TYPE_DEFAULT), 0) << item.name;
        }
        generateCobolStub();
        EXPECT_EQ(StatusMessage, "") << item.name;
        EXPECT_EQ(readFile("sysout.dat"), CobolStub) << item.name;
        EXPECT_EQ(accessListOf("sysout.dat"), item.expected) << item.name;
        if (item.oldAccess == nullptr) {
            int reference = open("reference", O_WRONLY | O_CREAT | O_EXCL, 0666);
            ASSERT_NE(reference, -1);
            close(reference);
            EXPECT_EQ(accessListOf("sysout.dat"), accessListOf("reference")) << item.name;
            EXPECT_EQ(permissionsOf("sysout.dat"), permissionsOf("reference")) << item.name;
            std::remove("reference");
        }
        EXPECT_EQ(entriesOf("."), (std::set<std::string>{"host", "proclib", "sysout.dat"})) << item.name;
    }
}

// The kernel refuses the access list's system calls, as a file system or a
// security module may. Where the old list cannot be read or given, the new
// file gives no one but its owner more than nothing, even with the folder's
// default entries on it; where the file system has no lists at all, the old
// permission bits are given.
TEST_F(SysoutAccess, AListThatCannotBeReadOrGivenLeavesTheFileToItsOwner) {
    struct Case {
        const char* name;
        long systemCall;
        int error;
        const char* folderDefault;
        const char* oldAccess;
        mode_t expected;
    } cases[] = {
        {"the list cannot be given", SYS_fsetxattr, EPERM, GrantsUser2000, "u::rw-,u:2000:r--,g::r--,m::r--,o::---",
         0600},
        {"the list cannot be read", SYS_getxattr, EIO, GrantsUser2000, "u::rw-,u:2000:r--,g::r--,m::r--,o::---",
         0600},
        {"no access lists on the file system", SYS_getxattr, EOPNOTSUPP, nullptr, "u::rw-,g::r--,o::r--", 0644},
    };
    for (const Case& item : cases) {
        ASSERT_EQ(acl_delete_def_file("."), 0) << item.name;
        writeFile("sysout.dat", "old\r\n");
        ASSERT_EQ(giveAccessList("sysout.dat", item.oldAccess), 0) << item.name;
        if (item.folderDefault != nullptr) {
            ASSERT_EQ(giveAccessList(".", item.folderDefault, ACL_TYPE_DEFAULT), 0) << item.name;
        }
        int result = test_support::exitStatusOfChild([&] {
            if (!test_support::refuseSystemCall(item.systemCall, item.error)) return 2;
            generateCobolStub();
            return StatusMessage.isEmpty() ? 0 : 1;
        });
        EXPECT_EQ(result, 0) << item.name;
        EXPECT_EQ(readFile("sysout.dat"), CobolStub) << item.name;
        EXPECT_EQ(permissionsOf("sysout.dat"), item.expected) << item.name << ": " << accessListOf("sysout.dat");
        EXPECT_EQ(entriesOf("."), (std::set<std::string>{"host", "proclib", "sysout.dat"})) << item.name;
    }
}
