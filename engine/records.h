// The records that KAVORIN's windows and its engine share.
//
// Everything the windows and the engine exchange lives here as plain global
// records of fixed width: who works on what (LogonInfo), which data set
// (CurrentFileName), how much of it to analyse (AnalysisParameters), what to
// generate (GenerationOptions), the fields found (FieldLayout), the
// analysis's per-position statistics and rows (AnalysisWorkArea), the status
// and Byte-row texts and the flag that keeps the output window single. They
// are reached directly and hold no locks: everything runs on one thread.
// Plain data starts as zero (texts empty, numbers 0).
#pragma once

#include "platform/classlib/istring.h"

// Technique and direction of the conversion to generate.
enum class GenerateOption : int {
    None = 0,
    WrapOpen = 10,
    WrapClose = 11,
    WrapBoth = 12,
    PivotOpen = 20,
    PivotClose = 21,
    PivotBoth = 22,
};

enum class TargetLanguage : int {
    NoLanguage = 0,
    Cobol = 1,
    Pli = 10,
    Assembler = 20,
    C = 30,
    Documentation = 40,
};

enum class JclKind : int {
    NoJcl = 0,
    Compile = 1,
    CompileLink = 2,
    CompileLinkGo = 3,
    Go = 4,
    Iebupdte = 5,
    Iebptpch = 6,
    UserDefinedA = 10,
    UserDefinedB = 11,
};

enum class DataClass : int {
    ZonedDate = 20,
    PackedDate = 21,
    Character = 23,
};

// Passed to the host date routines by the generated programs.
enum class DateFormat : int {
    NoDate = 0,
    ZonedMmDdYy = 5,
    PackedYyDdd = 6,
};

// The class of one record position, as held in byteClassRow.
enum ByteClass : char {
    ZonedDigit = 'Z',
    PackedSign = 'S',
    PackedDigits = 'b',
    Letter = 'A',
    MinusSeen = '-',
    SlashSeen = '/',
    BlankOrUnclassed = ' ',
};

constexpr int TextOf24 = 24;
constexpr int TextOf44 = 44;
constexpr int FieldNameWidth = 28;
constexpr int MaximumFields = 100;
constexpr int MaximumPositions = 200;
constexpr int RecordViewLines = 9;
// Every position can start a field, so no more positions than fields are analysed.
constexpr int MaximumRecordLength = MaximumFields;

struct LogonInfoRecord {
    char userId[TextOf24];
    char project[TextOf24];
};

struct AnalysisParametersRecord {
    int recordLength;
    int recordCount;
};

struct GenerationOptionsRecord {
    GenerateOption generateOption;
    TargetLanguage targetLanguage;
    JclKind jclKind;
};

struct FieldDefinition {
    char name[FieldNameWidth];
    int lengthMinusOne;
    DataClass dataClass;
    DateFormat dateFormat;
};

struct FieldLayoutRecord {
    FieldDefinition fields[MaximumFields];
    int fieldCount;
};

// Sixteen flags, one per nibble value.
struct NibbleSet {
    unsigned char member[16];
};

// The four nibble sets, in the order of the match arrays of the work area.
enum NibbleSetIndex : int {
    SignNibbleSet = 0,
    DigitNibbleSet = 1,
    LetterZoneNibbleSet = 2,
    FNibbleSet = 3,
    NibbleSetCount = 4,
};

extern const NibbleSet SignNibbles;        // C, D, F
extern const NibbleSet DigitNibbles;       // 0 to 9
extern const NibbleSet LetterZoneNibbles;  // C, D, E
extern const NibbleSet FNibble;            // F
extern const NibbleSet* const NibbleSets[NibbleSetCount];

// The flags of specialBytesSeen, per position.
enum SpecialByte : int {
    SlashByte = 0,  // EBCDIC 0x61
    MinusByte = 1,  // EBCDIC 0x60
    BlankByte = 2,  // EBCDIC 0x40
    SpecialByteCount = 3,
};

struct AnalysisWorkAreaRecord {
    char fieldTypeRow[MaximumPositions];
    int fieldOfPosition[MaximumPositions];
    char fieldNameRow[MaximumPositions];
    char byteClassRow[MaximumPositions];
    unsigned char specialBytesSeen[MaximumPositions][SpecialByteCount];
    char leftNibbleRow[MaximumPositions];
    char rightNibbleRow[MaximumPositions];
    unsigned char highNibblesSeen[MaximumPositions][16];
    unsigned char lowNibblesSeen[MaximumPositions][16];
    unsigned char highNibbleMatches[NibbleSetCount][MaximumPositions];
    unsigned char lowNibbleMatches[NibbleSetCount][MaximumPositions];
    char RecordView[RecordViewLines][MaximumPositions];
};

extern LogonInfoRecord LogonInfo;
extern char CurrentFileName[TextOf44];
extern IString StatusMessage;
extern IString DisplayText;
extern AnalysisParametersRecord AnalysisParameters;
extern GenerationOptionsRecord GenerationOptions;
extern FieldLayoutRecord FieldLayout;
extern AnalysisWorkAreaRecord AnalysisWorkArea;
extern int outputWindowOpen;

// What the stages of an analysis (sampling, classification, record view,
// segmentation) share besides the records above.
//
// The number of record positions an analysis works on: recordLength, held
// within 0 to MaximumRecordLength whatever AnalysisParameters says, so that
// no position lies outside the work area and no field outside FieldLayout.
int analyzedRecordLength();
// The record read last; positions 0 to analyzedRecordLength() - 1 are used.
extern unsigned char recordBuffer[MaximumPositions];
