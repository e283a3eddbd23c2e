// The classification of record positions by the nibbles and bytes seen there.
//
// After the first pass of an analysis every position knows which high and
// low nibble values and which special bytes (blank, minus, slash) occurred in
// the sampled records. classifyNibbles matches those values against the four
// nibble sets and fills the left- and right-nibble rows; classifyBytes gives
// each position its byte class, on which the field cutting rests. Only the
// set of values seen counts, not how often or in which record.
#pragma once

#include "engine/records.h"

// 1 when the values seen form a non-empty subset of the set, else 0.
int nibbleSetMatches(const NibbleSet& set, const unsigned char seen[16]);
void classifyNibbles();
void classifyBytes();
