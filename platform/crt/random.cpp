// The sample generator: next = next * 1103515245 + 12345 (mod 2^32), and the
// result is bits 16 to 30 of the new value.
#include "platform/crt/random.h"

#include <cstdint>

namespace crt {
namespace {

constinit std::uint32_t next = 1;

}  // namespace

int rand() {
    next = next * 1103515245u + 12345u;
    return static_cast<int>((next >> 16) & RandMax);
}

void srand(unsigned seed) { next = seed; }

}  // namespace crt
