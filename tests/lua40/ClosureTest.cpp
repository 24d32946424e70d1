/*
 * Checks how native closures see their upvalues and hand back results through the lua40 layer.
 * Tests push upvalues, wrap a C function around them, store it as a global and call it from
 * script. RecordStack copies what it finds on its stack into a variable that the test reads
 * afterwards.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Lua40Test.h"

using namespace lua40;
using ::testing::ElementsAreArray;

namespace {

// Shared with the tests because a lua_CFunction receives nothing but the state. It holds the
// values of the latest call only.
std::vector<std::string> stack;

// Records every value of the stack as text.
int RecordStack(lua_State* L) {
  stack.clear();
  for (int i = 1; i <= lua_gettop(L); ++i) {
    const char* text = lua_tostring(L, i);
    // Values without a text form, for which lua_tostring gives null, are recorded as "?".
    stack.push_back(text ? text : "?");
  }
  return 0;
}

double Number(lua_State* L, int index) { return lua_tonumber(L, index); }

}  // namespace

TEST_F(Lua40Test, UpvaluesStandAfterTheCallsValues) {
  struct Case {
    const char* call;
    std::vector<std::string> stack;
  };
  const Case cases[] = {{"f()", {"up1", "up2"}},
                        {"f('a')", {"a", "up1", "up2"}},
                        {"f('a', 'b', 'c')", {"a", "b", "c", "up1", "up2"}}};
  lua_pushstring(L, "up1");
  lua_pushstring(L, "up2");
  lua_pushcclosure(L, RecordStack, 2);
  EXPECT_EQ(lua_gettop(L), 1);  // the upvalues were popped
  lua_setglobal(L, "f");
  for (const Case& c : cases) {
    Run(c.call);
    EXPECT_THAT(stack, ElementsAreArray(c.stack)) << c.call;
  }
}

TEST_F(Lua40Test, FirstUpvalueIsAtTopLessCountPlusOne) {
  lua_pushnumber(L, 10);
  lua_pushnumber(L, 20);
  lua_pushnumber(L, 30);
  lua_pushcclosure(
      L,
      [](lua_State* L) {
        // With arguments 1 and 2 the stack is 1, 2, 10, 20, 30. The top is 5, and 5 - 3 + 1 = 3 is
        // the slot of the first upvalue, 10.
        lua_pushvalue(L, lua_gettop(L) - 3 + 1);
        return 1;
      },
      3);
  lua_setglobal(L, "first");
  Push("first(1, 2)");
  EXPECT_EQ(Number(L, -1), 10);
}

TEST_F(Lua40Test, ResultCountTakesTheTopValues) {
  lua_pushcclosure(
      L,
      [](lua_State* L) {
        // The argument doubles as the number of results. For top(2) the stack is 2, a, b, c, and
        // the two topmost values, b and c, are returned.
        int count = static_cast<int>(lua_tonumber(L, 1));
        lua_pushstring(L, "a");
        lua_pushstring(L, "b");
        lua_pushstring(L, "c");
        return count;
      },
      0);
  lua_setglobal(L, "top");
  Push("select('#', top(0))");
  EXPECT_EQ(Number(L, -1), 0);
  Run("return top(2)");
  // The count of 3 includes the 0 that the earlier Push left at index 1.
  ASSERT_EQ(lua_gettop(L), 3);
  EXPECT_STREQ(lua_tostring(L, -2), "b");
  EXPECT_STREQ(lua_tostring(L, -1), "c");
  // More results than values on the stack is an error, not a read below the call.
  EXPECT_EQ(lua_dostring(L, "top(9)"), LUA_ERRRUN);
}

TEST_F(Lua40Test, NativeFunctionsAreCFunctions) {
  lua_pushcclosure(L, RecordStack, 0);
  lua_pushnumber(L, 1);
  // Takes the number just pushed as its upvalue, so this closure ends up at index 2. The script
  // function is then at 3, the number at 4, and index 5 holds nothing.
  lua_pushcclosure(L, RecordStack, 1);
  Push("function() end");
  Push("1");
  EXPECT_TRUE(lua_iscfunction(L, 1));
  EXPECT_TRUE(lua_iscfunction(L, 2));
  EXPECT_EQ(lua_tag(L, 2), LUA_TFUNCTION);
  EXPECT_FALSE(lua_iscfunction(L, 3));
  EXPECT_FALSE(lua_iscfunction(L, 4));
  EXPECT_FALSE(lua_iscfunction(L, 5));
}

TEST_F(Lua40Test, PushCClosureRefusesUpvaluesThatAreNotThere) {
  const lua_CFunction refused[] = {
      [](lua_State* L) {
        lua_pushcclosure(L, RecordStack, 1);  // the stack is empty
        return 0;
      },
      [](lua_State* L) {
        lua_pushcclosure(L, RecordStack, -1);
        return 0;
      },
      [](lua_State* L) {
        lua_pushcclosure(L, nullptr, 0);
        return 0;
      },
  };
  // Each function runs in a protected call of its own, so one error does not keep the others from
  // running.
  for (lua_CFunction fn : refused) EXPECT_EQ(RunProtected(fn), LUA_ERRRUN);
}
