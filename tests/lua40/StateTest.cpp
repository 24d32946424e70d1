/*
 * Takes an interpreter state through opening, running chunks and closing, with heap failures
 * switched on around single calls. A scope guard arms each failure, so whatever follows its scope
 * has memory again.
 */
#include "Lua40Test.h"

using namespace lua40;

namespace {

// The allocation hook is process-wide: it is always switched off again.
struct AllocationFailure {
  explicit AllocationFailure(int allowed) { SetAllocationFailure(true, allowed); }
  ~AllocationFailure() { SetAllocationFailure(false); }
};

}  // namespace

TEST(State, OpenGivesNullWhenNoStateCanBeMade) {
  AllocationFailure failure(0);
  EXPECT_EQ(lua_open(0), nullptr);
}

TEST(State, OpenFailingAtAnyAllocationGivesNullOrAWorkingState) {
  lua_State* L = nullptr;
  int allowed = 0;
  // Each round lets one more allocation through, moving the failure point along inside lua_open
  // until a state comes back. A state first made in round 5 leaves allowed at 6, since the
  // increment runs before the condition is tested.
  for (; !L && allowed < 10000; ++allowed) {
    AllocationFailure failure(allowed);
    L = lua_open(0);
  }
  ASSERT_NE(L, nullptr);
  EXPECT_GT(allowed, 1);  // the first allocations did fail
  lua_baselibopen(L);
  int tag = lua_newtag(L);
  lua_newtable(L);
  lua_settag(L, tag);
  EXPECT_EQ(lua_tag(L, -1), tag);
  EXPECT_EQ(lua_dostring(L, "return 1 + 1"), 0);
  EXPECT_EQ(lua_tonumber(L, -1), 2);
  lua_close(L);
}

TEST_F(Lua40Test, DoStringLeavesTheResultsAndGivesLua40Codes) {
  struct Case {
    const char* chunk;
    int result;
    int values;
  };
  const Case cases[] = {{"x = 1", 0, 0},
                        {"return 1, 'two'", 0, 2},
                        {"error('fails')", LUA_ERRRUN, 0},
                        {"error({})", LUA_ERRRUN, 0},
                        {"this is no chunk", LUA_ERRSYNTAX, 0},
                        {nullptr, LUA_ERRSYNTAX, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(lua_dostring(L, c.chunk), c.result) << (c.chunk ? c.chunk : "null");
    EXPECT_EQ(lua_gettop(L), c.values) << (c.chunk ? c.chunk : "null");
    // Empties the stack, so the next count of values starts from zero.
    lua_settop(L, 0);
  }
}

TEST_F(Lua40Test, DoStringReportsRunningOutOfMemory) {
  {
    AllocationFailure failure(0);
    EXPECT_EQ(lua_dostring(L, "local t = {} for i = 1, 1000 do t[i] = {} end"), LUA_ERRMEM);
  }
  lua_settop(L, 0);
  Run("ok = 1");
}

TEST_F(Lua40Test, BaseLibraryIsOpen) {
  // The chain gives its last operand, the string '1', just when both type tests hold; otherwise it
  // gives false.
  Push("type(print) == 'function' and type(collectgarbage) == 'function' and tostring(1)");
  EXPECT_STREQ(lua_tostring(L, -1), "1");
}
