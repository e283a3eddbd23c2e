// The C and PL/I conversion programs, the assembler skeleton and the COBOL
// stub, and the state their runs leave behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/generation.h"
#include "engine/layout_writers.h"
#include "engine/records.h"
#include "tests/engine/engine_test_support.h"

namespace {

void setField(int index, int bytes, DataClass dataClass, DateFormat dateFormat) {
    FieldDefinition& field = FieldLayout.fields[index];
    std::snprintf(field.name, sizeof field.name, "FLD%d", index);
    field.lengthMinusOne = bytes - 1;
    field.dataClass = dataClass;
    field.dateFormat = dateFormat;
}

// FLD0 a zoned date of 8 bytes, FLD1 text of 40.
void setPayLayout(const char* project = "PAY") {
    setLogon("USER01", project);
    setField(0, 8, DataClass::ZonedDate, DateFormat::ZonedMmDdYy);
    setField(1, 40, DataClass::Character, DateFormat::NoDate);
    FieldLayout.fieldCount = 2;
}

// Both options are set on each call because a run can change them: WrapBoth leaves WrapClose
// behind. The layout is not reset, so a change that one run makes to it is seen by the next.
std::string generated(TargetLanguage language, GenerateOption option) {
    GenerationOptions.targetLanguage = language;
    GenerationOptions.generateOption = option;
    generate();
    return readFile("sysout.dat");
}

// The line ends are turned into CR LF to match the file. This is a substring search: a match may
// start in mid-line, and a text of several lines also proves that nothing stands between them.
bool holds(const std::string& text, const std::string& line) {
    return text.find(withCrLf(line)) != std::string::npos;
}

// WRAP CLOSE reads the unexpanded record and writes the expanded one. Each field gets its own
// statement in field order: a KVCDAT call with the target before the source for a date, an
// assignment followed by the string remark for text. The project in the main line is padded on the
// left to 8 places.
const char* const PayCWrapClose = R"(  /* Engineer: USER01,    Project: PAY,    Options: WRAP CLOSE */ 
  /*  Include headers */  
#include "stdio.h"   
#include "decimal.h" 
  main() {   /*      PAY */ 
     
       /* The following Structure is not Y2K compliant. */
  struct PAY  { 
            /*    field number, offset, length in bytes */ 
      char         FLD0[ 8];  /*   1   1   8  Zoned MM DD YY            */
      char         FLD1[40];  /*   2   9  40  Non-Date Field            */
      }   *PAY ; 

     
       /* The following Structure is Y2K compliant. */
  struct PAYC { 
            /*    field number, offset, length in bytes */ 
      char         FLD0[10];  /*   1   1  10  Expanded to MM DD YYYY    */
      char         FLD1[40];  /*   2  11  40  Non-Date Field            */
      }   *PAYC; 


  FILE (sysut1, sysut2);  

  /*  additional declarations */  
  long j;  
  for (j = 0; j < 99999 ; j++) {  
     fread(PAY , sizeof(*PAY ), 1, sysut1); 
     /* KVCDAT  parameters: langopt, abstraction, type */ 
     KVCDAT(&(PAYC.FLD0), &(PAY .FLD0), 11, 5, 20); /* date */ 
      PAYC.FLD1 = PAY .FLD1;  /* move non-date data */ 
          /* C/370 string assignment */   
     fwrite(PAYC, sizeof(*PAYC), 1, sysut2); 

     } /* end field assignments */ 
  fclose (sysut1, sysut2); 
  } /* end PAY main */ 
)";

// The order of the body matters: the BY NAME assignment moves the fields of matching name at once,
// and the KVPDAT line after it then sets the date to its converted value. Swapped, the bulk move
// would overwrite the conversion.
const char* const PayPliWrapClose = R"(  /* Engineer: USER01,    Project: PAY,    Options: WRAP CLOSE */ 
       PAY: PROC OPTIONS(MAIN); 
     
       /* The following Structure is not Y2K compliant. */
 DECLARE 1 PAY ,
            /*    field number, offset, length in bytes */ 
    2 FLD0     PIC'MM/DD/YY', /*   1   1   8  Zoned MM DD YY            */
    2 FLD1     CHARACTER(40); /*   2   9  40  Non-Date Field            */
     
       /* The following Structure is Y2K compliant. */
 DECLARE 1 PAYC,
            /*    field number, offset, length in bytes */ 
    2 FLD0     PIC'MM/DD/YYYY', /*   1   1  10  Expanded to MM DD YYYY    */
    2 FLD1     CHARACTER(40); /*   2  11  40  Non-Date Field            */

  DCL (SYSUT1, SYSUT2) FILE RECORD;  

  ON ENDFILE(SYSUT1) BEGIN;            
     PUT EDIT("END FILE,      PAY RECORDS PROCESSED = ", J ) 
        (SKIP(2), A, F(6));   
     RETURN; 
     END;  /* ENDFILE ON UNIT */ 

  DO J = 1 BY 1;  
     READ INTO(PAY ) FILE(SYSUT1); 
     PAYC = PAY , BY NAME;  /* move bulk fields */ 
     /* KVPDAT  parameters: langopt, abstraction, type */ 
     PAYC.FLD0 = KVPDAT( PAY .FLD0, 11, 5, 20); /* date */ 
     WRITE FROM(PAYC) FILE(SYSUT2);  

     END PAY; 
)";

}  // namespace

using ProgramWriters = EngineTest;

TEST_F(ProgramWriters, PayWrapCloseInCAndPli) {
    setPayLayout();
    EXPECT_EQ(generated(TargetLanguage::C, GenerateOption::WrapClose), withCrLf(PayCWrapClose));
    EXPECT_EQ(generated(TargetLanguage::Pli, GenerateOption::WrapClose), withCrLf(PayPliWrapClose));
}

TEST_F(ProgramWriters, WrapBothWritesBothDirections) {
    setPayLayout();
    for (TargetLanguage language : {TargetLanguage::C, TargetLanguage::Pli}) {
        std::string text = generated(language, GenerateOption::WrapBoth);
        // The second pass is found by its option words, so the cut falls inside the header line:
        // openPass ends with the start of the second header, and closePass begins with "Options:".
        size_t second = text.find(withCrLf("Options: WRAP CLOSE */ \n"));
        ASSERT_NE(second, std::string::npos);
        std::string openPass = text.substr(0, second);
        std::string closePass = text.substr(second);
        EXPECT_TRUE(holds(openPass, "Options: WRAP OPEN */ \n"));
        if (language == TargetLanguage::C) {
            // Opening turns the records round: PAYC is read and PAY written, and the first number
            // handed to KVCDAT is 10 where closing has 11.
            EXPECT_TRUE(holds(openPass, "     fread(PAYC, sizeof(*PAYC), 1, sysut1); \n"));
            EXPECT_TRUE(holds(openPass, "     KVCDAT(&(PAY .FLD0), &(PAYC.FLD0), 10, 5, 20); /* date */ \n"));
            EXPECT_TRUE(holds(openPass, "     fwrite(PAY , sizeof(*PAY ), 1, sysut2); \n\n"));
            EXPECT_TRUE(
                holds(closePass, "     KVCDAT(&(PAYC.FLD0), &(PAY .FLD0), 11, 5, 20); /* date */ \n"));
        } else {
            EXPECT_TRUE(holds(openPass, "     READ INTO(PAYC) FILE(SYSUT1); \n"));
            EXPECT_TRUE(holds(openPass, "     PAY .FLD0 = KVPDAT( PAYC.FLD0, 10, 5, 20); /* date */ \n"));
            EXPECT_TRUE(holds(closePass, "     PAYC.FLD0 = KVPDAT( PAY .FLD0, 11, 5, 20); /* date */ \n"));
        }
        // The start of the header up to "Options:" is dropped from the expected text to match the
        // cut above. The comparison runs to the end of the file, so the second pass must equal a
        // WRAP CLOSE run on its own.
        EXPECT_EQ(closePass, withCrLf(language == TargetLanguage::C ? PayCWrapClose : PayPliWrapClose)
                                 .substr(withCrLf("  /* Engineer: USER01,    Project: PAY,    ").size()));
    }
}

// A pivot does not expand the record, so source and target are the same structure with the blank
// suffix. The first number is 20 for open and 21 for close; the other two are 6 and 21 for this
// packed date, against 5 and 20 for the zoned one above.
TEST_F(ProgramWriters, PivotReadsAndWritesTheUnexpandedRecord) {
    setLogon("USER01", "PAY");
    setField(0, 10, DataClass::Character, DateFormat::NoDate);
    setField(1, 3, DataClass::PackedDate, DateFormat::PackedYyDdd);
    FieldLayout.fieldCount = 2;
    std::string c = generated(TargetLanguage::C, GenerateOption::PivotOpen);
    EXPECT_TRUE(holds(c, "     KVCDAT(&(PAY .FLD1), &(PAY .FLD1), 20, 6, 21); /* date */ \n"));
    EXPECT_TRUE(holds(c, "      PAY .FLD0 = PAY .FLD0;  /* move non-date data */ \n"));
    std::string pli = generated(TargetLanguage::Pli, GenerateOption::PivotClose);
    EXPECT_TRUE(holds(pli, "     PAY  = PAY , BY NAME;  /* move bulk fields */ \n"));
    EXPECT_TRUE(holds(pli, "     PAY .FLD1 = KVPDAT( PAY .FLD1, 21, 6, 21); /* date */ \n"));
}

TEST_F(ProgramWriters, BodiesWithoutDateFieldsOrWithoutFields) {
    setLogon("USER01", "PAY");
    setField(0, 5, DataClass::Character, DateFormat::NoDate);
    setField(1, 7, DataClass::Character, DateFormat::NoDate);
    FieldLayout.fieldCount = 2;
    std::string c = generated(TargetLanguage::C, GenerateOption::WrapOpen);
    // The expected text runs from the read to the write without a gap, so the remark on the KVCDAT
    // parameters must be missing too when no field is a date.
    EXPECT_TRUE(holds(c,
                      "     fread(PAYC, sizeof(*PAYC), 1, sysut1); \n"
                      "      PAY .FLD0 = PAYC.FLD0;  /* move non-date data */ \n"
                      "          /* C/370 string assignment */   \n"
                      "      PAY .FLD1 = PAYC.FLD1;  /* move non-date data */ \n"
                      "          /* C/370 string assignment */   \n"
                      "     fwrite(PAY , sizeof(*PAY ), 1, sysut2); \n\n"));
    std::string pli = generated(TargetLanguage::Pli, GenerateOption::WrapOpen);
    EXPECT_TRUE(holds(pli,
                      "     PAY  = PAYC, BY NAME;  /* move bulk fields */ \n"
                      "     WRITE FROM(PAY ) FILE(SYSUT2);  \n\n"));
    // The bracket belongs to the search: it marks a call, while the remark on the parameters has
    // blanks after the name.
    EXPECT_EQ(pli.find("KVPDAT("), std::string::npos);

    // Only the count is cleared; the two definitions stay in the array and must not be written. C
    // is left with its read and write, while PL/I keeps its bulk move, which does not depend on
    // the fields.
    FieldLayout.fieldCount = 0;
    c = generated(TargetLanguage::C, GenerateOption::WrapClose);
    EXPECT_TRUE(holds(c,
                      "     fread(PAY , sizeof(*PAY ), 1, sysut1); \n"
                      "     fwrite(PAYC, sizeof(*PAYC), 1, sysut2); \n\n"));
    pli = generated(TargetLanguage::Pli, GenerateOption::WrapClose);
    EXPECT_TRUE(holds(pli,
                      "     PAYC = PAY , BY NAME;  /* move bulk fields */ \n"
                      "     WRITE FROM(PAYC) FILE(SYSUT2);  \n\n"));
}

TEST_F(ProgramWriters, ProjectsLongerThanEightAreCutOnlyInTheProcLabel) {
    // The project has ten characters: the main line and the PL/I message pad a short name to 8
    // places but let a long one run over, and the PROC label takes the first 8, PAYROLLS.
    setPayLayout("PAYROLLSYS");
    std::string c = generated(TargetLanguage::C, GenerateOption::WrapClose);
    EXPECT_TRUE(holds(c, "  main() {   /* PAYROLLSYS */ \n"));
    EXPECT_TRUE(holds(c, "  } /* end PAYROLLSYS main */ \n"));
    std::string pli = generated(TargetLanguage::Pli, GenerateOption::WrapClose);
    EXPECT_TRUE(holds(pli, "  PAYROLLS: PROC OPTIONS(MAIN); \n"));
    EXPECT_TRUE(holds(pli, "     PUT EDIT(\"END FILE, PAYROLLSYS RECORDS PROCESSED = \", J ) \n"));
    EXPECT_TRUE(holds(pli, "     END PAYROLLSYS; \n"));
}

TEST_F(ProgramWriters, WithoutAConversionOnlyTheLayoutsAreWrittenAndNothingChanges) {
    setLogon("USER01", "PAY");
    FieldLayout.fieldCount = 0;
    // The options set only C or blank, so x and y would show any write to the suffixes. The
    // layouts still come out with blank and C, since their writers take the suffix from the
    // variant and not from these two variables.
    inputSuffix = 'x';
    outputSuffix = 'y';
    EXPECT_EQ(generated(TargetLanguage::C, GenerateOption::None), withCrLf(R"(     
       /* The following Structure is not Y2K compliant. */
  struct PAY  { 
            /*    field number, offset, length in bytes */ 
      }   *PAY ; 

     
       /* The following Structure is Y2K compliant. */
  struct PAYC { 
            /*    field number, offset, length in bytes */ 
      }   *PAYC; 

)"));
    EXPECT_EQ(generated(TargetLanguage::Pli, GenerateOption::None), withCrLf(R"(     
       /* The following Structure is not Y2K compliant. */
 DECLARE 1 PAY ,
            /*    field number, offset, length in bytes */ 
     
       /* The following Structure is Y2K compliant. */
 DECLARE 1 PAYC,
            /*    field number, offset, length in bytes */ 
)"));
    EXPECT_EQ(inputSuffix, 'x');
    EXPECT_EQ(outputSuffix, 'y');
}

TEST_F(ProgramWriters, TheCProgramMakesFieldsWithoutADateFormatCharacter) {
    setLogon("USER01", "PAY");
    setField(0, 3, DataClass::PackedDate, DateFormat::NoDate);
    setField(1, 3, DataClass::PackedDate, DateFormat::PackedYyDdd);
    FieldLayout.fieldCount = 2;
    generated(TargetLanguage::C, GenerateOption::None);
    generated(TargetLanguage::Pli, GenerateOption::WrapOpen);
    EXPECT_EQ(FieldLayout.fields[0].dataClass, DataClass::PackedDate) << "neither None nor PL/I changes it";

    // The first pass writes its layouts before it changes the field, so FLD0 is still decimal
    // there, with 2 * 3 - 1 = 5 digits; the second pass finds it as character and writes its 3
    // bytes. The change outlives the run, and FLD1 is spared because it has a date format.
    std::string both = generated(TargetLanguage::C, GenerateOption::PivotBoth);
    EXPECT_EQ(FieldLayout.fields[0].dataClass, DataClass::Character);
    EXPECT_EQ(FieldLayout.fields[1].dataClass, DataClass::PackedDate);
    size_t second = both.find("Options: PIVOT CLOSE");
    ASSERT_NE(second, std::string::npos);
    EXPECT_TRUE(holds(both.substr(0, second), "      decimal      FLD0[ 5];"));
    EXPECT_TRUE(holds(both.substr(second), "      char         FLD0[ 3];"))
        << "the second pass sees the change";

    // A directory under the name of the output makes the open fail. The class is set back to a
    // date first, so the Character found afterwards can only come from this run.
    FieldLayout.fields[0].dataClass = DataClass::ZonedDate;
    std::filesystem::remove("sysout.dat");
    std::filesystem::create_directory("sysout.dat");
    GenerationOptions.generateOption = GenerateOption::WrapOpen;
    generate();
    EXPECT_EQ(FieldLayout.fields[0].dataClass, DataClass::Character) << "also when nothing could be written";
}

TEST_F(ProgramWriters, AssemblerWrapBothWithJcl) {
    setPayLayout("PAYROLLSYS");
    writeFile("proclib/jesexit.jcl", "//*JES EXIT\r\n");
    writeFile("proclib/ASMC.JCL", "//ASM EXEC ASMACL\r\n");
    GenerationOptions.jclKind = JclKind::Compile;
    // One pass is the job line, the two members, the header, and the CSECT with both DSECTs. Only
    // the option words differ between passes, because the DSECTs come in the same order for both
    // directions. The ten-character project is cut to 8 for the job, CSECT and END names and to 7
    // before the DSECT suffix, but stays whole in the header.
    auto pass = [](const char* word) {
        return std::string(
                   "//PAYROLLS JOB (1234,5678),USER01,CLASS=A,MSGLEVEL=(1,1)\n//*JES EXIT\n//ASM EXEC "
                   "ASMACL\n") +
               "*        Engineer: USER01,    Project: PAYROLLSYS,    Options: " + word + "     \n" +
               R"(PAYROLLS CSECT   
*...     generate linkage, file open, and assignment instructions 
         EJECT  
*        The following DSECT is not Y2K compliant. 
PAYROLL   DSECT
*              field number, offset, length in bytes  
FLD0       DS   CL8                 1   1   8  Zoned MM DD YY           
FLD1       DS   XL40                2   9  40  Non-Date Field           
          END      

         EJECT  
*        The following DSECT is Y2K compliant. 
PAYROLLC  DSECT
*              field number, offset, length in bytes  
FLD0       DS   CL10                1   1  10  Expanded to MM DD YYYY   
FLD1       DS   XL40                2  11  40  Non-Date Field           
          END      

         END PAYROLLS 
)";
    };
    EXPECT_EQ(generated(TargetLanguage::Assembler, GenerateOption::WrapBoth),
              withCrLf(pass("WRAP OPEN") + pass("WRAP CLOSE")));
    // WrapBoth is not restored after the run: the option keeps the value of the last pass, so a
    // caller who wants both directions again must set it again.
    EXPECT_EQ(GenerationOptions.generateOption, GenerateOption::WrapClose);
}

// Two of the END lines close the DSECTs and the third ends the program, with blanks in place of
// the empty project. The CSECT line is left out along with the header.
TEST_F(ProgramWriters, AssemblerWithoutAConversionHasNoHeaderAndThreeEndLines) {
    EXPECT_EQ(generated(TargetLanguage::Assembler, GenerateOption::None),
              withCrLf(R"(*...     generate linkage, file open, and assignment instructions 
         EJECT  
*        The following DSECT is not Y2K compliant. 
          DSECT
*              field number, offset, length in bytes  
          END      

         EJECT  
*        The following DSECT is Y2K compliant. 
C         DSECT
*              field number, offset, length in bytes  
          END      

         END          
)"));
}

TEST_F(ProgramWriters, CobolStubNamesTheLogonAndOptions) {
    // With no logon, user and project are empty and just the blanks around them remain, three in a
    // row before "Options:".
    EXPECT_EQ(generated(TargetLanguage::Cobol, GenerateOption::None),
              withCrLf(R"(REMARKS - CALLED KAVORIN COBOL GENERATOR STUB. 
REMARKS - PARAMETERS WERE   Options: NONE 
)"));
    setLogon("%s%n", "P%d");
    EXPECT_EQ(generated(TargetLanguage::Cobol, GenerateOption::PivotOpen),
              withCrLf(R"(REMARKS - CALLED KAVORIN COBOL GENERATOR STUB. 
REMARKS - PARAMETERS WERE %s%n P%d Options: PIVOT OPEN 
)"));
}

// The project appears in three shapes: as it is in the header, right-aligned in 8 places in the
// main line, and left-aligned as the CSECT label. %d%x has 4 characters, so 4 blanks fill it up in
// the last two. In none of them may it be taken as a format.
TEST_F(ProgramWriters, UserTextWithConversionCharactersInTheProgramHeaders) {
    setLogon("%s%n", "%d%x");
    FieldLayout.fieldCount = 0;
    std::string c = generated(TargetLanguage::C, GenerateOption::WrapOpen);
    EXPECT_TRUE(holds(c, "  /* Engineer: %s%n,    Project: %d%x,    Options: WRAP OPEN */ \n"));
    EXPECT_TRUE(holds(c, "  main() {   /*     %d%x */ \n"));
    std::string assembler = generated(TargetLanguage::Assembler, GenerateOption::WrapOpen);
    EXPECT_TRUE(
        holds(assembler,
              "*        Engineer: %s%n,    Project: %d%x,    Options: WRAP OPEN     \n%d%x     CSECT   \n"));
}
