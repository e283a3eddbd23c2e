// Assembler, COBOL and documentation writers (see assembler_cobol_documentation.h).
#include "engine/assembler_cobol_documentation.h"

#include "engine/layout_writers.h"
#include "engine/records.h"
#include "engine/sysout.h"

// Writes the assembler, COBOL and documentation texts line by line through writeSysout and leaves
// the two record layouts to the shared layout writers. In the code here the generate option
// decides only whether the assembler text gets its heading and CSECT line.
void writeAssemblerProgram() {
    if (GenerationOptions.generateOption != GenerateOption::None) {
        writeSysout("*        Engineer: %.*s,    Project: %.*s,    %s     \n", TextOf24, LogonInfo.userId,
                    TextOf24, LogonInfo.project, optionsText);
        // Pads the name to eight columns and cuts it there: PAY gets five blanks, PAYROLLRUN
        // becomes PAYROLLR.
        writeSysout("%-8.8s CSECT   \n", LogonInfo.project);
    }
    writeSysout("*...     generate linkage, file open, and assignment instructions \n");
    writeDsect(1);
    writeDsect(2);
    writeSysout("         END %-8.8s \n", LogonInfo.project);
}

void writeCobolStub() {
    writeSysout("REMARKS - CALLED KAVORIN COBOL GENERATOR STUB. \n");
    writeSysout("REMARKS - PARAMETERS WERE %.*s %.*s %s \n", TextOf24, LogonInfo.userId, TextOf24,
                LogonInfo.project, optionsText);
}

void writeDocumentation() {
    writeSysout("  Ostrevan Co. - KAVORIN - Year 2000 - Documentation.\n");
    writeSysout("  This Report was prepared by %.*s.  It documents the %.*s Task.\n", TextOf24,
                LogonInfo.userId, TextOf24, LogonInfo.project);
    writeDocFieldTable(1);
    writeDocFieldTable(2);
}
