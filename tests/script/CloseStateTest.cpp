// Closing the state deletes every constructed window still alive, each with "gc\n", and
// leaves the host's window alone. It ends the process's one state, so it is a program of
// its own.
#include "HeapProbe.h"
#include "PublishWindow.h"
#include "ScriptTesting.h"

#include <gtest/gtest.h>

namespace {

TEST(ClosingTheState, DeletesTheConstructedWindowsOnly) {
  Window host;
  lua_State* L = lua40::lua_open(0);
  ASSERT_NE(L, nullptr);
  lua40::lua_baselibopen(L);
  PublishWindowClass(L, &host);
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
  lua40::lua_close(L);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "gc\ngc\n");
  for (void* object : kept) EXPECT_TRUE(heap_probe::Deleted(object));
  EXPECT_FALSE(heap_probe::Deleted(&host));
  EXPECT_TRUE(host.HideWindow());
}

}  // namespace
