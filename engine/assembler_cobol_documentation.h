// The assembler, COBOL and documentation writers.
//
// writeAssemblerProgram puts a CSECT skeleton around the unexpanded and the
// date-expanded DSECT of the record; writeCobolStub writes two remark lines
// and no layout; writeDocumentation writes a short report with the field
// tables of both layouts, the same for every generate option.
#pragma once

void writeAssemblerProgram();
void writeCobolStub();
void writeDocumentation();
