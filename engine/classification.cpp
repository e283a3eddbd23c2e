// Nibble and byte classes of the record positions (see classification.h).
#include "engine/classification.h"

#include "engine/records.h"

namespace {

// Turns the values seen at each record position into one-character classes. The nibble flags are
// first reduced to one match flag per nibble set, kept in AnalysisWorkArea, and the nibble rows
// and byte classes are derived from those. classifyNibbles therefore has to run before
// classifyBytes, which would otherwise read match flags left from an earlier analysis.
void matchNibbleSets(int position) {
    AnalysisWorkAreaRecord& area = AnalysisWorkArea;
    for (int set = 0; set < NibbleSetCount; ++set)
        area.highNibbleMatches[set][position] =
            static_cast<unsigned char>(nibbleSetMatches(*NibbleSets[set], area.highNibblesSeen[position]));
    for (int set = 0; set < NibbleSetCount; ++set)
        area.lowNibbleMatches[set][position] =
            static_cast<unsigned char>(nibbleSetMatches(*NibbleSets[set], area.lowNibblesSeen[position]));
}

// Later rules replace earlier ones; with no rule the blank of preparation stays.
void setLeftNibbleClass(int position) {
    AnalysisWorkAreaRecord& area = AnalysisWorkArea;
    char& nibbleClass = area.leftNibbleRow[position];
    if (area.highNibbleMatches[LetterZoneNibbleSet][position]) nibbleClass = 'a';
    if (area.highNibbleMatches[SignNibbleSet][position]) nibbleClass = 's';
    if (area.highNibbleMatches[DigitNibbleSet][position]) nibbleClass = '9';
    // Tested last, so a position whose high nibbles match both the sign set and the F set ends as
    // 'f', not 's'.
    if (area.highNibbleMatches[FNibbleSet][position]) nibbleClass = 'f';
}

void setRightNibbleClass(int position) {
    AnalysisWorkAreaRecord& area = AnalysisWorkArea;
    char& nibbleClass = area.rightNibbleRow[position];
    if (area.lowNibbleMatches[LetterZoneNibbleSet][position]) nibbleClass = 'a';
    // Unlike the left row, a sign match gives 'a' here, so this row never receives an 's'.
    if (area.lowNibbleMatches[SignNibbleSet][position]) nibbleClass = 'a';
    if (area.lowNibbleMatches[DigitNibbleSet][position]) nibbleClass = '9';
    if (area.lowNibbleMatches[FNibbleSet][position]) nibbleClass = 'f';
}

// The rules run in order and each one that applies replaces the class, so a
// blank seen at the position wins over everything, then a slash, then a minus.
char byteClassOf(int position) {
    const AnalysisWorkAreaRecord& area = AnalysisWorkArea;
    auto high = [&](int set) { return area.highNibbleMatches[set][position] != 0; };
    auto low = [&](int set) { return area.lowNibbleMatches[set][position] != 0; };
    char byteClass = BlankOrUnclassed;
    if (high(SignNibbleSet) && low(DigitNibbleSet)) byteClass = ZonedDigit;
    if (high(FNibbleSet) && low(DigitNibbleSet)) byteClass = ZonedDigit;
    if (high(DigitNibbleSet) && low(FNibbleSet)) byteClass = PackedSign;
    if (high(DigitNibbleSet) && low(SignNibbleSet)) byteClass = PackedSign;
    if (high(DigitNibbleSet) && low(DigitNibbleSet)) byteClass = PackedDigits;
    // Stands after the packed rules: high nibbles that match both the digit and the letter-zone
    // set give Letter, not PackedDigits.
    if (high(LetterZoneNibbleSet) && low(DigitNibbleSet)) byteClass = Letter;
    if (area.specialBytesSeen[position][MinusByte]) byteClass = MinusSeen;
    if (area.specialBytesSeen[position][SlashByte]) byteClass = SlashSeen;
    // One blank in any sampled record is enough, and the result is the same value as for a
    // position no rule matched.
    if (area.specialBytesSeen[position][BlankByte]) byteClass = BlankOrUnclassed;
    return byteClass;
}

}  // namespace

int nibbleSetMatches(const NibbleSet& set, const unsigned char seen[16]) {
    bool anyInside = false;
    for (int value = 0; value < 16; ++value) {
        if (!seen[value]) continue;
        // A single value outside the set decides: with 1 and 12 seen, a set holding 1 but not 12
        // gives 0.
        if (!set.member[value]) return 0;
        anyInside = true;
    }
    // With no values seen, as when no record was sampled, the answer is 0, so an unseen position
    // matches no set.
    return anyInside ? 1 : 0;
}

void classifyNibbles() {
    for (int position = 0; position < analyzedRecordLength(); ++position) {
        matchNibbleSets(position);
        setLeftNibbleClass(position);
        setRightNibbleClass(position);
    }
    StatusMessage = "p1enib";
}

// prepareAnalysis doesn't reset byteClassRow; each position up to the analyzed length is
// overwritten here instead.
void classifyBytes() {
    for (int position = 0; position < analyzedRecordLength(); ++position)
        AnalysisWorkArea.byteClassRow[position] = byteClassOf(position);
}
