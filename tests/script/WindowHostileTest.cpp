// Scripts that misuse the methods and instance tables must neither crash nor reach a
// deleted object. A call on anything but a live instance of the class calls nothing and
// gives no result.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ScriptTesting.h"
#include "WindowScripting.h"
#include "tests/support/TestFiles.h"

namespace {

using WindowHostileTest = WindowScriptTest;

const char* const kMethods[] = {"MoveWindow", "PlaceWindow", "ResizeWindow", "ShowWindow",
                                "HideWindow"};

TEST_F(WindowHostileTest, AFirstValueThatIsNoInstanceCallsNothing) {
  // plain_table resembles an instance, with a value at key 0 and a method's name, but the class
  // did not build it.
  ASSERT_TRUE(Runs(L, "a = Window()\nplain_table = {[0] = window, MoveWindow = 1}"));
  for (const char* method : kMethods) {
    // The lists cover no value at all, field calls without self (10, 20), values of other types,
    // and the raw values at key 0, which are not the instance tables that hold them.
    for (const char* values :
         {"", "nil", "10, 20", "10, 10, 20", "{}, 1, 2", "plain_table, 1, 2", "nil, 1, 2",
          "'window', 1, 2", "print", "true, 1, 2", "a.MoveWindow, 1, 2", "rawget(a, 0), 1, 2",
          "rawget(window, 0), 1, 2"}) {
      for (const char* owner : {"window", "a"}) {
        std::string call = std::string(owner) + "." + method + "(" + values + ")";
        // Counting with select tells no result from a nil result: a method that returned nil would
        // give 1 here.
        EXPECT_TRUE(Runs(L, "assert(select('#', " + call + ") == 0)")) << call;
      }
    }
  }
  EXPECT_EQ(FieldsOf(host), kHostPlacement);
  EXPECT_EQ(FieldsOf(*static_cast<Window*>(ObjectOf(L, "a"))), (Placement{0, 0, 0, 0, false}));
}

TEST_F(WindowHostileTest, PositionsAreHeldToThe32BitRange) {
  // Sums that leave the range stop at its end instead of wrapping: 100 + 2147483647 gives
  // 2147483647, and -5 - 2147483648 gives -2147483648. Infinities go to the nearer end and 0/0
  // reads as 0. The resize in the last chunk must leave the position alone.
  const struct {
    const char* chunk;
    int x, y;
  } cases[] = {
      {"window:MoveWindow(2147483647, 0)", INT32_MAX, 100},
      {"window:MoveWindow(0, 1/0)", 100, INT32_MAX},
      {"window:PlaceWindow(-5, -5) window:MoveWindow(-1e300, -2147483648)", INT32_MIN, INT32_MIN},
      {"window:PlaceWindow(2147483647, 0)", INT32_MAX, 0},
      {"window:PlaceWindow(0/0, -1/0) window:ResizeWindow(-1/0, -1/0)", 0, INT32_MIN},
  };
  for (const auto& c : cases) {
    // MoveWindow adds to the current position, so each case has to start from 100, 100.
    Apply(host, kHostPlacement);
    EXPECT_TRUE(Runs(L, c.chunk));
    EXPECT_EQ(host.x, c.x) << c.chunk;
    EXPECT_EQ(host.y, c.y) << c.chunk;
  }
}

TEST_F(WindowHostileTest, LoadersTakeTextOnly) {
  const std::string text = TempPath("text.lua");
  const std::string binary = TempPath("binary.lua");
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before a script loads them.
  std::ofstream(text, std::ios::binary) << "return x, 2";
  std::ofstream(binary, std::ios::binary) << "\x1bLuaT";
  ASSERT_TRUE(Runs(L, "a, b, x = [[" + text + "]], [[" + binary + "]], 1"));
  // A leading byte 27 marks a binary chunk in Lua, and mode 'b' or 'bt' must not let one in.
  // dofile raises its error, so pcall turns it into a value to print.
  for (const char* refused :
       {"load('\\27LuaT')", "load('\\27LuaT', 'name', 'b')", "load('\\27LuaT', nil, 'bt', {})",
        "load(function() return '\\27' end)", "loadfile(b)", "loadfile(b, 'b')",
        "pcall(dofile, b)"}) {
    EXPECT_THAT(OutputOf(L, std::string("print(") + refused + ")"),
                ::testing::HasSubstr("attempt to load a binary chunk"))
        << refused;
  }
  // Text still loads and the environment is honoured: x is 1 as a global and 3 in the given table.
  // The chunk clears x itself because TearDown does not.
  EXPECT_TRUE(
      Runs(L,
           "assert(load('return x')() == 1 and load('return x', 'n', 'bt', {x = 3})() == 3)\n"
           "assert(loadfile(a)() == 1 and loadfile(a, nil, {x = 3})() == 3)\n"
           "assert(dofile(a) == 1 and select(2, dofile(a)) == 2)\n"
           "assert(not load('return x', 'n', 'b')) x = nil"));
  std::remove(text.c_str());
  std::remove(binary.c_str());
}

TEST_F(WindowHostileTest, AClosureOutlivesItsInstance) {
  // The closure in f does not keep its window alive, so the line appears while f is still held.
  EXPECT_EQ(OutputOf(L, "f = Window().PlaceWindow\ncollectgarbage()\ncollectgarbage()"), "gc\n");
  EXPECT_TRUE(Runs(L, "assert(f(window, 7, 8) == 1)\nassert(f() == nil)"));
  EXPECT_EQ(FieldsOf(host), (Placement{7, 8, 640, 480, true}));
}

TEST_F(WindowHostileTest, AnInstanceKeptAliveByAFinaliserHasNoObjectLeft) {
  // Once the block ends, w is reachable just through the finaliser's closure, which puts it back
  // into a global.
  EXPECT_EQ(OutputOf(L,
                     "do\n"
                     "  local w = Window()\n"
                     "  setmetatable({}, {__gc = function() saved = w end})\n"
                     "end\n"
                     "collectgarbage()\ncollectgarbage()"),
            "gc\n");
  // The table still belongs to its class, as the refused assignment shows, but calls through its
  // own closures and through the host's must give nothing.
  EXPECT_EQ(OutputOf(L,
                     "assert(type(saved) == 'table')\n"
                     "assert(saved:MoveWindow(1, 2) == nil)\n"
                     "assert(saved.PlaceWindow(saved, 1, 2) == nil)\n"
                     "assert(saved:ShowWindow() == nil and saved:HideWindow() == nil)\n"
                     "assert(window.ResizeWindow(saved, 1, 2) == nil)\n"
                     "assert(saved.Foo == nil)\nsaved.MoveWindow = 0"),
            "  ERROR : trying to assign a function\n");
  EXPECT_EQ(FieldsOf(host), kHostPlacement);
  // The line was printed when the object went, so the end of the table itself prints no second
  // one.
  EXPECT_EQ(OutputOf(L, "saved = nil\ncollectgarbage()\ncollectgarbage()"), "");
}

TEST_F(WindowHostileTest, MetatablesOfInstancesCannotBeTakenApart) {
  ASSERT_TRUE(Runs(L, "a = Window()"));
  for (const char* self : {"window", "a"}) {
    std::string s = self;
    // If the metatable can be obtained, the chunk tries to clear each entry, under pcall since
    // rawset may be refused, and then checks that calls and reads still work.
    std::string chunk =
        "assert(not pcall(setmetatable, " + s + ", nil))\n" + "assert(not pcall(setmetatable, " +
        s + ", {}))\n" + "local m = getmetatable(" + s + ")\n" +
        "if type(m) == 'table' then\n"
        "  for k in pairs(m) do pcall(rawset, m, k, nil) end\n"
        "end\n" +
        "assert(" + s + ":PlaceWindow(3, 4) == 1)\n" + "assert(" + s + ".Foo == nil)";
    EXPECT_TRUE(Runs(L, chunk)) << chunk;
    EXPECT_EQ(OutputOf(L, s + ".HideWindow = 1"), "  ERROR : trying to assign a function\n");
  }
  EXPECT_EQ(FieldsOf(host), (Placement{3, 4, 640, 480, true}));
  EXPECT_EQ(FieldsOf(*static_cast<Window*>(ObjectOf(L, "a"))).x, 3);
}

}  // namespace
