// Closing the state deletes every constructed window still alive, each with "gc\n", and
// leaves the host's window alone.
#include <gtest/gtest.h>

#include "ScriptTesting.h"
#include "tests/support/HeapProbe.h"
#include "tests/support/LoadedModule.h"
#include "tests/support/MemoryRenderer.h"

namespace {

TEST(ClosingTheState, DeletesTheConstructedWindowsOnly) {
  support::MemoryRenderer renderer;
  LoadedModule loaded;
  loaded.module.Init(&renderer);
  Window& host = loaded.host.window;
  lua_State* L = loaded.module.script;
  ASSERT_NE(L, nullptr);
  PublishObjectOf(L);

  ASSERT_TRUE(Runs(L, "a, b, c = Window(), Window(), Window()"));
  void* kept[] = {ObjectOf(L, "a"), ObjectOf(L, "b")};
  void* dropped = ObjectOf(L, "c");
  for (void* object : kept) heap_probe::Watch(object);
  heap_probe::Watch(dropped);
  heap_probe::Watch(&host);
  EXPECT_EQ(OutputOf(L, "c = nil\ncollectgarbage()"), "gc\n");
  EXPECT_TRUE(heap_probe::Deleted(dropped));

  ::testing::internal::CaptureStdout();
  loaded.module.Release();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "gc\ngc\n");
  for (void* object : kept) EXPECT_TRUE(heap_probe::Deleted(object));
  EXPECT_FALSE(heap_probe::Deleted(&host));
  EXPECT_TRUE(host.HideWindow());
}

// Runs the chunk in a fresh module, the interpreter's memory running out after `allowed`
// allocations (never, if negative) and staying out while it closes. Then every window must be
// deleted once: the heap is as before. The result of lua_dostring.
int ExpectNoWindowLost(const char* chunk, int allowed = -1) {
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const long before = heap_probe::LiveBlocks();
  int result;
  {
    support::MemoryRenderer renderer;
    LoadedModule loaded;
    loaded.module.Init(&renderer);
    lua40::SetAllocationFailure(allowed >= 0, allowed);
    result = lua40::lua_dostring(loaded.module.script, chunk);
  }
  lua40::SetAllocationFailure(false);
  const long lost = heap_probe::LiveBlocks() - before;
  ::testing::internal::GetCapturedStderr();
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(lost, 0) << chunk << ", with " << allowed << " allocations";
  return result;
}

TEST(ClosingTheState, NoHostileScriptLosesAWindow) {
  for (const char* chunk : {
           "k = setmetatable({}, {__gc = function() Window() end})",
           "k = setmetatable({}, {__gc = function() w = Window() w:HideWindow() error('x') end})",
           "local function f() Window() collectgarbage() pcall(f) end f()",
           "local function f() pcall(Window) pcall(f) end f() collectgarbage()",
           "a, b = Window(), Window() rawset(a, 0, rawget(b, 0)) collectgarbage()",
       }) {
    EXPECT_EQ(ExpectNoWindowLost(chunk), 0) << chunk;
  }
}

TEST(ClosingTheState, RunningOutOfMemoryAnywhereInAScriptLosesNoWindow) {
  const char chunk[] = "a = Window() Window() collectgarbage() b = Window() collectgarbage()";
  int allowed = 0;
  while (ExpectNoWindowLost(chunk, allowed) != 0) ASSERT_LT(++allowed, 1000);
  EXPECT_GT(allowed, 0);
}

}  // namespace
