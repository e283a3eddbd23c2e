// The C and PL/I conversion programs.
//
// Each writes into sysoutFile a host program that reads the data set record
// by record into one layout, carries every field over into the other layout,
// each date field through a host date routine (KVCDAT in C, KVPDAT in PL/I),
// and writes the output record. Both layouts are declared in front of the
// body; with the generate option None only the layouts are written. While the
// C writer writes its body it also gives every field without a date format
// the data class Character.
#pragma once

void writeCProgram();
void writePliProgram();
