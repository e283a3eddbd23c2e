// The shared records and the constant nibble sets (see records.h).
#include "engine/records.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Defines the global state shared by the windows and the engine, together with constant nibble
// sets built as flag tables, so that testing a nibble is a single array lookup; values passed to
// the builder must lie within 0 to 15.
constexpr NibbleSet nibbleSetOf(std::initializer_list<int> values) {
    NibbleSet set{};
    for (int value : values) set.member[value] = 1;
    return set;
}

}  // namespace

const NibbleSet SignNibbles = nibbleSetOf({0xC, 0xD, 0xF});
const NibbleSet DigitNibbles = nibbleSetOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
const NibbleSet LetterZoneNibbles = nibbleSetOf({0xC, 0xD, 0xE});
const NibbleSet FNibble = nibbleSetOf({0xF});
// The order must follow NibbleSetIndex, since entry 3, for example, has to be the set that
// FNibbleSet stands for.
const NibbleSet* const NibbleSets[NibbleSetCount] = {&SignNibbles, &DigitNibbles, &LetterZoneNibbles,
                                                     &FNibble};

LogonInfoRecord LogonInfo;
char CurrentFileName[TextOf44];
// DisplayText is constructed before StatusMessage and so destroyed after it.
IString DisplayText;
IString StatusMessage;
AnalysisParametersRecord AnalysisParameters;
GenerationOptionsRecord GenerationOptions;
FieldLayoutRecord FieldLayout;
AnalysisWorkAreaRecord AnalysisWorkArea;
int outputWindowOpen;
unsigned char recordBuffer[MaximumPositions];

int analyzedRecordLength() { return std::clamp(AnalysisParameters.recordLength, 0, MaximumRecordLength); }
