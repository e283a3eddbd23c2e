// The record view and the column ruler of the main window.
//
// Each of the first three sampled records becomes three lines of RecordView:
// its bytes translated from EBCDIC into displayable code page 437
// characters, then the hexadecimal digit of each byte's high nibble, then
// that of its low nibble, so each column shows one byte as a character and,
// read downwards, its two hex digits. setRulerText puts the 65-column ruler
// into DisplayText.
#pragma once

#include <array>

// The display byte of each EBCDIC code.
extern const std::array<unsigned char, 256> EbcdicDisplayTable;

// first is the view line of the record's text, 3 times its index; the
// records from the fourth on (first greater than 6) are not entered.
void buildRecordView(int first);
void ebcdicToDisplay(char* line, int length);
void highNibblesToHex(char* line, int length);
void lowNibblesToHex(char* line, int length);
void setRulerText();
