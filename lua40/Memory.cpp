/*
 * Serves a state's memory from the C heap and, once the reserve is open, from a fixed buffer when
 * the heap refuses or a block already there must grow. The failure switch is shared by all states
 * and affects only requests that go through FromHeap.
 */
#include "lua40/Memory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "lua40/lua40.h"

namespace lua40 {

namespace {

bool failing = false;
int allowed = 0;

void* FromHeap(void* block, size_t size) {
  if (failing) {
    if (allowed == 0) return nullptr;
    --allowed;
  }
  return std::realloc(block, size);
}

}  // namespace

void SetAllocationFailure(bool fail, int allowedAllocations) {
  failing = fail;
  allowed = allowedAllocations;
}

namespace layer {

void* Memory::Allocate(void* self, void* block, size_t oldSize, size_t size) {
  Memory& memory = *static_cast<Memory*>(self);
  const bool onHeap = !memory.InReserve(block);
  if (size == 0) {
    if (onHeap) std::free(block);
    return nullptr;
  }
  // The test of block comes first because Lua passes an object kind, not a size, in oldSize for a
  // new block.
  if (block && size <= oldSize) return onHeap ? std::realloc(block, size) : block;
  if (void* grown = onHeap ? FromHeap(block, size) : nullptr) return grown;

  void* moved = memory.FromReserve(size);
  if (moved && block) {
    std::memcpy(moved, block, oldSize);
    if (onHeap) std::free(block);
  }
  return moved;
}

// Blocks are never given back: the state is about to end.
void* Memory::FromReserve(size_t size) {
  if (!reserveOpen_ || size > sizeof reserve_ - reserveUsed_) return nullptr;
  constexpr size_t kAlignment = alignof(std::max_align_t);
  void* block = reserve_ + reserveUsed_;
  // Rounding keeps the next block aligned: with an alignment of 16, a request for 20 bytes uses up
  // 32.
  reserveUsed_ += (size + kAlignment - 1) / kAlignment * kAlignment;
  return block;
}

bool Memory::InReserve(const void* block) const {
  // One unsigned comparison checks both ends, since an address below reserve_ wraps round to a
  // huge difference.
  return reinterpret_cast<uintptr_t>(block) - reinterpret_cast<uintptr_t>(reserve_) <
         sizeof reserve_;
}

}  // namespace layer

}  // namespace lua40
