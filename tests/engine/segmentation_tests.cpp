// Cutting the record into fields by byte class, the date fields, the letter
// and tag rows and the field names; and a property test over random records.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/analysis.h"
#include "engine/records.h"
#include "engine/segmentation.h"
#include "tests/engine/engine_test_support.h"

namespace {

// Segments a byte-class row as an analysis of its length would, in a work
// area as fresh as at program start.
void segmentClasses(const std::string& classes) {
    // Only the work area is cleared. FieldLayout keeps what an earlier call left in it, which the
    // test on fewer fields relies on.
    std::memset(&AnalysisWorkArea, 0, sizeof AnalysisWorkArea);
    AnalysisParameters = {static_cast<int>(classes.size()), 2};
    prepareAnalysis();
    // The row is put in place after the preparation and before the cutting, so no data set has to
    // be read. The copy brings no end mark; the length comes from the parameters set above.
    std::memcpy(AnalysisWorkArea.byteClassRow, classes.data(), classes.size());
    segmentFields();
    nameFields();
}

// One letter per field kind: C character, Z zoned date, P packed date; then
// the field's length.
std::string describeFields() {
    // Each field adds its kind, its length and a blank, so a zoned date of eight positions and a
    // text of four give "Z8 C4 ". The stored length is one less than the real one, hence the added
    // 1.
    std::string text;
    for (int index = 0; index < FieldLayout.fieldCount; ++index) {
        const FieldDefinition& field = FieldLayout.fields[index];
        char kind = field.dataClass == DataClass::ZonedDate    ? 'Z'
                    : field.dataClass == DataClass::PackedDate ? 'P'
                                                               : 'C';
        text += kind + std::to_string(field.lengthMinusOne + 1) + " ";
    }
    return text;
}

}  // namespace

using Segmentation = EngineTest;

TEST_F(Segmentation, FieldsDatesLettersAndTagsOfClassRows) {
    struct Case {
        const char* label;
        // One class letter stands for one record position. The expected letters have the same
        // length, while the expected tags can run past it: a tag brings a blank after its three
        // characters, so "AAAAZ/" has six positions but a tag row of eight. In "bbSbS " the second
        // tag starts at position 3 and replaces the blank of the first, giving "DT2DT2 ".
        std::string classes;
        std::string fields;
        std::string letters;
        std::string tags;
    } cases[] = {
        {"letters and blanks are one text", "AA AAA  A   ", "C12 ", "AAAAAAAAAAAA", "            "},
        {"zoned date then text", "ZZ/ZZ/ZZAAAA", "Z8 C4 ", "AAAAAAAABBBB", "DT1         "},
        {"packed date of three bytes", "bbSAA", "P3 C2 ", "AAABB", "DT2  "},
        {"two packed dates in a row", "bbSbS ", "P3 P2 C1 ", "AAABBC", "DT2DT2 "},
        {"lone sign and packed digits without one", "SAbbb", "C1 C1 C3 ", "ABCCC", "     "},
        {"packed digit next to zoned digit", "bZ", "C1 C1 ", "AB", "  "},
        {"minus signs cut a date", "ZZ-ZZ-ZZ", "C2 C1 C2 C1 C2 ", "AABCCDEE", "        "},
        {"blanks alone and minus runs", "   ---", "C3 C3 ", "AAABBB", "      "},
        {"zoned digits without slashes", "ZZZZ", "C4 ", "AAAA", "    "},
        {"slashes in any counts", "Z//ZZZ/Z", "Z8 ", "AAAAAAAA", "DT1     "},
        {"a date ends after a letter field", "bbAbS", "C2 C1 P2 ", "AABCC", "   DT2 "},
        {"tag past the record's end", "AAAAZ/", "C4 Z2 ", "AAAABB", "    DT1 "},
    };
    for (const Case& item : cases) {
        segmentClasses(item.classes);
        EXPECT_EQ(describeFields(), item.fields) << item.label;
        // The letter row is compared over the record's length only, whereas the tag row is read up
        // to its end mark, so that a tag reaching past the record is seen in full.
        EXPECT_EQ(std::string(AnalysisWorkArea.fieldNameRow, item.classes.size()), item.letters)
            << item.label;
        EXPECT_EQ(std::string(AnalysisWorkArea.fieldTypeRow), item.tags) << item.label;
    }
}

TEST_F(Segmentation, FieldsPastTheTwentySixthShowLowerCaseThenStars) {
    std::string classes;
    // Neighbouring positions of different class make a field each, so 60 positions give 60 fields.
    // Fields 0 to 25 take the capitals, 26 to 51 the small letters and the last eight a star.
    for (int position = 0; position < 60; ++position) classes += position % 2 ? 'A' : 'Z';
    segmentClasses(classes);
    ASSERT_EQ(FieldLayout.fieldCount, 60);
    EXPECT_EQ(std::string(AnalysisWorkArea.fieldNameRow, 60),
              "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz********");
    // The letters run out but the names do not: a field shown as a star still has its own number
    // in its name and in the position map.
    EXPECT_STREQ(FieldLayout.fields[59].name, "FLD59");
    EXPECT_EQ(AnalysisWorkArea.fieldOfPosition[59], 59);
}

TEST_F(Segmentation, AFewerFieldAnalysisLeavesLaterEntriesUnread) {
    // Each pair of packed digit and sign is a field of its own, so three entries are filled before
    // the second call needs just one. Code that walks the entries must stop at fieldCount, because
    // the later ones still look valid.
    segmentClasses("bSbSbS");
    ASSERT_EQ(FieldLayout.fieldCount, 3);
    segmentClasses("AAAAAA");
    EXPECT_EQ(FieldLayout.fieldCount, 1);
    EXPECT_STREQ(FieldLayout.fields[0].name, "FLD0");
    EXPECT_STREQ(FieldLayout.fields[2].name, "FLD2") << "entries past the count keep the earlier fields";
}

// Random records, each of random length, made of the bytes that matter to the
// classes (digits, blanks, signs, slashes, minus, letters, packed bytes) and of
// any byte at all.
TEST_F(Segmentation, RandomRecordsAlwaysGiveACoveringConsistentRepeatableLayout) {
    // The seed is fixed and the generator's sequence is set by the C++ standard. The values are
    // reduced with % and not with a library distribution, whose results may differ between
    // libraries, so a failing round can be repeated.
    std::mt19937 random(20000101);
    const std::vector<int> interesting = {0xF0, 0xF1, 0xF9, 0x40, 0x60, 0x61, 0xC1, 0xD9, 0xE2, 0x12,
                                          0x99, 0x1C, 0x2D, 0x3F, 0x00, 0x81, 0xA9, 0x4A, 0xFF};
    for (int round = 0; round < 300; ++round) {
        // Lengths run from 1 to 100 and counts from 1 to 3, so the shortest possible record is
        // covered too.
        int length = 1 + static_cast<int>(random() % 100);
        int count = 1 + static_cast<int>(random() % 3);
        std::string copy;
        for (int index = 0; index < length * count; ++index) {
            // About one byte in four is drawn from all 256 values. The rest come from the list,
            // since purely random bytes would seldom line up into dates.
            bool anyByte = random() % 4 == 0;
            copy += static_cast<char>(anyByte ? random() & 0xFF : interesting[random() % interesting.size()]);
        }
        writeFile("host/RANDOM", copy);
        setDataSetName("RANDOM");
        AnalysisParameters = {length, count};
        analyzeDataSet();
        // The layout below is worth checking only if this analysis got through; after a failed one
        // it could still be that of an earlier round.
        ASSERT_EQ(StatusMessage, "reading data");

        // This is the start position of the field being checked. Fields of lengths 3 and 2 start
        // at 0 and 3 and leave it at 5, which must equal the record length, so gaps and overlaps
        // both show.
        int covered = 0;
        for (int index = 0; index < FieldLayout.fieldCount; ++index) {
            const FieldDefinition& field = FieldLayout.fields[index];
            SCOPED_TRACE("round " + std::to_string(round) + ", field " + std::to_string(index));
            // A negative value would mean a field without positions, and the walk would then not
            // move forward.
            ASSERT_GE(field.lengthMinusOne, 0);
            for (int position = covered; position <= covered + field.lengthMinusOne; ++position)
                ASSERT_EQ(AnalysisWorkArea.fieldOfPosition[position], index);
            EXPECT_EQ(field.name, "FLD" + std::to_string(index));
            // The data class and the date format are stored separately but must tell the same
            // story; a zoned date with a packed format, for example, fails here.
            bool agree =
                (field.dataClass == DataClass::ZonedDate && field.dateFormat == DateFormat::ZonedMmDdYy) ||
                (field.dataClass == DataClass::PackedDate && field.dateFormat == DateFormat::PackedYyDdd) ||
                (field.dataClass == DataClass::Character && field.dateFormat == DateFormat::NoDate);
            EXPECT_TRUE(agree);
            if (field.dateFormat != DateFormat::NoDate) {
                // Only the first two characters are compared because the third differs by kind:
                // DT1 for zoned and DT2 for packed dates.
                EXPECT_EQ(std::string(AnalysisWorkArea.fieldTypeRow + covered, 2), "DT");
            }
            covered += field.lengthMinusOne + 1;
        }
        ASSERT_EQ(covered, length) << "round " << round;

        // The second analysis starts from the leftovers of the first. Comparing the whole storage,
        // with the entries past the field count, shows that it neither depends on them nor changes
        // them.
        FieldLayoutRecord firstLayout = FieldLayout;
        AnalysisWorkAreaRecord firstArea = AnalysisWorkArea;
        analyzeDataSet();
        EXPECT_EQ(std::memcmp(&FieldLayout, &firstLayout, sizeof FieldLayout), 0) << "round " << round;
        EXPECT_EQ(std::memcmp(&AnalysisWorkArea, &firstArea, sizeof AnalysisWorkArea), 0)
            << "round " << round;
    }
}
