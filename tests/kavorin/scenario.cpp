// The scenario fixture and helpers (see scenario.h).
#include "tests/kavorin/scenario.h"

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/records.h"

namespace kavorin_test {

// Gives each test a temporary working directory, zeroed shared records and a new main window, then
// lets it act as a user would through menus, fields and buttons. The higher helpers build on the
// lower ones: logOn and nameDataSet call open, which calls choose, and find their fields with
// control. A missing window, control or menu item is reported as a test failure where it is looked
// up. The byte helpers at the top write test data in hexadecimal, with blanks ignored and two
// digits making one byte.
std::string bytesFromHex(const std::string& hex) {
    std::string bytes;
    std::string digits;
    for (char character : hex) {
        if (character == ' ') continue;
        digits += character;
        if (digits.size() == 2) {
            bytes += static_cast<char>(std::stoi(digits, nullptr, 16));
            digits.clear();
        }
    }
    return bytes;
}

std::string repeated(char byte, int count) { return std::string(static_cast<std::size_t>(count), byte); }

// Each record is 48 bytes: fields of 5, 5, 8, 3 and 7 bytes make 28, and 20 blanks fill the rest.
// Two records give 96 bytes, with no separator between them.
std::string payrollRecords() {
    const char blank = 0x40;
    std::string smith = bytesFromHex("E2D4C9E3C8 4040404040 F1F261F3F161F9F9 99365C F0F0F0F1F2F3F4");
    std::string jones = bytesFromHex("D1D6D5C5E2 4040404040 F0F161F1F561F9F8 98015C F0F0F0F0F5F0F0");
    return smith + repeated(blank, 20) + jones + repeated(blank, 20);
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

// A file that cannot be opened reads as an empty string, so callers cannot tell it from an empty
// file.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

namespace {

// The shared records as they are when the program starts.
void resetSharedRecords() {
    std::memset(&LogonInfo, 0, sizeof LogonInfo);
    std::memset(CurrentFileName, 0, sizeof CurrentFileName);
    std::memset(&AnalysisParameters, 0, sizeof AnalysisParameters);
    std::memset(&GenerationOptions, 0, sizeof GenerationOptions);
    std::memset(&FieldLayout, 0, sizeof FieldLayout);
    std::memset(&AnalysisWorkArea, 0, sizeof AnalysisWorkArea);
    outputWindowOpen = 0;
    StatusMessage = "";
    DisplayText = "";
}

std::filesystem::path makeWorkDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kavorin-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs the string's own writable
    // buffer.
    char* made = mkdtemp(pattern.data());
    if (made == nullptr) throw std::runtime_error("mkdtemp failed");
    return std::filesystem::path(made);
}

}  // namespace

// Records are reset before MainWindow is built, because building it sets values such as the record
// length of 48, which a later reset would wipe. The directory changes before that too, so relative
// names such as "sysout.dat" fall inside the temporary folder.
void Scenario::SetUp() {
    resetSharedRecords();
    previousDirectory = std::filesystem::current_path();
    workDirectory = makeWorkDirectory();
    std::filesystem::current_path(workDirectory);
    std::filesystem::create_directory("host");
    std::filesystem::create_directory("proclib");
    mainWindow = new MainWindow(nullptr);
    desktop.settle();
    mainFrame = desktop.findWindow(MainTitle);
    ASSERT_NE(mainFrame, pm::NullHandle);
}

// Leaves the temporary folder before deleting it, so that the process is not left in a directory
// that is gone. The error_code form of remove_all reports a filesystem error without throwing.
void Scenario::TearDown() {
    std::filesystem::current_path(previousDirectory);
    std::error_code ignored;
    std::filesystem::remove_all(workDirectory, ignored);
}

// EXPECT_NE is used because googletest's ASSERT macros return without a value and so do not
// compile here; the null handle still goes back to the caller.
pm::Handle Scenario::control(pm::Handle window, unsigned id) const {
    pm::Handle found = desktop.control(window, id);
    EXPECT_NE(found, pm::NullHandle) << "control " << id;
    return found;
}

std::string Scenario::text(pm::Handle window, unsigned id) const { return desktop.text(control(window, id)); }

std::string Scenario::mainText(unsigned id) const { return text(mainFrame, id); }

void Scenario::edit(pm::Handle field, const std::string& newText) {
    desktop.focus(field);
    pm::userEditedText(field, newText, newText.size());
    desktop.settle();
}

void Scenario::choose(const std::vector<std::string>& labels) {
    std::ostringstream path;
    for (const std::string& label : labels) path << label << " > ";
    EXPECT_TRUE(desktop.chooseMenuItem(mainFrame, labels)) << path.str();
    desktop.settle();
}

pm::Handle Scenario::open(const std::vector<std::string>& labels, const std::string& title) {
    choose(labels);
    pm::Handle window = desktop.findWindow(title);
    EXPECT_NE(window, pm::NullHandle) << title;
    return window;
}

void Scenario::logOn(const std::string& userId, const std::string& project) {
    pm::Handle logon = open({"File", "Logon"}, LogonTitle);
    edit(control(logon, 1000), userId);
    edit(control(logon, 1003), project);
    desktop.press(logon, 1012);
}

void Scenario::nameDataSet(const std::string& name) {
    pm::Handle window = open({"File", "Open DSName"}, DataSetNameTitle);
    desktop.type(control(window, 1001), name);
    desktop.press(window, 1003);
}

void Scenario::analyze() { choose({"Process", "Analyze Dataset"}); }

std::vector<std::string> Scenario::mainTexts() const {
    std::vector<std::string> texts;
    for (pm::Handle child : pm::childrenOf(pm::clientOf(mainFrame))) texts.push_back(desktop.text(child));
    return texts;
}

}  // namespace kavorin_test
