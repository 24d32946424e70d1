// The Windows C runtime's rand rule, so that a seed gives the same heightmap on both builds.
// Linked into each binary (never exported), it takes the place of the C library's rand.
#include <cstdlib>

namespace {
unsigned int randState = 1;
}

extern "C" void srand(unsigned int seed) noexcept { randState = seed; }

extern "C" int rand() noexcept {
  randState = randState * 214013u + 2531011u;
  return static_cast<int>((randState >> 16) & 0x7FFF);
}
