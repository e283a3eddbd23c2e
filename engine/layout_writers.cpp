// Record-layout writers (see layout_writers.h).
//
// The start column counts from 1 and adds up the bytes of the fields before
// in the same variant, so in variant 2 the fields behind a date move right.
#include "engine/layout_writers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/records.h"
#include "engine/sysout.h"

// Turns the shared field list into record declarations for four kinds of output. The writers walk
// the fields in the same way: describe the date format, work out the length for the variant, write
// one line, then move the start column on. Descriptions and pictures travel through the globals
// below, so describeDateFormat has to run for a field before its line is written. The suffixes for
// the conversion programs are chosen separately, from the generate option and not from a variant.
char dateDescription[32];
char pliPicture[32];
char inputSuffix;
char outputSuffix;

namespace {

// The values index the word lists in typeWord, so a new writer needs an entry at the same place in
// all three lists.
enum Writer { DsectWriter, DocumentationWriter, PliWriter, CWriter };

bool isExpanded(int variant) { return variant == 2; }

char layoutSuffix(int variant) { return isExpanded(variant) ? 'C' : ' '; }

const FieldDefinition& fieldAt(int index) { return FieldLayout.fields[index]; }

int fieldBytes(const FieldDefinition& field, int variant) {
    // The layout stores the length less one. A zoned date with 7 stored has 8 bytes, or 10 in
    // variant 2; a packed date with 2 stored has 3 bytes, or 4 in variant 2.
    int bytes = field.lengthMinusOne + 1;
    if (!isExpanded(variant)) return bytes;
    if (field.dataClass == DataClass::ZonedDate) return bytes + 2;
    if (field.dataClass == DataClass::PackedDate) return bytes + 1;
    return bytes;
}

// A packed field of n bytes holds 2n - 1 decimal digits.
int fieldDigits(const FieldDefinition& field, int variant) {
    int bytes = fieldBytes(field, variant);
    // A packed date of 3 bytes gives 5 digits, and its 4 bytes in variant 2 give 7. Other fields
    // count one digit or character per byte.
    return field.dataClass == DataClass::PackedDate ? 2 * bytes - 1 : bytes;
}

const char* typeWord(DataClass dataClass, Writer writer) {
    static const char* const zoned[] = {"CL", "character", "PIC", "char"};
    static const char* const packed[] = {"PL", "decimal", "DEC FIXED", "decimal"};
    static const char* const other[] = {"XL", "character", "CHARACTER", "char"};
    if (dataClass == DataClass::ZonedDate) return zoned[writer];
    if (dataClass == DataClass::PackedDate) return packed[writer];
    // Any class other than the two date classes ends here, including a zero class that was never
    // set.
    return other[writer];
}

void writeComplianceComment(int variant) {
    if (isExpanded(variant))
        writeSysout("       /* The following Structure is Y2K compliant. */\n");
    else
        writeSysout("       /* The following Structure is not Y2K compliant. */\n");
}

}  // namespace

// The loops index FieldLayout.fields up to this value, so the clamp keeps them inside the table: a
// count of 120 gives 100 and a negative count gives 0, which writes no field lines.
int fieldsInUse() { return std::clamp(FieldLayout.fieldCount, 0, MaximumFields); }

void describeDateFormat(int fieldIndex, int variant) {
    // The limit of 32 is the size of both target buffers and must change together with them.
    auto set = [](char* text, const char* value) { std::snprintf(text, 32, "%s", value); };
    switch (fieldAt(fieldIndex).dateFormat) {
        case DateFormat::ZonedMmDdYy:
            set(dateDescription, "Zoned MM DD YY");
            set(pliPicture, "MM/DD/YY");
            if (isExpanded(variant)) {
                set(dateDescription, "Expanded to MM DD YYYY");
                set(pliPicture, "MM/DD/YYYY");
            }
            break;
        // pliPicture is left alone here because a packed date is declared by its digit count and
        // needs no picture.
        case DateFormat::PackedYyDdd:
            set(dateDescription, "Packed YY DDD S");
            if (isExpanded(variant)) set(dateDescription, "Expanded to YYYY DDD S");
            break;
        default:
            set(dateDescription, "Non-Date Field ");
            break;
    }
}

void writeDsect(int variant) {
    writeSysout("         EJECT  \n");
    if (isExpanded(variant))
        writeSysout("*        The following DSECT is Y2K compliant. \n");
    else
        writeSysout("*        The following DSECT is not Y2K compliant. \n");
    char label[9];
    // Seven characters of the project, the suffix and the NUL fill the 9 bytes exactly. Cutting at
    // seven keeps the suffix inside the 8-column label: "PAYROLL1" becomes "PAYROLLC" in variant
    // 2.
    std::snprintf(label, sizeof label, "%-.7s%c", LogonInfo.project, layoutSuffix(variant));
    writeSysout("%-8.8s  DSECT\n", label);
    writeSysout("*              field number, offset, length in bytes  \n");
    int startColumn = 1;
    // Field numbers are written from 1 while nameFields counts from 0, so FLD0 is listed as field
    // number 1.
    for (int index = 0; index < fieldsInUse(); ++index) {
        const FieldDefinition& field = fieldAt(index);
        describeDateFormat(index, variant);
        int bytes = fieldBytes(field, variant);
        writeSysout("%-8.8s   DS   %s%-3d             %3d %3d %3d  %-25.25s\n", field.name,
                    typeWord(field.dataClass, DsectWriter), bytes, index + 1, startColumn, bytes,
                    dateDescription);
        // Added after the line is written, so each line shows its own start. A 10-byte field, an
        // 8-byte zoned date and a third field start at 1, 11 and 19, in variant 2 at 1, 11 and 21.
        startColumn += bytes;
    }
    writeSysout("          END      \n\n");
}

void writeDocFieldTable(int variant) {
    writeSysout("     \n");
    if (isExpanded(variant))
        writeSysout("       The following format is Y2K compliant. ");
    else
        writeSysout("       The following format is not Y2K compliant. ");
    // The sentence written before has no newline, so this text completes the same line.
    writeSysout(" It is named: %.*s%c \n\n", TextOf24, LogonInfo.project, layoutSuffix(variant));
    writeSysout("    Field  Start  Field           Data    Data  True  Field  \n");
    writeSysout("      Num    Col  Name           Class     Len   Len  Description  \n\n");
    int startColumn = 1;
    for (int index = 0; index < fieldsInUse(); ++index) {
        const FieldDefinition& field = fieldAt(index);
        describeDateFormat(index, variant);
        int bytes = fieldBytes(field, variant);
        // Data Len is the digit count and True Len the byte count. They differ only for packed
        // dates: one of 3 bytes shows 5 and 3.
        writeSysout("     %3d    %3d   %-10.10s %10.10s   %3d   %3d   %-25s \n", index + 1, startColumn,
                    field.name, typeWord(field.dataClass, DocumentationWriter), fieldDigits(field, variant),
                    bytes, dateDescription);
        startColumn += bytes;
    }
    writeSysout("      \n\n");
}

void writePliDeclare(int variant) {
    writeSysout("     \n");
    writeComplianceComment(variant);
    writeSysout(" DECLARE 1 %.*s%c,\n", TextOf24, LogonInfo.project, layoutSuffix(variant));
    writeSysout("            /*    field number, offset, length in bytes */ \n");
    int startColumn = 1;
    for (int index = 0; index < fieldsInUse(); ++index) {
        const FieldDefinition& field = fieldAt(index);
        // PL/I separates the members of a structure by commas and ends the DECLARE with a
        // semicolon, so the last field needs the other character.
        char terminator = index + 1 == fieldsInUse() ? ';' : ',';
        describeDateFormat(index, variant);
        int bytes = fieldBytes(field, variant);
        // The branch goes by data class, but pliPicture was set by date format. endField assigns
        // the two together, which is why the picture belongs to this very field. Other fields take
        // a count in brackets, such as DEC FIXED(5) for a packed date of 3 bytes.
        if (field.dataClass == DataClass::ZonedDate)
            writeSysout("    2 %-8s %s%c%s%c%c /* %3d %3d %3d  %-25s */\n", field.name, "PIC", '\'',
                        pliPicture, '\'', terminator, index + 1, startColumn, bytes, dateDescription);
        else
            writeSysout("    2 %-8s %s%c%d%c%c /* %3d %3d %3d  %-25s */\n", field.name,
                        typeWord(field.dataClass, PliWriter), '(', fieldDigits(field, variant), ')',
                        terminator, index + 1, startColumn, bytes, dateDescription);
        startColumn += bytes;
    }
}

void writeCStruct(int variant) {
    writeSysout("     \n");
    writeComplianceComment(variant);
    writeSysout("  struct %.*s%c { \n", TextOf24, LogonInfo.project, layoutSuffix(variant));
    writeSysout("            /*    field number, offset, length in bytes */ \n");
    int startColumn = 1;
    for (int index = 0; index < fieldsInUse(); ++index) {
        const FieldDefinition& field = fieldAt(index);
        describeDateFormat(index, variant);
        int bytes = fieldBytes(field, variant);
        writeSysout("      %-8s %8.8s%c%2d%c%c  /* %3d %3d %3d  %-25s */\n",
                    typeWord(field.dataClass, CWriter), field.name, '[', fieldDigits(field, variant), ']',
                    ';', index + 1, startColumn, bytes, dateDescription);
        startColumn += bytes;
    }
    // The pointer declared here has the same name as the structure. C allows this because
    // structure tags have a name space of their own.
    writeSysout("      }   *%.*s%c; \n\n", TextOf24, LogonInfo.project, layoutSuffix(variant));
}

// 'C' and blank must agree with layoutSuffix, or the conversion program would name a structure
// that was not declared. Opening a wrapper reads the expanded record and writes the short one,
// closing does the reverse, and the pivot options use the short record on both sides.
void setStructureSuffixes() {
    switch (GenerationOptions.generateOption) {
        case GenerateOption::WrapOpen:
            inputSuffix = 'C';
            outputSuffix = ' ';
            break;
        case GenerateOption::WrapClose:
            inputSuffix = ' ';
            outputSuffix = 'C';
            break;
        case GenerateOption::PivotOpen:
        case GenerateOption::PivotClose:
            inputSuffix = ' ';
            outputSuffix = ' ';
            break;
        default:
            break;
    }
}
