// The allocator of one state.
#pragma once

#include <cstddef>

namespace lua40::layer {

class Memory {
 public:
  // A lua_Alloc; self is the state's Memory.
  static void* Allocate(void* self, void* block, size_t oldSize, size_t size);

  // From now on, what the heap refuses comes from a small reserve: enough for a closing state
  // to call its last "gc" handlers with no memory left.
  void OpenReserve() { reserveOpen_ = true; }

 private:
  void* FromReserve(size_t size);
  bool InReserve(const void* block) const;

  bool reserveOpen_ = false;
  size_t reserveUsed_ = 0;
  alignas(std::max_align_t) char reserve_[16 * 1024];
};

}  // namespace lua40::layer
