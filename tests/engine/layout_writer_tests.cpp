// The four record-layout writers in both variants, the date descriptions,
// the structure suffixes and the documentation report built on them.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "engine/assembler_cobol_documentation.h"
#include "engine/generation.h"
#include "engine/layout_writers.h"
#include "engine/records.h"
#include "tests/engine/engine_test_support.h"

namespace {

// The length is stored as one less than the byte count, so 8 bytes are kept as 7. The field count
// is left alone; a caller sets it once its fields are filled in.
void setField(int index, int bytes, DataClass dataClass, DateFormat dateFormat) {
    FieldDefinition& field = FieldLayout.fields[index];
    std::snprintf(field.name, sizeof field.name, "FLD%d", index);
    field.lengthMinusOne = bytes - 1;
    field.dataClass = dataClass;
    field.dateFormat = dateFormat;
}

// FLD0 a zoned date of 8 bytes, FLD1 a packed date of 3, FLD2 text of 37.
void setPayrollLayout() {
    // Start columns follow from the lengths: 1, 9 and 12 as the fields stand, and 1, 11 and 15
    // once the dates have grown to 10 and 4 bytes.
    setLogon("USER01", "PAYROLL");
    setField(0, 8, DataClass::ZonedDate, DateFormat::ZonedMmDdYy);
    setField(1, 3, DataClass::PackedDate, DateFormat::PackedYyDdd);
    setField(2, 37, DataClass::Character, DateFormat::NoDate);
    FieldLayout.fieldCount = 3;
}

// What the writers put into "sysout.dat" between its open and close.
std::string writtenBy(const std::function<void()>& writers) {
    // The file is read only after the close, when the whole text has reached it. The result is the
    // text of this run alone, which lets one test call the helper again and again.
    openSysout();
    writers();
    closeSysout();
    return readFile("sysout.dat");
}

// A start column is the one before plus the length before: 1, 1 + 8 = 9, 9 + 3 = 12. The label is
// the project and a blank suffix, and the type letters follow the data class: CL for a zoned date,
// PL for a packed one, XL for text.
const char* const PayrollDsect1 = R"(         EJECT  
*        The following DSECT is not Y2K compliant. 
PAYROLL   DSECT
*              field number, offset, length in bytes  
FLD0       DS   CL8                 1   1   8  Zoned MM DD YY           
FLD1       DS   PL3                 2   9   3  Packed YY DDD S          
FLD2       DS   XL37                3  12  37  Non-Date Field           
          END      

)";

// The suffix is now C, and each date gets room for a four-digit year: 8 bytes become 10, packed 3
// become 4, so FLD2 starts at 1 + 10 + 4 = 15. Text keeps its length.
const char* const PayrollDsect2 = R"(         EJECT  
*        The following DSECT is Y2K compliant. 
PAYROLLC  DSECT
*              field number, offset, length in bytes  
FLD0       DS   CL10                1   1  10  Expanded to MM DD YYYY   
FLD1       DS   PL4                 2  11   4  Expanded to YYYY DDD S   
FLD2       DS   XL37                3  15  37  Non-Date Field           
          END      

)";

// Data Len and True Len differ only for the packed field: n packed bytes hold 2n - 1 digits, so 3
// bytes are listed as 5 and 3, and the 4 bytes of the expanded date as 7 and 4.
const char* const PayrollTable1 = R"(     
       The following format is not Y2K compliant.  It is named: PAYROLL  

    Field  Start  Field           Data    Data  True  Field  
      Num    Col  Name           Class     Len   Len  Description  

       1      1   FLD0        character     8     8   Zoned MM DD YY            
       2      9   FLD1          decimal     5     3   Packed YY DDD S           
       3     12   FLD2        character    37    37   Non-Date Field            
      

)";

const char* const PayrollTable2 = R"(     
       The following format is Y2K compliant.  It is named: PAYROLLC 

    Field  Start  Field           Data    Data  True  Field  
      Num    Col  Name           Class     Len   Len  Description  

       1      1   FLD0        character    10    10   Expanded to MM DD YYYY    
       2     11   FLD1          decimal     7     4   Expanded to YYYY DDD S    
       3     15   FLD2        character    37    37   Non-Date Field            
      

)";

// Each field line ends in a comma but the last, whose semicolon closes the declaration. A packed
// field is declared by its digits, FIXED(5) for 3 bytes, and a zoned date by its picture.
const char* const PayrollPli1 = R"(     
       /* The following Structure is not Y2K compliant. */
 DECLARE 1 PAYROLL ,
            /*    field number, offset, length in bytes */ 
    2 FLD0     PIC'MM/DD/YY', /*   1   1   8  Zoned MM DD YY            */
    2 FLD1     DEC FIXED(5), /*   2   9   3  Packed YY DDD S           */
    2 FLD2     CHARACTER(37); /*   3  12  37  Non-Date Field            */
)";

const char* const PayrollPli2 = R"(     
       /* The following Structure is Y2K compliant. */
 DECLARE 1 PAYROLLC,
            /*    field number, offset, length in bytes */ 
    2 FLD0     PIC'MM/DD/YYYY', /*   1   1  10  Expanded to MM DD YYYY    */
    2 FLD1     DEC FIXED(7), /*   2  11   4  Expanded to YYYY DDD S    */
    2 FLD2     CHARACTER(37); /*   3  15  37  Non-Date Field            */
)";

// The number in brackets counts bytes for char but digits for decimal, padded to two places: [ 8]
// for 8 bytes, [ 5] for 3 packed bytes. The name after the closing brace carries the same suffix
// as the structure tag.
const char* const PayrollC1 = R"(     
       /* The following Structure is not Y2K compliant. */
  struct PAYROLL  { 
            /*    field number, offset, length in bytes */ 
      char         FLD0[ 8];  /*   1   1   8  Zoned MM DD YY            */
      decimal      FLD1[ 5];  /*   2   9   3  Packed YY DDD S           */
      char         FLD2[37];  /*   3  12  37  Non-Date Field            */
      }   *PAYROLL ; 

)";

const char* const PayrollC2 = R"(     
       /* The following Structure is Y2K compliant. */
  struct PAYROLLC { 
            /*    field number, offset, length in bytes */ 
      char         FLD0[10];  /*   1   1  10  Expanded to MM DD YYYY    */
      decimal      FLD1[ 7];  /*   2  11   4  Expanded to YYYY DDD S    */
      char         FLD2[37];  /*   3  15  37  Non-Date Field            */
      }   *PAYROLLC; 

)";

}  // namespace

using LayoutWriters = EngineTest;

// The writers share one signature, so a table can drive them. Of the values tried, 2 alone selects
// the expanded variant; 7 and 0 give the same text as 1. They run after variant 2, so a variant
// kept from the call before would show.
TEST_F(LayoutWriters, PayrollInBothVariantsOfEveryWriter) {
    setPayrollLayout();
    struct Case {
        const char* label;
        void (*writer)(int);
        const char* variant1;
        const char* variant2;
    } cases[] = {
        {"DSECT", writeDsect, PayrollDsect1, PayrollDsect2},
        {"documentation table", writeDocFieldTable, PayrollTable1, PayrollTable2},
        {"PL/I", writePliDeclare, PayrollPli1, PayrollPli2},
        {"C", writeCStruct, PayrollC1, PayrollC2},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(writtenBy([&] { item.writer(1); }), withCrLf(item.variant1)) << item.label;
        EXPECT_EQ(writtenBy([&] { item.writer(2); }), withCrLf(item.variant2)) << item.label;
        EXPECT_EQ(writtenBy([&] { item.writer(7); }), withCrLf(item.variant1)) << item.label << " variant 7";
        EXPECT_EQ(writtenBy([&] { item.writer(0); }), withCrLf(item.variant1)) << item.label << " variant 0";
    }
}

// Nothing is set up here: the test relies on the fixture to start with no project and no fields.
// The structure name is then the suffix alone.
TEST_F(LayoutWriters, EmptyLayoutWithEmptyProject) {
    struct Case {
        const char* label;
        void (*writer)(int);
        const char* expected;
    } cases[] = {
        {"DSECT", writeDsect, R"(         EJECT  
*        The following DSECT is Y2K compliant. 
C         DSECT
*              field number, offset, length in bytes  
          END      

)"},
        {"documentation table", writeDocFieldTable, R"(     
       The following format is Y2K compliant.  It is named: C 

    Field  Start  Field           Data    Data  True  Field  
      Num    Col  Name           Class     Len   Len  Description  

      

)"},
        {"PL/I", writePliDeclare, R"(     
       /* The following Structure is Y2K compliant. */
 DECLARE 1 C,
            /*    field number, offset, length in bytes */ 
)"},
        {"C", writeCStruct, R"(     
       /* The following Structure is Y2K compliant. */
  struct C { 
            /*    field number, offset, length in bytes */ 
      }   *C; 

)"},
    };
    for (const Case& item : cases)
        EXPECT_EQ(writtenBy([&] { item.writer(2); }), withCrLf(item.expected)) << item.label;
    // Just the opening lines are compared, up to the label, where a blank suffix takes the place
    // of C.
    std::string unexpandedStart =
        withCrLf("         EJECT  \n*        The following DSECT is not Y2K compliant. \n          DSECT\n");
    EXPECT_EQ(writtenBy([] { writeDsect(1); }).substr(0, unexpandedStart.size()), unexpandedStart)
        << "the label of an empty project is the blank suffix alone";
}

// The field name has 18 characters: the DSECT and C writers cut it to 8, the PL/I writer writes it
// whole. The project has 8, and the DSECT label keeps 7 of them so that the suffix still fits in
// eight: PAYROLL1 becomes PAYROLLC.
TEST_F(LayoutWriters, LongNamesAreCutOnlyWhereTheFormatSaysAndOneFieldEndsInASemicolon) {
    setLogon("USER01", "PAYROLL1");
    setField(0, 12, DataClass::Character, DateFormat::NoDate);
    std::snprintf(FieldLayout.fields[0].name, sizeof FieldLayout.fields[0].name, "%s", "AVERYLONGFIELDNAME");
    FieldLayout.fieldCount = 1;
    EXPECT_EQ(writtenBy([] { writeDsect(2); }), withCrLf(R"(         EJECT  
*        The following DSECT is Y2K compliant. 
PAYROLLC  DSECT
*              field number, offset, length in bytes  
AVERYLON   DS   XL12                1   1  12  Non-Date Field           
          END      

)"));
    EXPECT_EQ(writtenBy([] { writePliDeclare(1); }), withCrLf(R"(     
       /* The following Structure is not Y2K compliant. */
 DECLARE 1 PAYROLL1 ,
            /*    field number, offset, length in bytes */ 
    2 AVERYLONGFIELDNAME CHARACTER(12); /*   1   1  12  Non-Date Field            */
)"));
    EXPECT_EQ(writtenBy([] { writeCStruct(1); }), withCrLf(R"(     
       /* The following Structure is not Y2K compliant. */
  struct PAYROLL1  { 
            /*    field number, offset, length in bytes */ 
      char     AVERYLON[12];  /*   1   1  12  Non-Date Field            */
      }   *PAYROLL1 ; 

)"));
}

// describeDateFormat takes the field index and the variant and leaves its results in two globals.
// The description changes with each field, but the picture keeps its earlier value unless the
// field is a zoned date, so it means something for zoned dates only. The order of the calls below
// therefore matters.
TEST_F(LayoutWriters, DescriptionsAndPicturesCarryFromOneFieldToTheNext) {
    setPayrollLayout();
    describeDateFormat(0, 1);
    EXPECT_STREQ(dateDescription, "Zoned MM DD YY");
    EXPECT_STREQ(pliPicture, "MM/DD/YY");
    describeDateFormat(0, 2);
    EXPECT_STREQ(dateDescription, "Expanded to MM DD YYYY");
    EXPECT_STREQ(pliPicture, "MM/DD/YYYY");
    describeDateFormat(1, 1);
    EXPECT_STREQ(dateDescription, "Packed YY DDD S");
    EXPECT_STREQ(pliPicture, "MM/DD/YYYY") << "only a zoned date sets the picture";
    describeDateFormat(2, 2);
    EXPECT_STREQ(dateDescription, "Non-Date Field ");
    EXPECT_STREQ(pliPicture, "MM/DD/YYYY");

    // Any writer sets the picture, in any run: a DSECT of variant 1 leaves the short one.
    writtenBy([] { writeDsect(1); });
    // The run described FLD0 first, which put the short picture back, and FLD2 last, which set the
    // description.
    EXPECT_STREQ(pliPicture, "MM/DD/YY");
    EXPECT_STREQ(dateDescription, "Non-Date Field ") << "the description of the last field stays";
}

// The table is one sequence, not separate cases: None, WrapBoth and PivotBoth leave the suffixes
// as the step before set them. WrapOpen takes C as input and blank as output, WrapClose the
// reverse, and PivotOpen and PivotClose use blank for both.
TEST_F(LayoutWriters, SuffixesFollowTheConversionOptionsAndKeepTheirValuesOtherwise) {
    EXPECT_EQ(inputSuffix, '\0');
    struct Step {
        GenerateOption option;
        char input;
        char output;
    } steps[] = {
        {GenerateOption::None, '\0', '\0'},     {GenerateOption::WrapOpen, 'C', ' '},
        {GenerateOption::None, 'C', ' '},       {GenerateOption::WrapBoth, 'C', ' '},
        {GenerateOption::WrapClose, ' ', 'C'},  {GenerateOption::PivotBoth, ' ', 'C'},
        {GenerateOption::PivotOpen, ' ', ' '},  {GenerateOption::WrapOpen, 'C', ' '},
        {GenerateOption::PivotClose, ' ', ' '},
    };
    // WrapOpen stands between the two pivots so that PivotClose has to clear a C itself and cannot
    // pass on a kept blank.
    for (const Step& step : steps) {
        GenerationOptions.generateOption = step.option;
        setStructureSuffixes();
        EXPECT_EQ(inputSuffix, step.input) << static_cast<int>(step.option);
        EXPECT_EQ(outputSuffix, step.output) << static_cast<int>(step.option);
    }
}

TEST_F(LayoutWriters, DocumentationIsTheSameReportForEveryOption) {
    setPayrollLayout();
    GenerationOptions.targetLanguage = TargetLanguage::Documentation;
    std::string expected =
        withCrLf(std::string("  Ostrevan Co. - KAVORIN - Year 2000 - Documentation.\n"
                             "  This Report was prepared by USER01.  It documents the PAYROLL Task.\n") +
                 PayrollTable1 + PayrollTable2);
    // The report has both tables whatever the option, so one expected text serves them all; each
    // run replaces the text of the run before.
    for (GenerateOption option :
         {GenerateOption::None, GenerateOption::WrapOpen, GenerateOption::PivotClose}) {
        GenerationOptions.generateOption = option;
        generate();
        EXPECT_EQ(readFile("sysout.dat"), expected) << static_cast<int>(option);
    }
}

// User and project must reach the output as arguments, not as a format: as a format, %% would
// shrink to one sign and %n would print nothing and write through a pointer. The suffix still
// follows the text, so %x%s%% gets a C in the second table.
TEST_F(LayoutWriters, UserTextWithConversionCharactersIsWrittenAsText) {
    setLogon("%s%n%d", "%x%s%%");
    GenerationOptions.targetLanguage = TargetLanguage::Documentation;
    generate();
    EXPECT_EQ(readFile("sysout.dat"), withCrLf(R"(  Ostrevan Co. - KAVORIN - Year 2000 - Documentation.
  This Report was prepared by %s%n%d.  It documents the %x%s%% Task.
     
       The following format is not Y2K compliant.  It is named: %x%s%%  

    Field  Start  Field           Data    Data  True  Field  
      Num    Col  Name           Class     Len   Len  Description  

      

     
       The following format is Y2K compliant.  It is named: %x%s%%C 

    Field  Start  Field           Data    Data  True  Field  
      Num    Col  Name           Class     Len   Len  Description  

      

)"));
}
