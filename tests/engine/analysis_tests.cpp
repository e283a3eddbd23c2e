// The analysis driver: sampling a data-set copy from host/, its status texts,
// its failures and what it leaves in the shared records.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "engine/analysis.h"
#include "engine/classification.h"
#include "engine/records.h"
#include "tests/engine/engine_test_support.h"

namespace {

// Appends one byte at a time, so a zero byte among the values stays in the string, and values
// above 0x7F keep their bit pattern through the cast.
std::string packed(std::initializer_list<int> bytes) {
    std::string result;
    for (int byte : bytes) result += static_cast<char>(byte);
    return result;
}

// 48 bytes laid out as 10 (name), 8 (date), 3 (packed), 7 (digits) and 20 (blanks). The tests'
// record length of 48 and their expected rows depend on these widths. The packed bytes 99 36 5C
// read as 99365 with sign C: day 365 of year 99, the same day as 12/31/99.
std::string smithRecord() {
    return ebcdic("SMITH     12/31/99") + packed({0x99, 0x36, 0x5C}) +
           ebcdic("0001234" + std::string(20, ' '));
}

// The same widths as smithRecord, so the columns of the two records line up. Its packed date 98 01
// 5C is day 015 of year 98, again the same day as the zoned one.
std::string jonesRecord() {
    return ebcdic("JONES     01/15/98") + packed({0x98, 0x01, 0x5C}) +
           ebcdic("0000500" + std::string(20, ' '));
}

// Turns a row into a string up to its terminating zero, so that EXPECT_EQ compares the characters
// and not the addresses. A row that starts with a zero reads as "".
std::string row(const char* text) { return std::string(text); }

// The length is held as the layout holds it, less one: 9 stands for a field of ten bytes.
struct ExpectedField {
    int lengthMinusOne;
    DataClass dataClass;
    DateFormat dateFormat;
};

// Checks the layout in order; the names are not passed in but must be FLD0, FLD1 and so on by
// position. The count is asserted first, so the loop compares no more fields than the layout has.
// A failed ASSERT leaves just this helper; the calling test goes on.
void expectFields(std::initializer_list<ExpectedField> expected) {
    ASSERT_EQ(FieldLayout.fieldCount, static_cast<int>(expected.size()));
    int index = 0;
    for (const ExpectedField& field : expected) {
        const FieldDefinition& actual = FieldLayout.fields[index];
        EXPECT_EQ(actual.name, "FLD" + std::to_string(index)) << "field " << index;
        EXPECT_EQ(actual.lengthMinusOne, field.lengthMinusOne) << "field " << index;
        EXPECT_EQ(actual.dataClass, field.dataClass) << "field " << index;
        EXPECT_EQ(actual.dateFormat, field.dateFormat) << "field " << index;
        ++index;
    }
}

}  // namespace

using Analysis = EngineTest;

TEST_F(Analysis, SmithAndJonesGiveTheRowsViewAndFieldsOfTheWorkedExample) {
    setLogon("user01", "payroll");
    // The fixed seed gives the same bytes on every run. They follow the two records, and the rows
    // expected below describe those two alone.
    std::mt19937 random(1999);
    std::string trailing;
    for (int count = 0; count < 2'000'000; ++count) trailing += static_cast<char>(random() & 0xFF);
    analyzeCopy(smithRecord() + jonesRecord() + trailing);

    EXPECT_EQ(StatusMessage, "reading data");
    const AnalysisWorkAreaRecord& area = AnalysisWorkArea;
    EXPECT_EQ(row(area.byteClassRow), "AAAAA     ZZ/ZZ/ZZbbSZZZZZZZ                    ");
    EXPECT_EQ(row(area.leftNibbleRow), "assaa99999ff9ff9ff999fffffff99999999999999999999");
    EXPECT_EQ(row(area.rightNibbleRow), "99999999999999999999a999999999999999999999999999");
    EXPECT_EQ(row(area.fieldNameRow), "AAAAAAAAAABBBBBBBBCCCDDDDDDDEEEEEEEEEEEEEEEEEEEE");
    EXPECT_EQ(row(area.fieldTypeRow),
              std::string(10, ' ') + "DT1" + std::string(5, ' ') + "DT2" + std::string(27, ' '));

    // Each record takes three lines of the view: its characters, its high nibbles and its low
    // nibbles. S is 0xE2 in EBCDIC, so under the S of SMITH stand E and then 2.
    EXPECT_EQ(row(area.RecordView[0]), "SMITH     12/31/99r..0001234                    ");
    EXPECT_EQ(row(area.RecordView[1]), "EDCEC44444FF6FF6FF935FFFFFFF44444444444444444444");
    EXPECT_EQ(row(area.RecordView[2]), "24938000001213119996C000123400000000000000000000");
    EXPECT_EQ(row(area.RecordView[3]), "JONES     01/15/98q\x01.0000500                    ");
    EXPECT_EQ(row(area.RecordView[4]), "DDDCE44444FF6FF6FF905FFFFFFF44444444444444444444");
    EXPECT_EQ(row(area.RecordView[5]), "16552000000111519881C000050000000000000000000000");
    // Two records fill 2 x 3 = 6 lines; the last three stay empty.
    for (int line = 6; line < 9; ++line) EXPECT_EQ(row(area.RecordView[line]), "") << "line " << line;

    // The widths are 10 + 8 + 3 + 7 + 20 = 48, the whole record. They match the runs of A to E in
    // fieldNameRow, and DT1 and DT2 stand at the starts of the second and third fields, positions
    // 10 and 18.
    expectFields({{9, DataClass::Character, DateFormat::NoDate},
                  {7, DataClass::ZonedDate, DateFormat::ZonedMmDdYy},
                  {2, DataClass::PackedDate, DateFormat::PackedYyDdd},
                  {6, DataClass::Character, DateFormat::NoDate},
                  {19, DataClass::Character, DateFormat::NoDate}});
    EXPECT_STREQ(LogonInfo.userId, "USER01");
    EXPECT_STREQ(LogonInfo.project, "PAYROLL");
    EXPECT_STREQ(CurrentFileName, "TEST.DATA") << "the engine never writes the data-set name";
}

TEST_F(Analysis, UpperCasesOnlyTheLettersAToZOfTheLogon) {
    // The bytes 0x84 and 0x81 lie outside ASCII, and { is the character right after z, so a fold
    // that reaches one too far would change it.
    setLogon("ab-9\x84z\x81{", "mixed Case_1");
    analyzeCopy(smithRecord() + jonesRecord());
    EXPECT_STREQ(LogonInfo.userId, "AB-9\x84Z\x81{");
    EXPECT_STREQ(LogonInfo.project, "MIXED CASE_1");
}

TEST_F(Analysis, CopiesThatCannotBeOpenedReportTheirPath) {
    std::filesystem::create_directory("host/sub");
    // This file and the next one do exist, so the names that lead to them must be refused for
    // their form and not because nothing is there.
    writeFile("host/sub/file", smithRecord() + jonesRecord());
    writeFile("escape", smithRecord() + jonesRecord());
    struct Case {
        const char* name;
        const char* status;
    } cases[] = {
        {"NOPE", "Open failed on host/NOPE"},
        {"", "Open failed on host/"},
        {"sub", "Open failed on host/sub"},
        {"sub/file", "Open failed on host/sub/file"},
        {"../escape", "Open failed on host/../escape"},
        {".", "Open failed on host/."},
        {"..", "Open failed on host/.."},
        {"/etc/passwd", "Open failed on host//etc/passwd"},
        {"escape", "Open failed on host/escape"},
    };
    // The status is "host/" followed by the name as given, hence the double slash for the absolute
    // path. No file may remain open after a failure.
    for (const Case& item : cases) {
        setDataSetName(item.name);
        AnalysisParameters = {48, 2};
        analyzeDataSet();
        EXPECT_EQ(StatusMessage, item.status) << "name '" << item.name << "'";
        EXPECT_EQ(dataSetFile, nullptr) << "name '" << item.name << "'";
    }
}

// The copies come from a case-insensitive file system: a name in another case
// finds the copy, and the texts still show the name as typed.
TEST_F(Analysis, ANameInAnotherCaseFindsTheCopy) {
    writeFile("host/INVENTRY.PARTS", smithRecord() + jonesRecord());
    setDataSetName("inventry.parts");
    AnalysisParameters = {48, 2};
    analyzeDataSet();
    EXPECT_EQ(StatusMessage, "reading data");
    EXPECT_EQ(row(AnalysisWorkArea.fieldTypeRow),
              std::string(10, ' ') + "DT1" + std::string(5, ' ') + "DT2" + std::string(27, ' '));
    EXPECT_STREQ(CurrentFileName, "inventry.parts");

    // With the copy gone the same name fails, which shows that the earlier run had read this file.
    std::filesystem::remove("host/INVENTRY.PARTS");
    analyzeDataSet();
    EXPECT_EQ(StatusMessage, "Open failed on host/inventry.parts");
}

// Only the letters A to Z fold, in every locale: a Turkish locale's own
// folding takes no I to i, and the copies are found all the same.
TEST_F(Analysis, NamesWithAnIFindTheirCopyInATurkishLocale) {
    struct Case {
        const char* stored;
        const char* typed;
    } cases[] = {
        {"INVENTRY.PARTS", "inventry.parts"},
        {"inventry.parts", "INVENTRY.PARTS"},
        {"Invoice.Items", "iNVOICE.iTEMS"},
    };
    TurkishLocale turkish;
    if (!turkish.available()) GTEST_SKIP() << "no Turkish locale can be made here";
    for (const Case& item : cases) {
        // Each row needs an empty folder: the first two names differ only in case, so a copy left
        // from the first row could be found for the second.
        std::filesystem::remove_all("host");
        std::filesystem::create_directory("host");
        writeFile(std::string("host/") + item.stored, smithRecord() + jonesRecord());
        setDataSetName(item.typed);
        AnalysisParameters = {48, 2};
        analyzeDataSet();
        EXPECT_EQ(StatusMessage, "reading data") << item.typed;
        EXPECT_EQ(row(AnalysisWorkArea.fieldTypeRow),
                  std::string(10, ' ') + "DT1" + std::string(5, ' ') + "DT2" + std::string(27, ' '))
            << item.typed;
    }
}

TEST_F(Analysis, ANameFillingItsWholeFieldUsesItsFirst43Characters) {
    // Fills the field to its last byte and leaves no terminating zero, so the name's end has to
    // come from the field's size.
    std::memset(CurrentFileName, 'N', sizeof CurrentFileName);
    AnalysisParameters = {48, 2};
    analyzeDataSet();
    EXPECT_EQ(std::string(StatusMessage), "Open failed on host/" + std::string(43, 'N'));
}

TEST_F(Analysis, AMissingHostFolderFailsLikeAMissingFile) {
    // filesystem::remove deletes a directory only when it is empty, so no copy may be written
    // before this line.
    std::filesystem::remove("host");
    setDataSetName("A.B");
    AnalysisParameters = {48, 2};
    analyzeDataSet();
    EXPECT_EQ(StatusMessage, "Open failed on host/A.B");
}

TEST_F(Analysis, AFailedOpenLeavesThePreparedRowsAndTheEarlierByteRowAndLayout) {
    analyzeCopy(smithRecord() + jonesRecord());
    // Both are copies taken before the second run, because that run works on the same shared
    // records.
    FieldLayoutRecord earlierLayout = FieldLayout;
    std::string earlierByteRow = AnalysisWorkArea.byteClassRow;
    setLogon("late", "comer");
    setDataSetName("MISSING");
    // The parameters are not set again: the record length of 48 from the first run still applies,
    // as the 48 blanks expected below show.
    analyzeDataSet();

    EXPECT_EQ(StatusMessage, "Open failed on host/MISSING");
    std::string blanks(48, ' ');
    EXPECT_EQ(row(AnalysisWorkArea.leftNibbleRow), blanks);
    EXPECT_EQ(row(AnalysisWorkArea.rightNibbleRow), blanks);
    EXPECT_EQ(row(AnalysisWorkArea.fieldNameRow), blanks);
    EXPECT_EQ(row(AnalysisWorkArea.fieldTypeRow), blanks);
    for (int line = 0; line < 9; ++line) EXPECT_EQ(row(AnalysisWorkArea.RecordView[line]), "") << line;
    EXPECT_EQ(row(AnalysisWorkArea.byteClassRow), earlierByteRow);
    EXPECT_EQ(std::memcmp(&FieldLayout, &earlierLayout, sizeof FieldLayout), 0);
    // The logon is put in upper case even though the open fails.
    EXPECT_STREQ(LogonInfo.project, "COMER");
}

TEST_F(Analysis, ShortCopiesCountUnreadPositionsAsZeroBytes) {
    // A full copy of letters first, so that any leak of it would show.
    analyzeCopy(std::string(96, static_cast<char>(0xC1)), "FULL");
    struct Case {
        const char* label;
        std::string bytes;
        std::string record0High;
        std::string record1High;
    } cases[] = {
        {"empty", "", std::string(48, '0'), std::string(48, '0')},
        {"one byte", std::string(1, static_cast<char>(0xC1)), "C" + std::string(47, '0'),
         std::string(48, '0')},
        {"95 bytes", std::string(95, static_cast<char>(0xF5)), std::string(48, 'F'),
         std::string(47, 'F') + "0"},
    };
    // The two records cover 96 positions. With 95 bytes only the last one is unread, so the second
    // record's high nibbles are 47 times F and then 0.
    for (const Case& item : cases) {
        analyzeCopy(item.bytes, "SHORT");
        EXPECT_EQ(StatusMessage, "reading data") << item.label;
        EXPECT_EQ(row(AnalysisWorkArea.RecordView[1]), item.record0High) << item.label;
        EXPECT_EQ(row(AnalysisWorkArea.RecordView[4]), item.record1High) << item.label;
        int total = 0;
        // Adding one back to each length must give 48: the fields cover the record with no gap or
        // overlap.
        for (int index = 0; index < FieldLayout.fieldCount; ++index)
            total += FieldLayout.fields[index].lengthMinusOne + 1;
        EXPECT_EQ(total, 48) << item.label;
    }
    analyzeCopy("", "EMPTY");
    EXPECT_EQ(row(AnalysisWorkArea.byteClassRow), std::string(48, 'b')) << "zero bytes are packed digits";
}

TEST_F(Analysis, ThreeOrMoreSampledRecordsFillTheViewWithTheFirstThree) {
    // A, B and C are 0xC1 to 0xC3, all with high nibble C, while U is 0xE4. Only the fourth record
    // brings in another high nibble, so the left nibble row shows whether it was sampled.
    std::string copy = ebcdic(std::string(48, 'A')) + ebcdic(std::string(48, 'B')) +
                       ebcdic(std::string(48, 'C')) + ebcdic(std::string(48, 'U'));
    writeFile("host/FOUR", copy);
    setDataSetName("FOUR");
    AnalysisParameters = {48, 4};
    analyzeDataSet();
    EXPECT_EQ(row(AnalysisWorkArea.RecordView[0]), std::string(48, 'A'));
    EXPECT_EQ(row(AnalysisWorkArea.RecordView[3]), std::string(48, 'B'));
    EXPECT_EQ(row(AnalysisWorkArea.RecordView[6]), std::string(48, 'C'));
    EXPECT_EQ(row(AnalysisWorkArea.RecordView[8]), std::string(48, '3'));
    EXPECT_EQ(row(AnalysisWorkArea.leftNibbleRow), std::string(48, 'a'))
        << "the fourth record is sampled too";
}

TEST_F(Analysis, RecordLengthsOutsideTheTablesAreHeldWithinThem) {
    std::string copy;
    // Alternating two unlike bytes makes every position differ from its neighbours, and the test
    // expects a field for each. At the even length of 100 a position holds the same byte in each
    // record.
    for (int index = 0; index < 1000; ++index) copy += static_cast<char>(index % 2 ? 0xC1 : 0x0C);
    writeFile("host/WIDE", copy);
    setDataSetName("WIDE");
    // 101 is the first length past the limit of 100; a negative length is held at 0 and gives an
    // empty view line and no fields.
    for (int length : {101, 200, 5000, -7}) {
        AnalysisParameters = {length, 3};
        analyzeDataSet();
        int expected = length < 0 ? 0 : 100;
        EXPECT_EQ(StatusMessage, "reading data") << length;
        EXPECT_EQ(row(AnalysisWorkArea.RecordView[0]).size(), static_cast<size_t>(expected)) << length;
        EXPECT_EQ(FieldLayout.fieldCount, expected) << length;
    }
}

TEST_F(Analysis, ClassifyingNibblesSetsItsOwnStatus) {
    // A length of 0 leaves no positions to classify, and the status is still set. The step is
    // called directly because the tests of a whole analysis end with "reading data" instead.
    AnalysisParameters = {0, 2};
    classifyNibbles();
    EXPECT_EQ(StatusMessage, "p1enib");
}
