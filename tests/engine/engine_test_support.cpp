// Shared fixture and helpers of the engine tests (see engine_test_support.h).
#include "tests/engine/engine_test_support.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/analysis.h"
#include "engine/generation.h"
#include "engine/layout_writers.h"
#include "engine/records.h"
#include "tests/support/child_process.h"

namespace {

// The engine works on globals, so a status, option or layout left by one test would reach the next
// test in the same process. Zeroed options are also a start value the tests build on: with jclKind
// untouched a run writes no JCL, and its options text is "Options: NONE".
void resetEngineGlobals() {
    std::memset(&LogonInfo, 0, sizeof LogonInfo);
    std::memset(CurrentFileName, 0, sizeof CurrentFileName);
    StatusMessage = "";
    DisplayText = "";
    std::memset(&AnalysisParameters, 0, sizeof AnalysisParameters);
    std::memset(&GenerationOptions, 0, sizeof GenerationOptions);
    std::memset(&FieldLayout, 0, sizeof FieldLayout);
    std::memset(&AnalysisWorkArea, 0, sizeof AnalysisWorkArea);
    outputWindowOpen = 0;
    std::memset(dataSetPath, 0, sizeof dataSetPath);
    std::memset(recordBuffer, 0, sizeof recordBuffer);
    std::memset(jclLine, 0, sizeof jclLine);
    std::memset(optionsText, 0, sizeof optionsText);
    std::memset(dateDescription, 0, sizeof dateDescription);
    std::memset(pliPicture, 0, sizeof pliPicture);
    inputSuffix = '\0';
    outputSuffix = '\0';
}

// The letters need three ranges because EBCDIC leaves gaps between I (0xC9) and J (0xD1) and
// between R (0xD9) and S (0xE2). 'K', for example, is 0xD1 + 1 = 0xD2. Lower-case letters have no
// mapping here and fail the test.
char ebcdicOf(char character) {
    if (character >= 'A' && character <= 'I') return static_cast<char>(0xC1 + character - 'A');
    if (character >= 'J' && character <= 'R') return static_cast<char>(0xD1 + character - 'J');
    if (character >= 'S' && character <= 'Z') return static_cast<char>(0xE2 + character - 'S');
    if (character >= '0' && character <= '9') return static_cast<char>(0xF0 + character - '0');
    if (character == ' ') return 0x40;
    if (character == '-') return 0x60;
    if (character == '/') return 0x61;
    // The failure is recorded without leaving the function, and the zero byte returned keeps
    // ebcdic() at one byte for each character.
    ADD_FAILURE() << "no EBCDIC for '" << character << "' in the test helper";
    return 0;
}

}  // namespace

void EngineTest::SetUp() {
    // Must be read before the change of directory below, since TearDown() returns to it.
    previousDirectory = std::filesystem::current_path().string();
    // mkdtemp() overwrites the six X in place, so the pattern has to be a writable string, and
    // afterwards it holds the real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "engine-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    workingDirectory = pattern;
    // From here on relative names such as "host/X" and "sysout.dat" lie in the test's own folder.
    std::filesystem::current_path(workingDirectory);
    std::filesystem::create_directory("host");
    std::filesystem::create_directory("proclib");
    resetEngineGlobals();
}

void EngineTest::TearDown() {
    // The process leaves the folder before it is removed; otherwise the next SetUp() would ask for
    // a current directory that no longer exists.
    std::filesystem::current_path(previousDirectory);
    std::filesystem::remove_all(workingDirectory);
}

// The folder must exist already. A failed assertion returns from this helper only, so the calling
// test runs on with the failure recorded.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(file.good()) << path;
}

// A file that cannot be opened reads as an empty string, just like an empty file; fileExists()
// tells the two apart.
std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool fileExists(const std::string& path) { return std::filesystem::exists(path); }

std::set<std::string> entriesOf(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::string accessListOf(const char* path, acl_type_t type) {
    acl_t list = acl_get_file(path, type);
    if (list == nullptr) return "";
    // Numeric ids keep the text independent of the user and group names known to the machine.
    char* text = acl_to_any_text(list, nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS);
    std::string result = text != nullptr ? text : "";
    acl_free(text);
    acl_free(list);
    return result;
}

int giveAccessList(const char* path, const char* text, acl_type_t type) {
    acl_t list = acl_from_text(text);
    if (list == nullptr) return errno;
    // errno is saved before acl_free() runs, which could change it.
    int result = acl_set_file(path, type, list) == 0 ? 0 : errno;
    acl_free(list);
    return result;
}

// The input should have bare line feeds: a text that already holds CR LF would come out with CR CR
// LF.
std::string withCrLf(const std::string& text) {
    std::string result;
    for (char character : text) {
        if (character == '\n') result += '\r';
        result += character;
    }
    return result;
}

std::string ebcdic(const std::string& text) {
    std::string result;
    for (char character : text) result += ebcdicOf(character);
    return result;
}

// The texts pass through "%s", so a user id such as "%s%n%x" is stored as it stands; one too long
// for its array is cut and still terminated.
void setLogon(const char* userId, const char* project) {
    std::snprintf(LogonInfo.userId, sizeof LogonInfo.userId, "%s", userId);
    std::snprintf(LogonInfo.project, sizeof LogonInfo.project, "%s", project);
}

const std::string CobolStub =
    withCrLf("REMARKS - CALLED KAVORIN COBOL GENERATOR STUB. \n"
             "REMARKS - PARAMETERS WERE USER01 PAY Options: NONE \n");

// The jclKind is left alone, so the text equals CobolStub only while the option still has its zero
// value from SetUp().
void generateCobolStub() {
    setLogon("USER01", "PAY");
    GenerationOptions.targetLanguage = TargetLanguage::Cobol;
    generate();
}

void setDataSetName(const char* name) { std::snprintf(CurrentFileName, sizeof CurrentFileName, "%s", name); }

// The name is given without its folder. Other analysis parameters stay as the test set them, so
// they can be chosen before the call.
void analyzeCopy(const std::string& bytes, const char* name) {
    writeFile(std::string("host/") + name, bytes);
    setDataSetName(name);
    AnalysisParameters.recordLength = 48;
    AnalysisParameters.recordCount = 2;
    analyzeDataSet();
}

namespace {

// The folder holding tr_TR.UTF-8, made by localedef on first use and
// removed when the tests end; empty when it could not be made (no localedef,
// or no locale sources installed).
struct TurkishLocaleFolder {
    // Doubles as the mark of ownership: it is set only once the locale exists, and only then has
    // the destructor a folder to remove.
    std::string path;

    TurkishLocaleFolder() {
        // The process id keeps test programs that run at the same time out of each other's folder.
        std::string folder = (std::filesystem::temp_directory_path() /
                              ("turkish_locale_" + std::to_string(getpid())))
                                 .string();
        std::string locale = folder + "/tr_TR.UTF-8";
        std::filesystem::create_directories(folder);
        // localedef ends with status 1 for mere warnings; the locale's files tell.
        test_support::exitStatusOfChild(
            [&] {
                int quiet = open("/dev/null", O_WRONLY);
                dup2(quiet, STDOUT_FILENO);
                dup2(quiet, STDERR_FILENO);
                execlp("localedef", "localedef", "-i", "tr_TR", "-f", "UTF-8", locale.c_str(),
                       static_cast<char*>(nullptr));
                // Reached only when execlp() could not start localedef, as a successful call does
                // not return.
                return 127;
            },
            60);
        if (std::filesystem::exists(locale + "/LC_CTYPE"))
            path = folder;
        else
            std::filesystem::remove_all(folder);
    }
    ~TurkishLocaleFolder() {
        if (!path.empty()) std::filesystem::remove_all(path);
    }
};

// The static is built on the first call and kept, so localedef runs at most once in a process,
// even when it failed.
const std::string& turkishLocaleFolder() {
    static const TurkishLocaleFolder folder;
    return folder.path;
}

}  // namespace

bool TurkishLocale::canBeMade() { return !turkishLocaleFolder().empty(); }

TurkishLocale::TurkishLocale() {
    if (!canBeMade()) return;
    // LOCPATH must be set before setlocale(), which looks there for the locale.
    setenv("LOCPATH", turkishLocaleFolder().c_str(), 1);
    inEffect = std::setlocale(LC_ALL, "tr_TR.UTF-8") != nullptr;
}

TurkishLocale::~TurkishLocale() {
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
}
