// Field segmentation and naming (see segmentation.h).
#include "engine/segmentation.h"

#include <cstdio>
#include <cstring>

#include "engine/records.h"

namespace {

// Stands for the class after the last position, which equals no class.
constexpr char NoClass = '\0';

// The field being built while segmentFields moves along the record. At most one of the two date
// flags is set, because each pair that sets one clears the other.
struct OpenField {
    int start = 0;
    int index = 0;
    bool zoned = false;
    bool packed = false;
};

char classAt(int position) {
    return position < analyzedRecordLength() ? AnalysisWorkArea.byteClassRow[position] : NoClass;
}

// Whether the field goes on from a position of class current to one of class
// next; the pairs that mark a date set its flag.
bool fieldContinues(char current, char next, OpenField& field) {
    // A repeated class leaves the flags alone, so a date mark found earlier in the field survives.
    if (current == next) return true;
    // Works in this order only: digits followed by a sign stay together, while a sign followed by
    // digits starts a new field.
    if (current == PackedDigits && next == PackedSign) {
        field.packed = true;
        field.zoned = false;
        return true;
    }
    // Both orders are accepted, so the classes ZZ/ZZ/ZZ form one zoned date of 8 positions.
    if ((current == ZonedDigit && next == SlashSeen) || (current == SlashSeen && next == ZonedDigit)) {
        field.zoned = true;
        field.packed = false;
        return true;
    }
    if ((current == BlankOrUnclassed && next == Letter) || (current == Letter && next == BlankOrUnclassed)) {
        field.zoned = false;
        field.packed = false;
        return true;
    }
    return false;
}

// The tag is written whole; near the record's end it runs past recordLength.
void writeDateTag(int start, const char* tag) { std::memcpy(AnalysisWorkArea.fieldTypeRow + start, tag, 4); }

void endField(int lastPosition, OpenField& field) {
    FieldDefinition& definition = FieldLayout.fields[field.index];
    // A field from position 10 to 17 stores 7 for its 8 bytes.
    definition.lengthMinusOne = lastPosition - field.start;
    if (field.zoned) {
        definition.dataClass = DataClass::ZonedDate;
        definition.dateFormat = DateFormat::ZonedMmDdYy;
        writeDateTag(field.start, "DT1 ");
    } else if (field.packed) {
        definition.dataClass = DataClass::PackedDate;
        definition.dateFormat = DateFormat::PackedYyDdd;
        writeDateTag(field.start, "DT2 ");
    } else {
        definition.dataClass = DataClass::Character;
        definition.dateFormat = DateFormat::NoDate;
    }
    // The next field starts right behind this one with both flags cleared, so fields neither
    // overlap nor leave gaps.
    field = OpenField{lastPosition + 1, field.index + 1, false, false};
}

bool isLastPositionOfField(int position) {
    // The end of the record is tested first, because fieldOfPosition beyond it is not filled by
    // this analysis.
    return position + 1 == analyzedRecordLength() ||
           AnalysisWorkArea.fieldOfPosition[position + 1] != AnalysisWorkArea.fieldOfPosition[position];
}

}  // namespace

// Index 0 gives 'A', 25 'Z', 26 'a' and 51 'z'; from 52 on the fields share '*', so the letter
// alone does not identify a field.
char fieldLetter(int fieldIndex) {
    if (fieldIndex < 26) return static_cast<char>('A' + fieldIndex);
    if (fieldIndex < 52) return static_cast<char>('a' + fieldIndex - 26);
    return '*';
}

void segmentFields() {
    OpenField field;
    for (int position = 0; position < analyzedRecordLength(); ++position) {
        AnalysisWorkArea.fieldOfPosition[position] = field.index;
        AnalysisWorkArea.fieldNameRow[position] = fieldLetter(field.index);
        // At the last position classAt returns NoClass, which matches no class, so the final field
        // is closed without extra code after the loop.
        if (!fieldContinues(classAt(position), classAt(position + 1), field)) endField(position, field);
    }
}

// Relies on fieldOfPosition, so segmentFields must run first. The last field sets the count: a
// final index of 4 gives FLD4 and 5 fields, and an empty record gives 0.
void nameFields() {
    int fieldCount = 0;
    for (int position = 0; position < analyzedRecordLength(); ++position) {
        if (!isLastPositionOfField(position)) continue;
        int index = AnalysisWorkArea.fieldOfPosition[position];
        std::snprintf(FieldLayout.fields[index].name, sizeof FieldLayout.fields[index].name, "FLD%d", index);
        fieldCount = index + 1;
    }
    FieldLayout.fieldCount = fieldCount;
}
