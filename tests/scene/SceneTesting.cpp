#include "SceneTesting.h"

#include <cstddef>
#include <new>

namespace scene_testing {

bool failObjectAllocations = false;
bool failArrayAllocations = false;

uint32_t SeedGivingState(uint32_t state) {
  // seed * 214013 + 2531011 = state (mod 2^32); 214013 is odd, so it has an inverse.
  uint32_t inverse = 214013u;  // Newton's iteration doubles the correct low bits each time
  for (int i = 0; i < 5; ++i) inverse *= 2u - 214013u * inverse;
  return (state - 2531011u) * inverse;
}

}  // namespace scene_testing

// The scene allocates with nothrow new; these let a test make it fail.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (scene_testing::failObjectAllocations) return nullptr;
  try {
    return ::operator new(size);
  } catch (...) {
    return nullptr;
  }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  if (scene_testing::failArrayAllocations) return nullptr;
  try {
    return ::operator new[](size);
  } catch (...) {
    return nullptr;
  }
}
