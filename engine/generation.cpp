// The generation driver and the JCL part (see generation.h).
#include "engine/generation.h"

#include <cstring>

#include "engine/assembler_cobol_documentation.h"
#include "engine/conversion_programs.h"
#include "engine/records.h"
#include "platform/crt/case_blind_open.h"
#include "platform/crt/file_replacement.h"

// Holds an open member only while copyMember runs, which leaves it null on both of its ways out.
FILE* memberFile;
char jclLine[80];

namespace {

constexpr char ProcedureLibrary[] = "proclib/";
// Counts fgets calls, not lines: a line too long for jclLine uses up more than one of the twenty.
constexpr int MemberReadLimit = 20;

// WrapBoth and PivotBoth have no word of their own, because generate splits them into an open and
// a close pass before this is asked.
const char* optionsWord(GenerateOption option) {
    switch (option) {
        case GenerateOption::WrapOpen:
            return "WRAP OPEN";
        case GenerateOption::WrapClose:
            return "WRAP CLOSE";
        case GenerateOption::PivotOpen:
            return "PIVOT OPEN";
        case GenerateOption::PivotClose:
            return "PIVOT CLOSE";
        case GenerateOption::None:
            return "NONE";
        default:
            return "";
    }
}

// First part of the member name built in writeJcl; jclCode supplies the second. Cobol with
// CompileLinkGo gives "proclib/COBCLG.JCL".
const char* languageCode(TargetLanguage language) {
    switch (language) {
        case TargetLanguage::Cobol:
            return "COB";
        case TargetLanguage::Pli:
            return "PLI";
        case TargetLanguage::Assembler:
            return "ASM";
        case TargetLanguage::C:
            return "CPP";
        case TargetLanguage::Documentation:
            return "DOC";
        default:
            return "";
    }
}

const char* jclCode(JclKind kind) {
    switch (kind) {
        case JclKind::Compile:
            return "C";
        case JclKind::CompileLink:
            return "CL";
        case JclKind::CompileLinkGo:
            return "CLG";
        case JclKind::Go:
            return "G";
        case JclKind::Iebupdte:
            return "PRT";
        case JclKind::Iebptpch:
            return "UPDT";
        case JclKind::UserDefinedA:
            return "ERR";
        case JclKind::UserDefinedB:
            return "ERR";
        default:
            return "";
    }
}

void callLanguageWriter() {
    switch (GenerationOptions.targetLanguage) {
        case TargetLanguage::Cobol:
            writeCobolStub();
            break;
        case TargetLanguage::Pli:
            writePliProgram();
            break;
        case TargetLanguage::Assembler:
            writeAssemblerProgram();
            break;
        case TargetLanguage::C:
            writeCProgram();
            break;
        case TargetLanguage::Documentation:
            writeDocumentation();
            break;
        // With NoLanguage the pass ends here, having written at most its JCL.
        default:
            break;
    }
}

// generateOnce takes no argument and reads the direction from GenerationOptions, so the option has
// to be set before each pass. The close value stays behind: a later generate runs the close pass
// alone unless the caller sets the "both" option again.
void runBothDirections(GenerateOption openDirection, GenerateOption closeDirection) {
    GenerationOptions.generateOption = openDirection;
    generateOnce();
    GenerationOptions.generateOption = closeDirection;
    generateOnce();
}

}  // namespace

void generate() {
    openSysout();
    if (GenerationOptions.generateOption == GenerateOption::WrapBoth) {
        runBothDirections(GenerateOption::WrapOpen, GenerateOption::WrapClose);
    } else if (GenerationOptions.generateOption == GenerateOption::PivotBoth) {
        runBothDirections(GenerateOption::PivotOpen, GenerateOption::PivotClose);
    } else {
        generateOnce();
    }
    closeSysout();
}

// The run writes into a temporary file that replaces "sysout.dat" only when
// the whole text is written, so a reader never sees half of it and a full
// disk costs nothing of the earlier text.
void openSysout() {
    sysoutFile = crt::openReplacement("sysout.dat", "w");
    if (sysoutFile == nullptr) StatusMessage = "Open failed on sysout.dat";
}

void closeSysout() {
    // After a failed open there is nothing to replace.
    if (sysoutFile == nullptr) return;
    // StatusMessage keeps only the latest failure, so this text displaces a "bad SYSPROC" set
    // earlier in the run.
    if (!crt::closeReplacement(sysoutFile)) StatusMessage = "Write failed on sysout.dat";
    sysoutFile = nullptr;
}

void generateOnce() {
    // The JCL goes first so that it stands in front of the program text; in a two-pass run each
    // direction gets its own JCL.
    writeJcl();
    std::snprintf(optionsText, sizeof optionsText, "Options: %s",
                  optionsWord(GenerationOptions.generateOption));
    callLanguageWriter();
}

void writeJcl() {
    // The longest name, such as "proclib/COBUPDT.JCL", takes 19 characters and a NUL, so the
    // unchecked strcpy and strcat calls stay well within the array.
    char memberPath[80];
    std::memset(memberPath, 0, sizeof memberPath);
    std::strcpy(memberPath, ProcedureLibrary);
    std::strcat(memberPath, languageCode(GenerationOptions.targetLanguage));
    // Leaves before writeJobCard, so NoJcl drops the JOB card and the JES exit member as well.
    if (GenerationOptions.jclKind == JclKind::NoJcl) return;
    std::strcat(memberPath, jclCode(GenerationOptions.jclKind));
    std::strcat(memberPath, ".JCL");
    writeJobCard();
    copyMember(memberPath);
}

void writeJobCard() {
    // The project is cut or blank-padded to exactly 8 characters, so JOB starts in the same column
    // for every project: "ABC" is followed by five blanks of padding and the separating one.
    writeSysout("//%-8.8s JOB (1234,5678),%.*s,CLASS=A,MSGLEVEL=(1,1)\n", LogonInfo.project, TextOf24,
                LogonInfo.userId);
    copyMember("proclib/jesexit.jcl");
}

void copyMember(const char* memberPath) {
    memberFile = crt::fopenRegardlessOfCase(memberPath, "r");
    if (memberFile == nullptr) {
        StatusMessage = "bad SYSPROC";
        // Only this member is skipped; the pass goes on with whatever follows it.
        return;
    }
    for (int read = 0; read < MemberReadLimit; ++read) {
        if (std::fgets(jclLine, sizeof jclLine, memberFile) == nullptr) break;
        // An 80-character line arrives as 79 characters, then the last one with its newline;
        // written back to back, they form the same line again. The text is passed as an argument
        // so that a percent sign in it is not taken for a format.
        writeSysout("%s", jclLine);
    }
    // A member that opens but cannot be read is no better than a missing one.
    if (std::ferror(memberFile)) StatusMessage = "bad SYSPROC";
    std::fclose(memberFile);
    memberFile = nullptr;
}
