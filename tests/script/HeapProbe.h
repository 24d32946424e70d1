// The test program's own global allocation functions: they tell whether a watched object
// was deleted, and can make allocations of one size fail.
#pragma once

#include <cstddef>

namespace heap_probe {

// Starts watching an address; an earlier deletion at that address is forgotten.
void Watch(const void* object);
bool Deleted(const void* object);

// While not 0, every allocation of exactly this many bytes fails.
void FailAllocationsOf(std::size_t size);

}  // namespace heap_probe
