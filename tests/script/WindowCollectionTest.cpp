// Collection: constructed windows are deleted with "gc\n", the host's window never.
#include <gtest/gtest.h>

#include "ScriptTesting.h"
#include "WindowScripting.h"
#include "tests/support/HeapProbe.h"

namespace {

using WindowCollectionTest = WindowScriptTest;

// Watching has to begin before the collections, because Deleted answers false for an address that
// is not watched.
TEST_F(WindowCollectionTest, EachCollectedWindowPrintsGcOnceAndIsDeleted) {
  ASSERT_TRUE(Runs(L, "a, b = Window(), Window()"));
  void* first = ObjectOf(L, "a");
  void* second = ObjectOf(L, "b");
  heap_probe::Watch(first);
  heap_probe::Watch(second);

  EXPECT_EQ(OutputOf(L, "collectgarbage()"), "");
  EXPECT_FALSE(heap_probe::Deleted(first));

  // The second collection must add no output: a window finalised twice would print another line.
  EXPECT_EQ(OutputOf(L, "a = nil\ncollectgarbage()\ncollectgarbage()"), "gc\n");
  EXPECT_TRUE(heap_probe::Deleted(first));
  EXPECT_FALSE(heap_probe::Deleted(second));

  // The window from b and the three that the loop drops at once make four lines, 1 + 3.
  EXPECT_EQ(OutputOf(L, "b = nil\nfor i = 1, 3 do Window() end\ncollectgarbage()"),
            "gc\ngc\ngc\ngc\n");
  EXPECT_TRUE(heap_probe::Deleted(second));
}

TEST_F(WindowCollectionTest, TheHostsWindowIsNeverDeleted) {
  heap_probe::Watch(&host);
  EXPECT_EQ(OutputOf(L, "window = nil\ncollectgarbage()\ncollectgarbage()"), "");
  EXPECT_FALSE(heap_probe::Deleted(&host));
  // Moves are relative, so the host goes from 100, 100 to 101, 101.
  EXPECT_TRUE(host.MoveWindow(1, 1));
  EXPECT_EQ(FieldsOf(host), (Placement{101, 101, 640, 480, true}));
}

TEST_F(WindowCollectionTest, AFailedAllocationGivesAnInstanceWithoutObject) {
  heap_probe::FailAllocationsOf(sizeof(Window));
  bool constructed = Runs(L, "a = Window()");
  // Lifted before the assertion, which leaves the test when it fails and would otherwise leave
  // later allocations of this size failing.
  heap_probe::FailAllocationsOf(0);
  ASSERT_TRUE(constructed);
  EXPECT_EQ(ObjectOf(L, "a"), nullptr);
  EXPECT_EQ(OutputOf(L,
                     "assert(type(a.MoveWindow) == 'function')\n"
                     "assert(a:MoveWindow(1, 2) == nil and a:HideWindow() == nil)\n"
                     "a.HideWindow = 1\na.Foo = 2\nassert(a.Foo == nil)"),
            "  ERROR : trying to assign a function\n");
  // The instance prints its line although it had no object to delete.
  EXPECT_EQ(OutputOf(L, "a = nil\ncollectgarbage()"), "gc\n");
}

}  // namespace
