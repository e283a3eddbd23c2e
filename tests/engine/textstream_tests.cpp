// crt::fopen: the workstation's text streams (CR LF line ends) and binary
// streams, and folders that never open.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/crt/textstream.h"
#include "tests/engine/engine_test_support.h"

namespace {

std::string readAllThrough(const char* path, const char* mode) {
    FILE* file = crt::fopen(path, mode);
    // EXPECT is used because ASSERT returns without a value and so works only in void functions.
    // The null test below then keeps a failed open away from fread.
    EXPECT_NE(file, nullptr) << path;
    if (file == nullptr) return "";
    std::string text;
    char buffer[300];
    // The count of each read is passed to append, so zero bytes are kept and a short last piece
    // adds no stale buffer content.
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, count);
    std::fclose(file);
    return text;
}

}  // namespace

using TextStream = EngineTest;

TEST_F(TextStream, TextWriteStoresCrLf) {
    FILE* file = crt::fopen("out.txt", "w");
    ASSERT_NE(file, nullptr);
    // Each LF gains a CR, also the one of the empty line, while "last" has no line end and gets
    // none.
    std::fprintf(file, "%s\n\nlast", "first");
    // The close is checked because buffered text may reach the file only then, and a failed write
    // would show up here.
    ASSERT_EQ(std::fclose(file), 0);
    EXPECT_EQ(readFile("out.txt"), "first\r\n\r\nlast");
}

TEST_F(TextStream, TextWriteEmptiesAnExistingFile) {
    // The earlier text is longer than the new one, so any part of it that was not removed would
    // show after "x".
    writeFile("out.txt", "a much longer earlier text\r\n");
    FILE* file = crt::fopen("out.txt", "w");
    ASSERT_NE(file, nullptr);
    std::fputs("x\n", file);
    std::fclose(file);
    EXPECT_EQ(readFile("out.txt"), "x\r\n");
}

TEST_F(TextStream, TextReadTurnsCrLfIntoLfOnly) {
    // Only a CR directly before an LF is dropped. The CR inside "two\rthree" stays, "\r\r\n" loses
    // just its second CR, and the CR at the very end stays although no byte follows it.
    writeFile("in.txt", "one\r\ntwo\rthree\n\r\r\nend\r");
    EXPECT_EQ(readAllThrough("in.txt", "r"), "one\ntwo\rthree\n\r\nend\r");
}

TEST_F(TextStream, CrLfAcrossReadBuffersAndFgetsLines) {
    std::string stored;
    std::string expected;
    // Line lengths cycle from 0 to 6, which moves the CR LF pairs through changing offsets. The
    // file has 14994 bytes, far more than one 300-byte read, so pairs can fall across a buffer's
    // edge.
    for (int line = 0; line < 3000; ++line) {
        stored += std::string(line % 7, 'x') + "\r\n";
        expected += std::string(line % 7, 'x') + "\n";
    }
    writeFile("big.txt", stored);
    EXPECT_EQ(readAllThrough("big.txt", "r"), expected);

    writeFile("lines.txt", "abc\r\ndefgh\r\n");
    FILE* file = crt::fopen("lines.txt", "r");
    ASSERT_NE(file, nullptr);
    char line[80];
    ASSERT_NE(std::fgets(line, sizeof line, file), nullptr);
    EXPECT_STREQ(line, "abc\n");
    // A size of 4 leaves room for three characters and the end mark, so the rest of the line, with
    // its translated line end, must come from the next call.
    ASSERT_NE(std::fgets(line, 4, file), nullptr);
    EXPECT_STREQ(line, "def");
    ASSERT_NE(std::fgets(line, sizeof line, file), nullptr);
    EXPECT_STREQ(line, "gh\n");
    EXPECT_EQ(std::fgets(line, sizeof line, file), nullptr);
    std::fclose(file);
}

TEST_F(TextStream, BinaryModesPassEveryByte) {
    std::string bytes;
    for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
    // After all the byte values come the line-end combinations that a text stream would change, in
    // both directions.
    bytes += "\r\n\n\r";
    FILE* file = crt::fopen("raw.bin", "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    EXPECT_EQ(readFile("raw.bin"), bytes);
    EXPECT_EQ(readAllThrough("raw.bin", "rb"), bytes);
}

TEST_F(TextStream, FoldersAndMissingFilesDoNotOpen) {
    std::filesystem::create_directory("folder");
    for (const char* mode : {"r", "rb", "w", "wb", "a"}) {
        // A successful call need not reset errno, so it is cleared here to make sure that EISDIR
        // comes from this mode's call and not from the one before.
        errno = 0;
        EXPECT_EQ(crt::fopen("folder", mode), nullptr) << mode;
        EXPECT_EQ(errno, EISDIR) << mode;
        EXPECT_EQ(crt::fopen("host/", mode), nullptr) << mode;
    }
    EXPECT_EQ(crt::fopen("missing.txt", "r"), nullptr);
    EXPECT_EQ(crt::fopen("missing.txt", "rb"), nullptr);
    // Mode "w" creates a missing file but not the folder it should lie in.
    EXPECT_EQ(crt::fopen("no-such-folder/x", "w"), nullptr);
}
