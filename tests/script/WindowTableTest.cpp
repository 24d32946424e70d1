// What scripts see of instance tables: the constructor, reads, writes and closures.
#include <gtest/gtest.h>

#include <string>

#include "Placement.h"
#include "ScriptTesting.h"
#include "WindowScripting.h"
#include "script/ScriptClass.h"

namespace {

const char* const kMethods[] = {"MoveWindow", "PlaceWindow", "ResizeWindow", "ShowWindow",
                                "HideWindow"};

using WindowTableTest = WindowScriptTest;

TEST_F(WindowTableTest, ConstructorGivesATableWithTheFiveMethodsPerObject) {
  ASSERT_TRUE(Runs(L,
                   "a = Window()\nb = Window(1, 'two', {})\n"
                   "assert(type(a) == 'table' and type(b) == 'table' and a ~= b)"));
  for (const char* method : kMethods) {
    std::string m = method;
    // Two reads of a method must give the same function, so a read may not make a new closure.
    EXPECT_TRUE(Runs(L, "assert(type(a." + m + ") == 'function' and a." + m + " == a." + m +
                            ")\nassert(type(b." + m + ") == 'function')"));
  }
  void* first = ObjectOf(L, "a");
  void* second = ObjectOf(L, "b");
  EXPECT_NE(first, nullptr);
  EXPECT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_NE(first, &host);
}

TEST_F(WindowTableTest, ReadsOfOtherKeysYieldNilSilently) {
  ASSERT_TRUE(Runs(L, "a = Window()"));
  // These include a method name in the wrong case, C++ field names, and 0 as number and as text.
  // The object is kept at the number 0, so a raw read would find it.
  for (const char* key :
       {"Foo", "movewindow", "[0]", "[1]", "[-1]", "[0.5]", "[true]", "x", "hwnd", "[\"0\"]"}) {
    std::string k = key;
    // [0] becomes window[0], while Foo becomes window.Foo.
    std::string index = k[0] == '[' ? k : "." + k;
    for (const char* self : {"window", "a"}) {
      std::string chunk = std::string("assert(") + self + index + " == nil)";
      EXPECT_EQ(OutputOf(L, chunk), "") << chunk;
    }
  }
}

TEST_F(WindowTableTest, AssigningAMethodIsRefusedOnceEachAndTheMethodStays) {
  ASSERT_TRUE(Runs(L, "a = Window()"));
  Window* constructed = static_cast<Window*>(ObjectOf(L, "a"));
  ASSERT_NE(constructed, nullptr);
  for (const char* method : kMethods) {
    for (const char* self : {"window", "a"}) {
      // The replacement returns 7, so if it were stored, the calls below would not answer 1.
      std::string chunk = std::string(self) + "." + method + " = function() return 7 end";
      EXPECT_EQ(OutputOf(L, chunk), "  ERROR : trying to assign a function\n") << chunk;
    }
  }
  // A number is refused for a method's name as a function is, and brackets name the same key as a
  // dot.
  EXPECT_EQ(OutputOf(L, "window['PlaceWindow'] = 5"), "  ERROR : trying to assign a function\n");
  // A constructed window starts hidden and without size; it is made visible here so that
  // HideWindow has an effect to show.
  Apply(*constructed, Placement{0, 0, 640, 480, true});
  EXPECT_TRUE(Runs(L,
                   "assert(window:PlaceWindow(3, 4) == 1)\n"
                   "assert(a:PlaceWindow(5, 6) == 1)\nassert(a:HideWindow() == 1)"));
  EXPECT_EQ(FieldsOf(host), (Placement{3, 4, 640, 480, true}));
  EXPECT_EQ(FieldsOf(*constructed), (Placement{5, 6, 640, 480, false}));
}

TEST_F(WindowTableTest, AssigningOtherKeysStoresNothingAndPrintsNothing) {
  ASSERT_TRUE(Runs(L, "a = Window()"));
  // The writes to key 0 matter most: if stored, they would replace or drop the object that the
  // methods act on.
  for (const char* assignment : {"window.Foo = 1", "a.Foo = 'text'", "a.x = 5", "a[1] = {}",
                                 "window[0] = 5", "a[0] = nil", "a[0] = window"}) {
    EXPECT_EQ(OutputOf(L, assignment), "") << assignment;
  }
  EXPECT_TRUE(Runs(L,
                   "assert(window.Foo == nil and a.Foo == nil and a.x == nil)\n"
                   "assert(a[1] == nil and window[0] == nil and a[0] == nil)"));
  // Key 0 still holds each table's own object.
  EXPECT_EQ(ObjectOf(L, "window"), &host);
  EXPECT_TRUE(Runs(L, "assert(window:MoveWindow(1, 2) == 1)"));
  EXPECT_EQ(FieldsOf(host), (Placement{101, 102, 640, 480, true}));
}

TEST_F(WindowTableTest, AClosureActsOnTheInstancePassedFirst) {
  ASSERT_TRUE(Runs(L, "a, b = Window(), Window()"));
  Window* first = static_cast<Window*>(ObjectOf(L, "a"));
  Window* second = static_cast<Window*>(ObjectOf(L, "b"));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Both start equal, so each change shows which window a call reached.
  Apply(*first, Placement{0, 0, 10, 10, false});
  Apply(*second, Placement{0, 0, 10, 10, false});
  // Each function is read from one table and called on another: a's PlaceWindow moves b, the
  // host's ResizeWindow sizes a, and a's ShowWindow shows b.
  EXPECT_TRUE(Runs(L,
                   "f = a.PlaceWindow\nassert(f(b, 3, 4) == 1)\n"
                   "assert(window.ResizeWindow(a, 7, 8) == 1)\nassert(a.ShowWindow(b) == 1)"));
  EXPECT_EQ(FieldsOf(*first), (Placement{0, 0, 7, 8, false}));
  EXPECT_EQ(FieldsOf(*second), (Placement{3, 4, 10, 10, true}));
  EXPECT_EQ(FieldsOf(host), (Placement{100, 100, 640, 480, true}));
}

// With no result a read gives nil; the second handler swallows a write without the error line.
int ReadNothing(lua_State*) { return 0; }
int StoreNothing(lua_State*) { return 0; }

TEST_F(WindowTableTest, EveryBuildInstallsTheTableHandlersAgain) {
  ASSERT_TRUE(Runs(L, "a = Window()"));
  // The tag belongs to the class, so these handlers take over for a as well, although it was built
  // earlier.
  lua40::lua_pushcclosure(L, ReadNothing, 0);
  lua40::lua_settagmethod(L, ScriptClass<Window>::tag, "gettable");
  lua40::lua_pushcclosure(L, StoreNothing, 0);
  lua40::lua_settagmethod(L, ScriptClass<Window>::tag, "settable");
  // Proves that the replaced handlers are in force, without which the next check would show
  // nothing.
  EXPECT_EQ(OutputOf(L, "assert(a.MoveWindow == nil)\na.MoveWindow = 1"), "");
  // Building b installs the class's handlers for the shared tag, so a gets its methods back too.
  EXPECT_EQ(OutputOf(L,
                     "b = Window()\nassert(a.MoveWindow ~= nil and b.MoveWindow ~= nil)\n"
                     "a.MoveWindow = 1"),
            "  ERROR : trying to assign a function\n");
}

}  // namespace
