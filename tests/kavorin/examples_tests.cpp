// The working directory that a first run is seeded with (examples/): the
// payroll copy is the documented SMITH and JONES example, every sample copy
// is analysed with its dates found, and the procedure library holds the JES
// exit member and one member for every language and JCL code, in the
// workstation's text format.
#include <filesystem>

#include "engine/records.h"
#include "tests/kavorin/scenario.h"

namespace kavorin_test {
namespace {

const std::filesystem::path Examples = std::filesystem::path(TEST_SOURCE_DIR) / ".." / ".." / "examples";

TEST(Examples, PayrollMasterIsTheSmithAndJonesExample) {
    EXPECT_EQ(readFile(Examples / "host" / "PAYROLL.MASTER"), payrollRecords());
}

// At most 20 lines of at most 79 characters, each ended by CR LF.
void expectMemberFormat(const std::filesystem::path& path) {
    std::string bytes = readFile(path);
    ASSERT_FALSE(bytes.empty()) << path;
    ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << path;
    int lines = 0;
    for (std::size_t start = 0; start < bytes.size(); ++lines) {
        std::size_t end = bytes.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << path;
        std::string line = bytes.substr(start, end - start);
        EXPECT_LE(line.size(), 79u) << path;
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << path;
        start = end + 2;
    }
    EXPECT_LE(lines, 20) << path;
}

TEST(Examples, ProcedureLibraryHoldsEveryMemberInTextFormat) {
    expectMemberFormat(Examples / "proclib" / "jesexit.jcl");
    for (const char* language : {"COB", "PLI", "ASM", "CPP", "DOC"}) {
        for (const char* jcl : {"C", "CL", "CLG", "G", "PRT", "UPDT", "ERR"}) {
            expectMemberFormat(Examples / "proclib" / (std::string(language) + jcl + ".JCL"));
        }
    }
}

using ExampleAnalysis = Scenario;

struct SampleCase {
    const char* name;
    bool zonedDate;
    bool packedDate;
};

// The customer copy writes its dates with minus signs, which no analysis
// takes for a zoned date.
TEST_F(ExampleAnalysis, EverySampleCopyIsAnalysedWithItsDates) {
    std::filesystem::copy(Examples / "host", "host", std::filesystem::copy_options::recursive);
    const SampleCase cases[] = {
        {"PAYROLL.MASTER", true, true},
        {"INVENTRY.PARTS", true, true},
        {"CUSTOMER.ACCOUNTS", false, true},
    };
    for (const SampleCase& sample : cases) {
        nameDataSet(sample.name);
        analyze();
        EXPECT_EQ(mainText(1032), "reading data") << sample.name;
        std::string tags = mainText(1004);
        EXPECT_EQ(tags.find("DT1") != std::string::npos, sample.zonedDate) << sample.name;
        EXPECT_EQ(tags.find("DT2") != std::string::npos, sample.packedDate) << sample.name;
    }
}

}  // namespace
}  // namespace kavorin_test
