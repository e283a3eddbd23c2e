// C and PL/I conversion programs (see conversion_programs.h).
#include "engine/conversion_programs.h"

#include "engine/layout_writers.h"
#include "engine/records.h"
#include "engine/sysout.h"

namespace {

// Writes C and PL/I programs that read a record in the old layout, convert its date fields and
// write it in the new one. Each program is built in the same order: heading, both layouts,
// structure suffixes, then the body, whose statements tell the two structures apart by inputSuffix
// and outputSuffix. With the generate option None only the layouts are written. The field moves
// are driven by FieldLayout, which the C path also changes.
const char* project() { return LogonInfo.project; }

int option() { return static_cast<int>(GenerationOptions.generateOption); }

bool writesConversion() { return GenerationOptions.generateOption != GenerateOption::None; }

bool isDate(const FieldDefinition& field) { return field.dateFormat != DateFormat::NoDate; }

void writeProgramHeaderComment() {
    writeSysout("  /* Engineer: %.*s,    Project: %.*s,    %s */ \n", TextOf24, LogonInfo.userId, TextOf24,
                project(), optionsText);
}

// Writes the move for one field, target first. For project PAY, field DUE and suffixes 1 for input
// and 2 for output, a date becomes a KVCDAT call on PAY2.DUE and PAY1.DUE, any other field the
// assignment PAY2.DUE = PAY1.DUE.
void writeCFieldMove(FieldDefinition& field) {
    if (isDate(field)) {
        writeSysout("     /* KVCDAT  parameters: langopt, abstraction, type */ \n");
        writeSysout("     KVCDAT(&(%.*s%c.%s), &(%.*s%c.%s), %d, %d, %d); /* date */ \n", TextOf24, project(),
                    outputSuffix, field.name, TextOf24, project(), inputSuffix, field.name, option(),
                    static_cast<int>(field.dateFormat), static_cast<int>(field.dataClass));
        return;
    }
    writeSysout("      %.*s%c.%s = %.*s%c.%s;  /* move non-date data */ \n", TextOf24, project(),
                outputSuffix, field.name, TextOf24, project(), inputSuffix, field.name);
    // This changes the shared layout, not just the output: the field stays Character for whatever
    // reads FieldLayout next. Date fields have returned above and keep their class, which the
    // KVCDAT and KVPDAT calls print.
    field.dataClass = DataClass::Character;
    writeSysout("          /* C/370 string assignment */   \n");
}

void writeCBody() {
    writeSysout("\n  FILE (sysut1, sysut2);  \n\n");
    writeSysout("  /*  additional declarations */  \n");
    writeSysout("  long j;  \n");
    writeSysout("  for (j = 0; j < 99999 ; j++) {  \n");
    writeSysout("     fread(%.*s%c, sizeof(*%.*s%c), 1, sysut1); \n", TextOf24, project(), inputSuffix,
                TextOf24, project(), inputSuffix);
    // Every field in use gets its own move here, since the C text has no bulk assignment like the
    // BY NAME one in PL/I.
    for (int index = 0; index < fieldsInUse(); ++index) writeCFieldMove(FieldLayout.fields[index]);
    writeSysout("     fwrite(%.*s%c, sizeof(*%.*s%c), 1, sysut2); \n\n", TextOf24, project(), outputSuffix,
                TextOf24, project(), outputSuffix);
    writeSysout("     } /* end field assignments */ \n");
    writeSysout("  fclose (sysut1, sysut2); \n");
    writeSysout("  } /* end %.*s main */ \n", TextOf24, project());
}

void writePliDateMove(const FieldDefinition& field) {
    writeSysout("     /* KVPDAT  parameters: langopt, abstraction, type */ \n");
    writeSysout("     %.*s%c.%s = KVPDAT( %.*s%c.%s, %d, %d, %d); /* date */ \n", TextOf24, project(),
                outputSuffix, field.name, TextOf24, project(), inputSuffix, field.name, option(),
                static_cast<int>(field.dateFormat), static_cast<int>(field.dataClass));
}

void writePliBody() {
    writeSysout("\n  DCL (SYSUT1, SYSUT2) FILE RECORD;  \n\n");
    writeSysout("  ON ENDFILE(SYSUT1) BEGIN;            \n");
    writeSysout("     PUT EDIT(\"END FILE, %8.*s RECORDS PROCESSED = \", J ) \n", TextOf24, project());
    writeSysout("        (SKIP(2), A, F(6));   \n");
    writeSysout("     RETURN; \n");
    writeSysout("     END;  /* ENDFILE ON UNIT */ \n\n");
    writeSysout("  DO J = 1 BY 1;  \n");
    writeSysout("     READ INTO(%.*s%c) FILE(SYSUT1); \n", TextOf24, project(), inputSuffix);
    writeSysout("     %.*s%c = %.*s%c, BY NAME;  /* move bulk fields */ \n", TextOf24, project(),
                outputSuffix, TextOf24, project(), inputSuffix);
    // Only dates need a statement of their own, and they have to follow the BY NAME assignment: it
    // copies every field whose name occurs in both structures, so a date converted before it could
    // be overwritten with the unconverted value.
    for (int index = 0; index < fieldsInUse(); ++index) {
        if (isDate(FieldLayout.fields[index])) writePliDateMove(FieldLayout.fields[index]);
    }
    writeSysout("     WRITE FROM(%.*s%c) FILE(SYSUT2);  \n\n", TextOf24, project(), outputSuffix);
    writeSysout("     END %.*s; \n", TextOf24, project());
}

}  // namespace

void writeCProgram() {
    if (writesConversion()) {
        writeProgramHeaderComment();
        writeSysout("  /*  Include headers */  \n");
        writeSysout("#include \"stdio.h\"   \n");
        writeSysout("#include \"decimal.h\" \n");
        writeSysout("  main() {   /* %8.*s */ \n", TextOf24, project());
    }
    writeCStruct(1);
    writeCStruct(2);
    // Has to stay ahead of the body, which prints the suffixes in every read, move and write.
    setStructureSuffixes();
    if (writesConversion()) writeCBody();
}

void writePliProgram() {
    if (writesConversion()) {
        writeProgramHeaderComment();
        // Cuts the procedure name at eight characters and pads a shorter one with blanks on the
        // left.
        writeSysout("  %8.8s: PROC OPTIONS(MAIN); \n", project());
    }
    writePliDeclare(1);
    writePliDeclare(2);
    setStructureSuffixes();
    if (writesConversion()) writePliBody();
}
