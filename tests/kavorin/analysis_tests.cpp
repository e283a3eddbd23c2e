// Analyze Dataset as the main window shows it: the rows, the 84-column
// ruler, the six record-view lines and the status, for a real copy of a data
// set, for copies that cannot be opened and for names that would leave host/.
#include <algorithm>
#include <filesystem>

#include "engine/records.h"
#include "tests/kavorin/scenario.h"

namespace kavorin_test {
namespace {

const std::string AnalysisRuler =
    "1...v....1....v....2....v....3....v....4....v....5....v....6....v....7....v....8....";
const std::string Blanks48(48, ' ');
const std::string SixEmptyLines = "\n\n\n\n\n\n";

// The payroll example, position by position.
const std::string PayrollByteRow = "AAAAA     ZZ/ZZ/ZZbbSZZZZZZZ" + std::string(20, ' ');
const std::string PayrollLeftNibbleRow = "assaa99999ff9ff9ff999fffffff" + std::string(20, '9');
const std::string PayrollRightNibbleRow = std::string(20, '9') + "a" + std::string(27, '9');
const std::string PayrollFieldNameRow = std::string(10, 'A') + std::string(8, 'B') + std::string(3, 'C') +
                                        std::string(7, 'D') + std::string(20, 'E');
const std::string PayrollFieldTypeRow =
    std::string(10, ' ') + "DT1 " + std::string(4, ' ') + "DT2 " + std::string(26, ' ');
const std::string PayrollRecordView =
    "SMITH     12/31/99r..0001234" + std::string(20, ' ') + "\n" + "EDCEC44444FF6FF6FF935FFFFFFF" +
    std::string(20, '4') + "\n" + "24938000001213119996C0001234" + std::string(20, '0') + "\n" +
    "JONES     01/15/98q\x01.0000500" + std::string(20, ' ') + "\n" + "DDDCE44444FF6FF6FF905FFFFFFF" +
    std::string(20, '4') + "\n" + "16552000000111519881C0000500" + std::string(20, '0') + "\n";

std::size_t lineCount(const std::string& editorText) {
    return static_cast<std::size_t>(std::count(editorText.begin(), editorText.end(), '\n'));
}

using AnalyzeDataset = Scenario;

TEST_F(AnalyzeDataset, ShowsTheRowsRulerRecordViewAndStatusOfARealCopy) {
    writeFile("host/PAYROLL.MASTER", payrollRecords() + "trailing bytes that no analysis reads");
    nameDataSet("PAYROLL.MASTER");
    analyze();
    EXPECT_EQ(mainText(1003), PayrollByteRow);
    EXPECT_EQ(std::string(DisplayText), PayrollByteRow);
    EXPECT_EQ(mainText(1002), PayrollLeftNibbleRow);
    EXPECT_EQ(mainText(1006), PayrollRightNibbleRow);
    EXPECT_EQ(mainText(1005), PayrollFieldNameRow);
    EXPECT_EQ(mainText(1004), PayrollFieldTypeRow);
    EXPECT_EQ(AnalysisRuler.size(), 84u);
    EXPECT_EQ(mainText(1001), AnalysisRuler);
    EXPECT_EQ(mainText(1000), PayrollRecordView);
    EXPECT_EQ(mainText(1032), "reading data");
    EXPECT_EQ(mainText(1007), "");

    analyze();
    EXPECT_EQ(mainText(1000), PayrollRecordView);
    EXPECT_EQ(lineCount(mainText(1000)), 6u);
}

// The record-view editor keeps its lines by line ends only, so the control
// bytes that the display table passes through stay inside their line.
TEST_F(AnalyzeDataset, ControlBytesOfARecordNeverBreakTheSixLines) {
    const std::string controlBytes = bytesFromHex("010203 0B0C0D");
    std::string record = controlBytes + repeated(0x40, 42);
    writeFile("host/CONTROL.BYTES", record + record);
    nameDataSet("CONTROL.BYTES");
    analyze();
    std::string shown = mainText(1000);
    EXPECT_EQ(lineCount(shown), 6u);
    std::string firstLine = shown.substr(0, shown.find('\n'));
    EXPECT_EQ(firstLine, controlBytes + std::string(42, ' '));
    std::string secondLine = shown.substr(firstLine.size() + 1, 48);
    EXPECT_EQ(secondLine, "000000" + std::string(42, '4'));
}

struct UnopenableCase {
    const char* name;
    std::string dataSetName;
};

// A copy that cannot be opened, or a name that would reach outside host/
// (where a readable copy waits, so that opening it would show), fails the
// analysis with the path in the status, and the window shows what the failed
// analysis left: blank rows, the earlier Byte row and six empty lines.
TEST_F(AnalyzeDataset, ShowsTheFailureOfACopyThatCannotBeOpened) {
    writeFile("escape", payrollRecords());
    std::filesystem::create_directory("host/sub");
    writeFile("host/sub/PAYROLL", payrollRecords());
    writeFile("host/PAYROLL.MASTER", payrollRecords());
    nameDataSet("PAYROLL.MASTER");
    analyze();
    ASSERT_EQ(mainText(1003), PayrollByteRow);

    const UnopenableCase cases[] = {
        {"missing", "NOSUCH.DATA"},    {"empty name", ""}, {"parent folder", "../escape"},
        {"sub folder", "sub/PAYROLL"}, {"dot dot", ".."},  {"dot", "."},
    };
    for (const UnopenableCase& unopenable : cases) {
        nameDataSet(unopenable.dataSetName);
        analyze();
        EXPECT_EQ(mainText(1032), "Open failed on host/" + unopenable.dataSetName) << unopenable.name;
        EXPECT_EQ(mainText(1002), Blanks48) << unopenable.name;
        EXPECT_EQ(mainText(1006), Blanks48) << unopenable.name;
        EXPECT_EQ(mainText(1005), Blanks48) << unopenable.name;
        EXPECT_EQ(mainText(1004), Blanks48) << unopenable.name;
        EXPECT_EQ(mainText(1003), PayrollByteRow) << unopenable.name;
        EXPECT_EQ(mainText(1001), AnalysisRuler) << unopenable.name;
        EXPECT_EQ(mainText(1000), SixEmptyLines) << unopenable.name;
    }
}

TEST_F(AnalyzeDataset, WithoutAHostFolderReportsTheOpenFailure) {
    std::filesystem::remove("host");
    nameDataSet("PAYROLL.MASTER");
    analyze();
    // The status field holds 32 characters, the rest of a long text is cut.
    EXPECT_EQ(std::string(StatusMessage), "Open failed on host/PAYROLL.MASTER");
    EXPECT_EQ(mainText(1032), "Open failed on host/PAYROLL.MAST");
    EXPECT_EQ(mainText(1003), "");
    EXPECT_EQ(mainText(1002), Blanks48);
    EXPECT_EQ(mainText(1000), SixEmptyLines);
    EXPECT_FALSE(desktop.quitPosted());
}

}  // namespace
}  // namespace kavorin_test
