// Whose "sysout.dat" it is after another user's Generate: a file that the
// writer's temporary file can be the twin of (same owner and group) is
// replaced whole; any other is written in place and keeps its owner, group,
// bits, access list, other extended attributes and inode, so no one's access
// changes. In place, a full disk leaves the old text exactly as it was.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/generation.h"
#include "engine/records.h"
#include "engine/sysout.h"
#include "platform/crt/file_replacement.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/child_process.h"

namespace {

namespace fs = std::filesystem;

#if defined(SYS_rename)
constexpr long RenameCall = SYS_rename;
#else
constexpr long RenameCall = SYS_renameat;
#endif

const std::set<std::string> OnlySysout{"host", "proclib", "sysout.dat"};

struct Ownership {
    uid_t owner;
    gid_t group;
    mode_t mode;
    const char* accessList;  // none when null
};

struct Writer {
    uid_t user;
    gid_t group;
};

// All that decides who may use a file, and which file it is.
struct Access {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    std::string accessList;
    std::string note;  // the extended attribute user.note
    ino_t inode = 0;
    nlink_t links = 0;
};

Access accessOf(const char* path) {
    Access access;
    struct stat status {};
    if (stat(path, &status) != 0) return access;
    access.owner = status.st_uid;
    access.group = status.st_gid;
    access.mode = status.st_mode & 07777;
    access.inode = status.st_ino;
    access.links = status.st_nlink;
    access.accessList = accessListOf(path);
    char note[64] = {};
    ssize_t length = getxattr(path, "user.note", note, sizeof note - 1);
    if (length > 0) access.note.assign(note, static_cast<std::size_t>(length));
    return access;
}

// 0 when it worked, else errno.
int giveOwnership(const char* path, const Ownership& ownership) {
    if (chown(path, ownership.owner, ownership.group) != 0 || chmod(path, ownership.mode) != 0) return errno;
    return ownership.accessList != nullptr ? giveAccessList(path, ownership.accessList) : 0;
}

bool accessListsAreKeptHere() {
    writeFile("probe", "");
    int refused = giveAccessList("probe", "u::rw-,u:2000:r--,g::---,m::r--,o::---");
    std::remove("probe");
    return refused == 0;
}

}  // namespace

using SysoutInPlace = EngineTest;

TEST_F(SysoutInPlace, AFileThatCannotHaveATwinIsWrittenInPlaceAndKeepsItsAccess) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as other users";
    bool withAccessLists = accessListsAreKeptHere();
    struct Case {
        const char* name;
        Ownership folder;
        Ownership file;
        Writer writer;
        long refusedCall;  // refused with EPERM in the writer, none when 0
        bool renamed;
    } cases[] = {
        {"the owner in the file's group: a twin", {5001, 5200, 0755, nullptr}, {5001, 5200, 0640, nullptr},
         {5001, 5200}, 0, true},
        {"the owner not in the file's group", {5001, 5200, 0755, nullptr}, {5001, 5100, 0640, nullptr},
         {5001, 5200}, 0, false},
        {"a named user in a setgid folder",
         {5001, 5400, 02770, "u::rwx,u:5002:rwx,g::rwx,m::rwx,o::---"},
         {5001, 5100, 0660, "u::rw-,u:5002:rw-,g::rw-,m::rw-,o::---"},
         {5002, 5200}, 0, false},
        {"another's 0666 file in a sticky folder", {0, 0, 01777, nullptr}, {5003, 5300, 0666, nullptr},
         {5001, 5200}, 0, false},
        {"a 0555 folder", {5001, 5200, 0555, nullptr}, {5001, 5200, 0644, nullptr}, {5001, 5200}, 0, false},
        {"a refused rename", {5001, 5200, 0755, nullptr}, {5001, 5200, 0640, nullptr}, {5001, 5200}, RenameCall,
         false},
    };
    for (const Case& item : cases) {
        if (!withAccessLists && (item.folder.accessList != nullptr || item.file.accessList != nullptr)) {
            std::cout << "skipped, no access lists here: " << item.name << "\n";
            continue;
        }
        fs::remove("sysout.dat");
        writeFile("sysout.dat", "a longer earlier text of the output\r\n");
        ASSERT_EQ(giveOwnership("sysout.dat", item.file), 0) << item.name;
        setxattr("sysout.dat", "user.note", "kept", 4, 0);
        ASSERT_EQ(giveOwnership(".", item.folder), 0) << item.name;
        const Access before = accessOf("sysout.dat");

        int result = test_support::exitStatusOfChild([&] {
            if (!test_support::becomeUser(item.writer.user, item.writer.group)) return 2;
            if (item.refusedCall != 0 && !test_support::refuseSystemCall(item.refusedCall, EPERM)) return 3;
            generateCobolStub();
            return StatusMessage.isEmpty() ? 0 : 1;
        });
        EXPECT_EQ(result, 0) << item.name;
        EXPECT_EQ(readFile("sysout.dat"), CobolStub) << item.name;
        const Access after = accessOf("sysout.dat");
        EXPECT_EQ(after.owner, before.owner) << item.name;
        EXPECT_EQ(after.group, before.group) << item.name;
        EXPECT_EQ(after.mode, before.mode) << item.name << ": " << std::oct << after.mode;
        EXPECT_EQ(after.accessList, before.accessList) << item.name;
        EXPECT_EQ(after.inode != before.inode, item.renamed) << item.name << ": renamed or written in place";
        if (!item.renamed) {
            EXPECT_EQ(after.note, before.note) << item.name;
            EXPECT_EQ(after.links, before.links) << item.name;
        }
        EXPECT_EQ(entriesOf("."), OnlySysout) << item.name << ": no temporary file is left";
        ASSERT_EQ(chmod(".", 0700), 0);
        if (withAccessLists) {
            ASSERT_EQ(giveAccessList(".", "u::rwx,g::---,o::---"), 0);
        }
    }
}

// A tmpfs of 64 KiB, full but for the old file's one page, in a folder where
// the writer may make no file: the text needs more pages than there are, and
// the reservation says so before a byte of the old text is written over.
TEST_F(SysoutInPlace, AFullDiskLeavesTheOldTextAsItWasAndSaysSo) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to mount a small file system";
    fs::create_directory("small");
    if (mount("tmpfs", "small", "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    const std::string earlier = "EARLIER OUTPUT\r\n";
    writeFile("small/sysout.dat", earlier);
    ASSERT_EQ(chown("small/sysout.dat", 5001, 5200), 0);
    {
        std::ofstream filler("small/filler", std::ios::binary);
        const std::string page(4096, 'f');
        while (filler.write(page.data(), static_cast<std::streamsize>(page.size())) && filler.flush()) {
        }
    }
    ASSERT_EQ(chown("small", 5001, 5200), 0);
    ASSERT_EQ(chmod("small", 0555), 0);
    std::string text;
    for (int line = 0; text.size() < 20000; ++line) text += "LINE " + std::to_string(line) + "\n";
    auto generateInSmall = [&] {
        return test_support::exitStatusOfChild([&] {
            if (chdir("small") != 0 || !test_support::becomeUser(5001, 5200)) return 2;
            openSysout();
            std::fputs(text.c_str(), sysoutFile);
            closeSysout();
            return StatusMessage == "Write failed on sysout.dat" ? 1 : StatusMessage.isEmpty() ? 0 : 3;
        });
    };
    EXPECT_EQ(generateInSmall(), 1) << "Write failed on sysout.dat";
    EXPECT_EQ(readFile("small/sysout.dat"), earlier);
    EXPECT_EQ(entriesOf("small"), (std::set<std::string>{"filler", "sysout.dat"}));

    ASSERT_EQ(chmod("small", 0755), 0);
    fs::remove("small/filler");
    ASSERT_EQ(chmod("small", 0555), 0);
    EXPECT_EQ(generateInSmall(), 0) << "with room the same write works in place";
    EXPECT_EQ(readFile("small/sysout.dat"), withCrLf(text));
    umount2("small", MNT_DETACH);
}

// The file written in place is the one that was looked at when the stream was
// opened: one put in its place meanwhile (here by the writer, who may rename
// in the folder) is not written, and the close says the write failed.
TEST_F(SysoutInPlace, AFilePutInItsPlaceMeanwhileIsNotWritten) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as other users";
    writeFile("sysout.dat", "old\r\n");
    ASSERT_EQ(giveOwnership("sysout.dat", {5001, 5100, 0640, nullptr}), 0);
    ASSERT_EQ(giveOwnership(".", {5001, 5200, 0755, nullptr}), 0);
    int result = test_support::exitStatusOfChild([] {
        if (!test_support::becomeUser(5001, 5200)) return 2;
        FILE* stream = crt::openReplacement("sysout.dat", "w");
        if (stream == nullptr) return 3;
        std::ofstream("other", std::ios::binary) << "other\r\n";
        if (std::rename("other", "sysout.dat") != 0 || std::fputs("new text\n", stream) < 0) return 4;
        return crt::closeReplacement(stream) ? 1 : 0;
    });
    EXPECT_EQ(result, 0) << "the close failed";
    EXPECT_EQ(readFile("sysout.dat"), "other\r\n");
    EXPECT_EQ(entriesOf("."), OnlySysout);
}
