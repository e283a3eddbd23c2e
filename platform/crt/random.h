// The C standard's sample pseudo-random generator, as the workstation's runtime
// had it: the programs' random picks depend on its exact sequence. glibc's own
// rand is a different generator, so the programs call these instead.
#pragma once

namespace crt {

constexpr int RandMax = 0x7FFF;

// The next value, from 0 to RandMax. The seed is 1 until srand is called.
int rand();
void srand(unsigned seed);

}  // namespace crt
