// Whose "sysout.dat" it is after another user's Generate: a file that the
// writer's temporary file can be the twin of (same owner and group) is
// replaced whole; any other is written in place and keeps its owner, group,
// bits, access list, other extended attributes and inode, so no one's access
// changes. In place, a full disk leaves the old text exactly as it was.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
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
        // The folder is the file's owner's, so the system's protection of
        // shared sticky folders lets a plain open reach the file.
        {"another's 0666 file in the owner's sticky folder", {5003, 5300, 01777, nullptr},
         {5003, 5300, 0666, nullptr}, {5001, 5200}, 0, false},
        {"a 0555 folder", {5001, 5200, 0555, nullptr}, {5001, 5200, 0644, nullptr}, {5001, 5200}, 0, false},
        {"a refused rename", {5001, 5200, 0755, nullptr}, {5001, 5200, 0640, nullptr}, {5001, 5200}, RenameCall,
         false},
        {"an attribute the twin cannot be given", {5001, 5200, 0755, nullptr}, {5001, 5200, 0640, nullptr},
         {5001, 5200}, SYS_fsetxattr, false},
    };
    for (const Case& item : cases) {
        if (!withAccessLists && (item.folder.accessList != nullptr || item.file.accessList != nullptr)) {
            std::cout << "skipped, no access lists here: " << item.name << "\n";
            continue;
        }
        fs::remove("sysout.dat");
        writeFile("sysout.dat", "a longer earlier text of the output\r\n");
        ASSERT_EQ(giveOwnership("sysout.dat", item.file), 0) << item.name;
        ASSERT_EQ(setxattr("sysout.dat", "user.note", "kept", 4, 0), 0) << item.name;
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
        EXPECT_EQ(after.note, before.note) << item.name;
        EXPECT_EQ(after.links, before.links) << item.name;
        EXPECT_EQ(entriesOf("."), OnlySysout) << item.name << ": no temporary file is left";
        ASSERT_EQ(chmod(".", 0700), 0);
        if (withAccessLists) {
            ASSERT_EQ(giveAccessList(".", "u::rwx,g::---,o::---"), 0);
        }
    }
}

namespace {

// A small file system mounted on a new folder of that name for the test's
// lifetime; `mounted` is false where none can be mounted here.
class SmallFileSystem {
  public:
    SmallFileSystem(const char* name, const char* options) : folder(name) {
        fs::create_directory(name);
        mounted = mount("tmpfs", name, "tmpfs", MS_NOSUID | MS_NODEV, options) == 0;
        if (!mounted) failure = std::strerror(errno);
    }
    ~SmallFileSystem() {
        if (mounted) umount2(folder, MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    const char* folder;
    bool mounted = false;
    std::string failure;
};

unsigned long freeBlocksOf(const char* folder) {
    struct statvfs status {};
    return statvfs(folder, &status) == 0 ? status.f_bfree : 0;
}

}  // namespace

// A tmpfs of 64 KiB, full but for the old file's page and two more, in a
// folder where the writer may make no file: the text needs more pages than
// there are. Where space can be reserved, the reservation says so; where it
// cannot (fallocate refused, as ext2 or NFS v3 refuse it), the part past the
// old end fails first. Either way the old text is as it was and the pages
// taken are given back.
TEST_F(SysoutInPlace, AFullDiskLeavesTheOldTextAsItWasAndSaysSo) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to mount a small file system";
    SmallFileSystem small("small", "size=64k");
    if (!small.mounted) GTEST_SKIP() << "no tmpfs can be mounted here: " << small.failure;
    const std::string earlier = "EARLIER OUTPUT\r\n";
    writeFile("small/sysout.dat", earlier);
    ASSERT_EQ(chown("small/sysout.dat", 5001, 5200), 0);
    {
        std::ofstream filler("small/filler", std::ios::binary);
        const std::string page(4096, 'f');
        while (filler.write(page.data(), static_cast<std::streamsize>(page.size())) && filler.flush()) {
        }
    }
    fs::resize_file("small/filler", fs::file_size("small/filler") - 2 * 4096);
    ASSERT_EQ(chown("small", 5001, 5200), 0);
    ASSERT_EQ(chmod("small", 0555), 0);
    std::string text;
    for (int line = 0; text.size() < 20000; ++line) text += "LINE " + std::to_string(line) + "\n";
    auto generateInSmall = [&](bool withoutReservation) {
        return test_support::exitStatusOfChild([&] {
            if (chdir("small") != 0 || !test_support::becomeUser(5001, 5200)) return 2;
            if (withoutReservation && !test_support::refuseSystemCall(SYS_fallocate, EOPNOTSUPP)) return 4;
            openSysout();
            std::fputs(text.c_str(), sysoutFile);
            closeSysout();
            return StatusMessage == "Write failed on sysout.dat" ? 1 : StatusMessage.isEmpty() ? 0 : 3;
        });
    };
    const unsigned long freeBefore = freeBlocksOf("small");
    for (bool withoutReservation : {false, true}) {
        const char* name = withoutReservation ? "fallocate refused" : "fallocate works";
        EXPECT_EQ(generateInSmall(withoutReservation), 1) << name << ": Write failed on sysout.dat";
        EXPECT_EQ(readFile("small/sysout.dat"), earlier) << name;
        EXPECT_EQ(fs::file_size("small/sysout.dat"), earlier.size()) << name;
        EXPECT_EQ(freeBlocksOf("small"), freeBefore) << name << ": the space taken is given back";
        EXPECT_EQ(entriesOf("small"), (std::set<std::string>{"filler", "sysout.dat"})) << name;
    }

    ASSERT_EQ(chmod("small", 0755), 0);
    fs::remove("small/filler");
    ASSERT_EQ(chmod("small", 0555), 0);
    EXPECT_EQ(generateInSmall(true), 0) << "with room the same write works in place";
    EXPECT_EQ(readFile("small/sysout.dat"), withCrLf(text));
}

// A file bind-mounted from elsewhere, as a container's single-file volume,
// is a mount point that no rename can land on: it takes the text in place.
TEST_F(SysoutInPlace, ABindMountedFileIsWrittenThroughTheMount) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root for a private mount namespace";
    fs::create_directory("elsewhere");
    writeFile("elsewhere/volume.dat", "old\r\n");
    writeFile("sysout.dat", "");
    int result = test_support::exitStatusOfChild([] {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("elsewhere/volume.dat", "sysout.dat", nullptr, MS_BIND, nullptr) != 0)
            return 10;
        generateCobolStub();
        return StatusMessage.isEmpty() ? 0 : 1;
    });
    if (result == 10) GTEST_SKIP() << "no private mount namespace can be made here";
    EXPECT_EQ(result, 0) << "a bind-mounted sysout.dat";
    EXPECT_EQ(readFile("elsewhere/volume.dat"), CobolStub) << "the text went through the mount";
    EXPECT_EQ(readFile("sysout.dat"), "") << "the file under the mount point";
    EXPECT_EQ(entriesOf("elsewhere"), (std::set<std::string>{"volume.dat"}));
    EXPECT_EQ(entriesOf("."), (std::set<std::string>{"elsewhere", "host", "proclib", "sysout.dat"}));
}

// A file system without a free inode makes no temporary file, yet the file
// that exists may still be written.
TEST_F(SysoutInPlace, WithoutAFreeInodeTheFileIsWrittenInPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to mount a small file system";
    SmallFileSystem small("small", "size=1m,nr_inodes=16");
    if (!small.mounted) GTEST_SKIP() << "no tmpfs can be mounted here: " << small.failure;
    writeFile("small/sysout.dat", "old\r\n");
    const ino_t inode = accessOf("small/sysout.dat").inode;
    int fillers = 0;
    while (std::ofstream("small/filler" + std::to_string(fillers)).good()) ++fillers;
    ASSERT_LT(fillers, 16) << "the inodes ran out";
    int result = test_support::exitStatusOfChild([] {
        if (chdir("small") != 0) return 2;
        generateCobolStub();
        return StatusMessage.isEmpty() ? 0 : 1;
    });
    EXPECT_EQ(result, 0) << "no free inode";
    EXPECT_EQ(readFile("small/sysout.dat"), CobolStub);
    EXPECT_EQ(accessOf("small/sysout.dat").inode, inode) << "written in place";
    EXPECT_EQ(entriesOf("small").size(), static_cast<std::size_t>(fillers) + 1) << "no temporary file";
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
