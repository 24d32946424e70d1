/*
 * Replaces global new and delete with forms that go through Allocate and Release, which count
 * blocks, refuse chosen requests and mark watched addresses as deleted. The heap_probe functions
 * set and read the variables those two work on, so a setting lasts from test to test until it is
 * changed.
 */
#include "tests/support/HeapProbe.h"

#include <cstdlib>
#include <new>

namespace {

struct Watched {
  const void* object;
  bool deleted;
};

// Fixed storage: the allocation functions must not allocate.
Watched watched[32];
std::size_t watchedCount = 0;
std::size_t failingSize = 0;
long allocations = 0;
long liveBlocks = 0;
long firstFailing = 0;
long failingCount = 0;

Watched* Find(const void* object) {
  for (std::size_t i = 0; i < watchedCount; ++i) {
    if (watched[i].object == object) return &watched[i];
  }
  return nullptr;
}

void* Allocate(std::size_t size) {
  const long number = allocations++;
  // Numbers start at 0, and refused requests use one up too. With 10 made so far,
  // FailAllocations(2, 3) refuses numbers 12, 13 and 14 and lets 15 through.
  if (number >= firstFailing && number - firstFailing < failingCount) return nullptr;
  if (failingSize != 0 && size == failingSize) return nullptr;
  ++liveBlocks;
  // malloc(0) may return null, which operator new would take for a failure.
  return std::malloc(size == 0 ? 1 : size);
}

void Release(void* block) {
  if (!block) return;
  // The mark belongs to the address: it stays when the address is given out again, until Watch
  // clears it.
  if (Watched* w = Find(block)) w->deleted = true;
  --liveBlocks;
  std::free(block);
}

}  // namespace

namespace heap_probe {

long Allocations() { return allocations; }

long LiveBlocks() { return liveBlocks; }

void Watch(const void* object) {
  Watched* w = Find(object);
  if (!w) {
    // Slots are not given back, so the 33rd different address ends the program.
    if (watchedCount == sizeof watched / sizeof watched[0]) std::abort();
    w = &watched[watchedCount++];
    w->object = object;
  }
  w->deleted = false;
}

bool Deleted(const void* object) {
  Watched* w = Find(object);
  return w && w->deleted;
}

void FailAllocationsOf(std::size_t size) { failingSize = size; }

void FailAllocations(long allowed, long failures) {
  firstFailing = allocations + allowed;
  failingCount = failures;
}

}  // namespace heap_probe

void* operator new(std::size_t size) {
  void* block = Allocate(size);
  if (!block) throw std::bad_alloc();
  return block;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }

void operator delete(void* block) noexcept { Release(block); }

void operator delete(void* block, std::size_t) noexcept { Release(block); }

void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }

// The sanitizers' array forms would not come through the functions above.
void* operator new[](std::size_t size) { return ::operator new(size); }

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }

void operator delete[](void* block) noexcept { Release(block); }

void operator delete[](void* block, std::size_t) noexcept { Release(block); }
