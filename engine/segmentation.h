// Cutting the sampled record into fields, and naming them.
//
// A field is a run of positions of one byte class, where a few pairs of
// neighbouring classes do not cut: packed digits before a packed sign (a
// packed YYDDD date), zoned digits beside slashes (a zoned MM/DD/YY date), and
// letters beside blanks (text). segmentFields fills FieldLayout's entries, the
// position-to-field map, the field-letter row and the date tags; nameFields
// names every field "FLD%d" by its index and sets fieldCount.
#pragma once

void segmentFields();
void nameFields();

// The letter shown under the positions of field fieldIndex: 'A' to 'Z' for
// the first 26 fields, 'a' to 'z' for the next 26 and '*' for any later one.
char fieldLetter(int fieldIndex);
