// The record-layout writers: FieldLayout as an assembler DSECT, a field table
// of the documentation report, a PL/I structure and a C structure.
//
// Each call writes one layout into sysoutFile in one of two variants:
// variant 1 is the record as analysed (its structure named by the project and
// a blank), variant 2 the record with every zoned date 2 bytes and every
// packed date 1 byte longer for a four-digit year (named by the project and
// "C"); any variant other than 2 counts as variant 1. describeDateFormat sets
// the description (and for zoned dates the PL/I picture) of a field, and
// setStructureSuffixes picks the structures a conversion program reads and
// writes.
#pragma once

extern char dateDescription[32];
// The picture of the zoned date described last, by any writer in any run.
extern char pliPicture[32];
// The last character of the structure names the conversion program reads
// and writes; they keep their values for an option without a conversion.
extern char inputSuffix;
extern char outputSuffix;

void writeDsect(int variant);
void writeDocFieldTable(int variant);
void writePliDeclare(int variant);
void writeCStruct(int variant);
void describeDateFormat(int fieldIndex, int variant);
void setStructureSuffixes();

// The number of FieldLayout entries the writers walk, held within the table.
int fieldsInUse();
