// A frame allocates nothing: every allocation of the process is counted while frames run.
#include "tests/support/TestFiles.h"
#include "module/Module.h"
#include "tests/support/MemoryRenderer.h"
#include "host/Host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {
// Both are plain constants at start-up, so the operators below can run before any dynamic
// initialisation.
bool counting = false;
int allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  // malloc may answer a request for 0 bytes with null, but operator new must return a real
  // pointer, so 1 byte is asked for.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The array forms forward to the single ones, so an allocation is counted once.
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return ::operator new(size, tag);
}
// Each form frees with free, because every form of new above takes its memory from malloc.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(UpdateAllocations, FramesAllocateNothing) {
  std::string logPath = TempPath("alloc.log");
  Host host;
  host.log.Open(logPath.c_str(), false, 0);
  support::MemoryRenderer renderer;
  Module module;
  module.host = &host;
  ASSERT_TRUE(module.Init(&renderer));
  module.OnKeyDown(VK_UP);
  module.Update(0, &renderer);  // first use of any function-local scratch
  // Nothing but Update runs while counting is on; a test macro in the loop could allocate and
  // spoil the count.
  counting = true;
  for (uint32_t frame = 1; frame < 50; ++frame) module.Update(frame, &renderer);
  counting = false;
  EXPECT_EQ(allocations, 0);
  module.Release();
  // With a name left, the log's end banner would create the file again after its removal.
  host.log.fileName.clear();
  std::remove(logPath.c_str());
}

}  // namespace
