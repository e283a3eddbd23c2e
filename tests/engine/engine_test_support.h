// What the engine tests share: a fresh working directory with host/ and
// proclib/ for every test, the engine's globals reset to their start values,
// and small helpers for files, EBCDIC records and CR LF text.
#pragma once

#include <gtest/gtest.h>
#include <sys/acl.h>

#include <set>
#include <string>

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

  private:
    std::string previousDirectory;
    std::string workingDirectory;
};

void writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);
bool fileExists(const std::string& path);
// The names in the folder.
std::set<std::string> entriesOf(const std::string& folder);

// An access list in its short text form, "u::rw-,u:2000:r--,g::---,...";
// empty when it cannot be read.
std::string accessListOf(const char* path, acl_type_t type = ACL_TYPE_ACCESS);
// Gives the path the access list of that text form: 0 when it worked, else errno.
int giveAccessList(const char* path, const char* text, acl_type_t type = ACL_TYPE_ACCESS);

// The text as the workstation stores it: every "\n" becomes CR LF.
std::string withCrLf(const std::string& text);

// EBCDIC for the letters, digits, blank, minus and slash of an ASCII text.
std::string ebcdic(const std::string& text);

void setLogon(const char* userId, const char* project);
// A Generate for COBOL without JCL by USER01 for project PAY, and the stub it
// writes into sysout.dat.
void generateCobolStub();
extern const std::string CobolStub;
void setDataSetName(const char* name);
// Analyses host/NAME holding the given bytes with 48-byte records, two of them.
void analyzeCopy(const std::string& bytes, const char* name = "TEST.DATA");

// While it lives the test process runs in the Turkish locale tr_TR.UTF-8,
// whose case folding maps no ASCII I to i. The locale is made once with
// localedef into a temporary folder that LOCPATH names; where it cannot be
// made, canBeMade() and available() are false. The locale is "C" again
// afterwards.
class TurkishLocale {
  public:
    static bool canBeMade();
    TurkishLocale();
    ~TurkishLocale();
    TurkishLocale(const TurkishLocale&) = delete;
    TurkishLocale& operator=(const TurkishLocale&) = delete;
    bool available() const { return inEffect; }

  private:
    bool inEffect = false;
};
