// The controls: the entry field's limit, read-only state and equal-text rule,
// and the multi-line edit's lines and its file format on import and export.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count of the bytes allocated now (the compiler
// ships no header that declares it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "platform/pm/editor_format.h"
#include "platform/pm/window_system.h"
#include "platform/testing/headless_desktop.h"
#include "test_resources.h"
#include "tests/support/child_process.h"

namespace {

using namespace pm;
namespace ids = test_resources;

// Counts text notifications from whichever window sends them, since the handle is ignored. A test
// that compares the count must change no other window's text while this is registered.
class TextChanges : public Observer {
  public:
    void windowChanged(Handle, Change change) override {
        if (change == Change::Text) ++count;
    }
    int count = 0;
};

// Each test gets its own desktop and a newly loaded dialog, so texts, limits and cursors set by
// one test do not reach the next. The tests lean on the template: an entry field limited to ten
// characters and an editor that starts out empty.
class Controls : public ::testing::Test {
  protected:
    void SetUp() override {
        frame = loadDialog(ids::EntryFrame, DesktopHandle, NullHandle);
        field = childWithId(frame, ids::EntryField);
        editor = childWithId(frame, ids::Editor);
    }

    headless::Desktop desktop;
    Handle frame = NullHandle;
    Handle field = NullHandle;
    Handle editor = NullHandle;
};

TEST_F(Controls, TypingStopsAtTheEntryFieldsLimit) {
    setWindowText(field, "");
    // type() returns how many characters the control took, not how many were offered: eight of
    // eight, then two of four because the limit is 10, then none.
    EXPECT_EQ(desktop.type(field, "abcdefgh"), 8u);
    EXPECT_EQ(desktop.type(field, "ijkl"), 2u);
    EXPECT_EQ(desktop.type(field, "m"), 0u);
    EXPECT_EQ(desktop.text(field), "abcdefghij");
    EXPECT_EQ(cursorPosition(field), 10u);

    // With the limit at 12 there is room for two more behind the ten characters, so X and Y go in
    // at position 3, Z is dropped and the cursor ends at 5. Typing inserts; it does not overwrite.
    setTextLimit(field, 12);
    desktop.setCursor(field, 3);
    EXPECT_EQ(desktop.type(field, "XYZ"), 2u);
    EXPECT_EQ(desktop.text(field), "abcXYdefghij") << "typed at the cursor";
    EXPECT_EQ(cursorPosition(field), 5u);
    desktop.setCursor(field, 99);
    EXPECT_EQ(cursorPosition(field), 12u) << "the cursor stays inside the text";
}

TEST_F(Controls, SetTextIsCutToTheLimitAndAnEqualTextChangesNothing) {
    TextChanges changes;
    addObserver(&changes);
    // setWindowText returns whether the shown text changed, and the cut to ten characters comes
    // before the comparison. So only the first of these three calls sends a notification.
    EXPECT_TRUE(setWindowText(field, "0123456789ABC"));
    EXPECT_EQ(windowText(field), "0123456789");
    EXPECT_FALSE(setWindowText(field, "0123456789"));
    EXPECT_FALSE(setWindowText(field, "0123456789XYZ")) << "cut, it equals the shown text";
    EXPECT_EQ(changes.count, 1);
    EXPECT_TRUE(setWindowText(field, "short"));
    EXPECT_EQ(cursorPosition(field), 5u) << "a cursor behind the new end moves to it";
    EXPECT_EQ(changes.count, 2);
    // The observer lives on this test's stack and must be taken off before the test ends. The
    // checks above are EXPECTs, which carry on after a failure; a failing ASSERT there would
    // return past this line.
    removeObserver(&changes);
}

// The user has two ways in, type() and userEditedText(), and each has to refuse by itself, one
// with a count of 0 and the other with false.
TEST_F(Controls, ReadOnlyControlsRefuseTheUserButNotTheProgram) {
    for (unsigned id : {ids::ReadOnlyField, ids::ReadOnlyEditor}) {
        Handle control = childWithId(frame, id);
        SCOPED_TRACE(id);
        EXPECT_TRUE(isReadOnly(control));
        EXPECT_EQ(desktop.type(control, "typed"), 0u);
        EXPECT_FALSE(userEditedText(control, "edited", 6));
        EXPECT_TRUE(setWindowText(control, "program"));
        EXPECT_EQ(windowText(control), "program");
    }
    EXPECT_FALSE(isReadOnly(field));
    EXPECT_FALSE(isReadOnly(editor));
    EXPECT_EQ(desktop.type(childWithId(frame, ids::OkButton), "x"), 0u) << "a button takes no typing";
}

TEST_F(Controls, OnlyADropDownCombinationBoxTakesTyping) {
    Handle dropDown = childWithId(frame, ids::DropDown);
    Handle dropDownList = childWithId(frame, ids::DropDownList);
    EXPECT_EQ(desktop.type(dropDown, "!"), 1u);
    // The mark lands in front of the template's text, so the cursor of a freshly loaded box stands
    // at 0.
    EXPECT_EQ(desktop.text(dropDown), "!choice");
    EXPECT_EQ(desktop.type(dropDownList, "!"), 0u);
    EXPECT_FALSE(userEditedText(dropDownList, "other", 5));
    EXPECT_EQ(desktop.text(dropDownList), "listed");
}

TEST_F(Controls, UserEditIsCutToTheLimit) {
    // The last argument is the cursor that comes with the edit. Here it is 18, behind the cut
    // text, and is pulled back to 10; in the editor below, 2 lies inside the text and is kept.
    EXPECT_TRUE(userEditedText(field, "a much longer text", 18));
    EXPECT_EQ(windowText(field), "a much lon");
    EXPECT_EQ(cursorPosition(field), 10u);
    EXPECT_TRUE(userEditedText(editor, "free\ntext", 2));
    EXPECT_EQ(windowText(editor), "free\ntext");
    EXPECT_EQ(cursorPosition(editor), 2u);
}

TEST_F(Controls, EditorAddsLinesAtLineNumbersAndDeletesAll) {
    // Line numbers count from 1, and the new line goes in front of the one that has that number.
    // "first" pushes "second" down, 9 lies past the end and appends "last", and 3 then puts
    // "third" before "last". Each added line brings its own line end.
    mleAddLine(editor, 1, "second");
    mleAddLine(editor, 1, "first");
    mleAddLine(editor, 9, "last");
    mleAddLine(editor, 3, "third");
    EXPECT_EQ(windowText(editor), "first\nsecond\nthird\nlast\n");
    mleDeleteAll(editor);
    EXPECT_EQ(windowText(editor), "");
    EXPECT_EQ(cursorPosition(editor), 0u);

    setWindowText(editor, "no line end");
    mleAddLine(editor, 2, "next");
    EXPECT_EQ(windowText(editor), "no line end\nnext\n") << "appended as a line of its own";
}

TEST(EditorFormat, LineStartsAndFileBytes) {
    using pm::editor::fileBytesFromText;
    using pm::editor::lineStart;
    using pm::editor::textFromFileBytes;
    EXPECT_EQ(lineStart("ab\ncd\n", 0), 0u);
    EXPECT_EQ(lineStart("ab\ncd\n", 1), 0u);
    EXPECT_EQ(lineStart("ab\ncd\n", 2), 3u);
    EXPECT_EQ(lineStart("ab\ncd\n", 3), 6u);
    EXPECT_EQ(lineStart("ab\ncd\n", 4), std::string::npos);

    // Only a CR directly before an LF is dropped, while the byte 1A disappears wherever it stands.
    EXPECT_EQ(textFromFileBytes("a\r\nb\x1A\r\n\x1A"), "a\nb\n");
    EXPECT_EQ(textFromFileBytes("lone\rcr\n"), "lone\rcr\n");
    // The literal is in two pieces because a hexadecimal escape takes in every hex digit that
    // follows: joined up, the "d" of "dle" would become part of the escape.
    EXPECT_EQ(textFromFileBytes("mid\x1A"
                                "dle"),
              "middle");
    EXPECT_EQ(fileBytesFromText("a\nb"), "a\r\nb\x1A");
    // Empty text gives no bytes at all, not even the closing 1A.
    EXPECT_EQ(fileBytesFromText(""), "");
}

class EditorFiles : public Controls {
  protected:
    void SetUp() override {
        // This override hides the base's SetUp, so without the call the frame and editor would
        // stay null handles.
        Controls::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("platform_tests_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name. remove_all deletes
        // symbolic links without following them, so the links to devices made in some tests are
        // harmless to it.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string path(const std::string& name) const { return (folder / name).string(); }
    void write(const std::string& name, const std::string& bytes) const {
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before the test goes on to import it.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream file(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    std::filesystem::path folder;
};

TEST_F(EditorFiles, ImportInsertsAtTheCursorDroppingEndOfFileBytes) {
    write("sysout.dat", "one\r\ntwo\x1A\r\n\x1A");
    setWindowText(editor, "AB");
    setCursorPosition(editor, 1);
    // The result counts the characters inserted, not the file's 12 bytes: two CRs and two 1A bytes
    // are dropped, leaving 8. The cursor moves from 1 to 9, so a second import follows the first
    // instead of landing before it.
    EXPECT_EQ(mleImport(editor, path("sysout.dat")), 8);
    EXPECT_EQ(windowText(editor), "Aone\ntwo\nB");
    EXPECT_EQ(cursorPosition(editor), 9u) << "behind the inserted text";
    EXPECT_EQ(mleImport(editor, path("sysout.dat")), 8);
    EXPECT_EQ(windowText(editor), "Aone\ntwo\none\ntwo\nB");
}

// A named pipe and a device are refused at once: nothing waits for a writer
// or reads without end (each runs in a child under a time limit).
TEST_F(EditorFiles, FailedImportReturnsMinusOneAndInsertsNothing) {
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", path("zero"));
    setWindowText(editor, "kept");
    EXPECT_EQ(mleImport(editor, path("missing.dat")), -1);
    EXPECT_EQ(mleImport(editor, folder.string()), -1) << "a folder";
    for (const char* name : {"pipe", "zero"}) {
        int status =
            test_support::exitStatusOfChild([&] { return mleImport(editor, path(name)) == -1 ? 0 : 1; });
        EXPECT_EQ(status, 0) << name;
    }
    // The children answer only through their exit status, so this check speaks for the two imports
    // made in this process.
    EXPECT_EQ(windowText(editor), "kept");
}

// ftruncate sets the length without writing data, so even a huge file takes almost no disk space
// and reads as zero bytes. A failing ASSERT leaves only this helper, not the test that called it.
void makeSparseFile(const std::string& path, off_t size) {
    int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_NE(descriptor, -1) << path;
    ASSERT_EQ(ftruncate(descriptor, size), 0) << path;
    close(descriptor);
}

TEST_F(EditorFiles, ImportTakesNoMoreThanTheEditorsCapacity) {
    // The limit applies to the text already there plus the file, and reaching it exactly is
    // allowed: 4 kept characters and EditorCapacity - 4 fit, one byte more inserts nothing. Zero
    // bytes pass through the conversion unchanged, so the inserted count equals the file size.
    struct Case {
        const char* kept;
        std::size_t fileSize;
        long inserted;
    } cases[] = {
        {"", EditorCapacity, static_cast<long>(EditorCapacity)},
        {"", EditorCapacity + 1, -1},
        {"kept", EditorCapacity - 4, static_cast<long>(EditorCapacity - 4)},
        {"kept", EditorCapacity - 3, -1},
    };
    for (const Case& item : cases) {
        makeSparseFile(path("big.dat"), static_cast<off_t>(item.fileSize));
        setWindowText(editor, item.kept);
        setCursorPosition(editor, 0);
        EXPECT_EQ(mleImport(editor, path("big.dat")), item.inserted) << item.fileSize;
        std::size_t expectedSize = std::string(item.kept).size() + (item.inserted > 0 ? item.fileSize : 0);
        EXPECT_EQ(windowText(editor).size(), expectedSize) << item.fileSize;
    }
}

// The import, with memory bounded: the plain build limits the address space,
// the sanitizers (which reserve address space of their own) watch the
// allocator's figures. 0 when it inserted nothing and kept within the bound.
int importInBoundedMemory(Handle editor, const std::string& path) {
    // 256 MiB on top of what the process already uses when the import starts.
    constexpr std::size_t Bound = 256u << 20;
#if defined(__SANITIZE_ADDRESS__)
    std::size_t start = __sanitizer_get_current_allocated_bytes();
    std::atomic<bool> done{false};
    std::thread watcher([&] {
        while (!done) {
            // _exit ends the process at once from this thread, while the import may still be
            // running; 3 tells the parent that the bound was passed.
            if (__sanitizer_get_current_allocated_bytes() > start + Bound) _exit(3);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    long inserted = mleImport(editor, path);
    // Has to come before the join, or the watcher would loop on and the join would not return.
    done = true;
    watcher.join();
#else
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    // The first number in statm is the process's whole address space, counted in pages.
    statm >> pages;
    std::size_t addressSpace = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + Bound;
    // Soft and hard limit are both lowered, and an unprivileged process cannot raise the hard one
    // again, so this must run in a child. An allocation beyond it throws bad_alloc, which the
    // caller turns into 4.
    rlimit limit{addressSpace, addressSpace};
    if (setrlimit(RLIMIT_AS, &limit) != 0) return 2;
    long inserted = mleImport(editor, path);
#endif
    return inserted == -1 && windowText(editor) == "kept" ? 0 : 1;
}

// Runs it in a child: 4 when the import ran out of memory.
int importWithBoundedMemory(Handle editor, const std::string& path) {
    return test_support::exitStatusOfChild([&] {
        try {
            return importInBoundedMemory(editor, path);
        } catch (const std::bad_alloc&) {
            return 4;
        }
    });
}

// A file far past the capacity, and one that another program makes longer
// all the time it is read: both are refused quickly, within bounded memory.
TEST_F(EditorFiles, ImportOfAHugeOrGrowingFileInsertsNothingWithinBoundedMemory) {
    setWindowText(editor, "kept");
    // The shift is done in off_t because 4 << 30 does not fit a 32-bit int.
    makeSparseFile(path("huge.dat"), off_t{4} << 30);
    EXPECT_EQ(importWithBoundedMemory(editor, path("huge.dat")), 0) << "4 GiB";

    // The file must exist before the thread starts, since the appender opens it without O_CREAT.
    makeSparseFile(path("growing.dat"), 0);
    std::atomic<bool> done{false};
    std::atomic<off_t> length{0};
    std::thread appender([&] {
        int descriptor = open(path("growing.dat").c_str(), O_WRONLY);
        // The 64 GiB ceiling stops the growth even if done is slow to come; each step adds 1 MiB.
        while (!done && length < (off_t{64} << 30)) {
            length += 1 << 20;
            if (ftruncate(descriptor, length) != 0) break;
        }
        close(descriptor);
    });
    while (length < static_cast<off_t>(EditorCapacity / 2)) std::this_thread::yield();
    // The child imports while the appender goes on lengthening the same file from this process, so
    // a size read at the start is soon out of date.
    EXPECT_EQ(importWithBoundedMemory(editor, path("growing.dat")), 0) << "growing";
    done = true;
    appender.join();
}

TEST_F(EditorFiles, ExportWritesCrLfAndOneEndOfFileByte) {
    setWindowText(editor, "line one\nline two\n");
    // The result counts bytes written: 18 characters, two added CRs and the closing 1A make 21.
    EXPECT_EQ(mleExport(editor, path("out.dat")), 21);
    EXPECT_EQ(read("out.dat"), "line one\r\nline two\r\n\x1A");

    setWindowText(editor, "no end");
    // The old content is longer than the 7 new bytes, so a file that was not truncated would show
    // its tail.
    write("out.dat", "longer old content");
    EXPECT_EQ(mleExport(editor, path("out.dat")), 7);
    EXPECT_EQ(read("out.dat"), "no end\x1A") << "the file is replaced";
}

TEST_F(EditorFiles, ExportOfAnEmptyEditorLeavesTheFileAlone) {
    write("out.dat", "previous\r\n\x1A");
    EXPECT_EQ(mleExport(editor, path("out.dat")), 0);
    EXPECT_EQ(read("out.dat"), "previous\r\n\x1A");
    EXPECT_EQ(mleExport(editor, path("never.dat")), 0);
    EXPECT_FALSE(std::filesystem::exists(path("never.dat")));
}

TEST_F(EditorFiles, ExportThatCannotWriteReturnsMinusOne) {
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/full", path("full"));
    // The editor needs some text here, because an empty one returns 0 without touching the target.
    setWindowText(editor, "text");
    EXPECT_EQ(mleExport(editor, folder.string()), -1);
    EXPECT_EQ(mleExport(editor, path("no/such/folder.dat")), -1);
    for (const char* name : {"pipe", "full"}) {
        int status =
            test_support::exitStatusOfChild([&] { return mleExport(editor, path(name)) == -1 ? 0 : 1; });
        EXPECT_EQ(status, 0) << name;
    }
    // The refused targets must still be a pipe and a link, not regular files put in their place.
    EXPECT_TRUE(std::filesystem::is_fifo(path("pipe")));
    EXPECT_EQ(std::filesystem::read_symlink(path("full")), "/dev/full");
}

TEST_F(EditorFiles, ImportThenExportGivesTheFileBack) {
    // The bytes come back only because they already have the form export writes: CR LF line ends
    // and a single 1A at the end. The lone 0D survives as it has no LF behind it; a bare LF would
    // come back as CR LF.
    const std::string bytes = "A\x01\x0B\x0D\xB3 line\r\nsecond\r\n\x1A";
    write("in.dat", bytes);
    mleImport(editor, path("in.dat"));
    mleExport(editor, path("out.dat"));
    EXPECT_EQ(read("out.dat"), bytes);
}

}  // namespace
