// The test program's own global allocation functions: they count allocations, tell whether an
// object was deleted, and make allocations fail.
#pragma once

#include <cstddef>

namespace heap_probe {

long Allocations();  // asked for so far, granted or not
long LiveBlocks();

// Starts watching an address; an earlier deletion at that address is forgotten.
void Watch(const void* object);
bool Deleted(const void* object);

// While not 0, every allocation of exactly this many bytes fails.
void FailAllocationsOf(std::size_t size);
// After `allowed` more allocations, the next `failures` fail.
void FailAllocations(long allowed, long failures);

}  // namespace heap_probe
