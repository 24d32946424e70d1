/*
 * Covers the basic stack operations of the lua40 layer: conversions, pushes, resizing, globals and
 * errors on missing values. Most tests act on the fixture's state directly. The calls expected to
 * raise errors go through RunProtected, which turns the error into a return code.
 */
#include <cstring>
#include <iterator>

#include "Lua40Test.h"

using namespace lua40;

TEST_F(Lua40Test, ToNumberGivesZeroForWhatDoesNotConvert) {
  struct Case {
    const char* expression;
    double number;
  };
  const Case cases[] = {{"2.5", 2.5}, {"-7", -7}, {"'10'", 10}, {"'ten'", 0},
                        {"{}", 0},    {"nil", 0}, {"true", 0}};
  for (const Case& c : cases) {
    Push(c.expression);
    EXPECT_EQ(lua_tonumber(L, -1), c.number) << c.expression;
    lua_settop(L, 0);
  }
  // The stack is empty here, so both indices name no value and still read as 0.
  EXPECT_EQ(lua_tonumber(L, 1), 0);
  EXPECT_EQ(lua_tonumber(L, -1), 0);
}

TEST_F(Lua40Test, ToStringGivesTheTextOfStringsAndNumbers) {
  Push("'text'");
  EXPECT_STREQ(lua_tostring(L, -1), "text");
  lua_pushnumber(L, 12);
  ASSERT_NE(lua_tostring(L, -1), nullptr);
  // Asking for the text must not spoil the number, which is read again from the same slot.
  EXPECT_EQ(lua_tonumber(L, -1), 12);
  for (const char* other : {"{}", "nil", "print"}) {
    Push(other);
    EXPECT_EQ(lua_tostring(L, -1), nullptr) << other;
  }
  EXPECT_EQ(lua_tostring(L, lua_gettop(L) + 1), nullptr);
}

TEST_F(Lua40Test, PushStringCopiesTheTextAndNullPushesNil) {
  char text[] = "copied";
  lua_pushstring(L, text);
  // Both words have six letters, so the new text fits the array. If the layer kept the pointer,
  // the next check would see "change".
  std::strcpy(text, "change");
  EXPECT_STREQ(lua_tostring(L, -1), "copied");
  lua_pushstring(L, nullptr);
  EXPECT_EQ(lua_tag(L, -1), LUA_TNIL);
  EXPECT_EQ(lua_gettop(L), 2);
}

TEST_F(Lua40Test, PushValueCopiesAndGivesNilForNoValue) {
  lua_pushnumber(L, 5);
  lua_pushvalue(L, 1);
  lua_pushvalue(L, -1);
  // Index 9 is beyond the top of 3. A nil is pushed all the same, so the count reaches 4.
  lua_pushvalue(L, 9);
  ASSERT_EQ(lua_gettop(L), 4);
  EXPECT_EQ(lua_tonumber(L, 2), 5);
  EXPECT_EQ(lua_tonumber(L, 3), 5);
  EXPECT_EQ(lua_tag(L, 4), LUA_TNIL);
}

TEST_F(Lua40Test, SetTopGrowsWithNilAndShrinks) {
  lua_pushnumber(L, 1);
  lua_settop(L, 3);
  EXPECT_EQ(lua_gettop(L), 3);
  EXPECT_EQ(lua_tag(L, 3), LUA_TNIL);
  // A negative index names the new top: -2 drops one value, from 3 to 2, and -3 then drops two,
  // down to 0.
  lua_settop(L, -2);
  EXPECT_EQ(lua_gettop(L), 2);
  lua_settop(L, -3);
  EXPECT_EQ(lua_gettop(L), 0);
  lua_settop(L, 500);  // beyond Lua 5.4's guaranteed room
  EXPECT_EQ(lua_gettop(L), 500);
  // These pushes go on top of the 500 slots with no request for more room, so the layer has to
  // provide it.
  for (int i = 0; i < 100; ++i) lua_pushnumber(L, i);
  EXPECT_EQ(lua_tonumber(L, -1), 99);
}

TEST_F(Lua40Test, SetGlobalPopsTheTopIntoTheGlobal) {
  lua_pushnumber(L, 1);
  lua_pushstring(L, "value");
  lua_setglobal(L, "g");
  // Only the string was taken; the number beneath it remains.
  EXPECT_EQ(lua_gettop(L), 1);
  Push("g");
  EXPECT_STREQ(lua_tostring(L, -1), "value");
}

TEST_F(Lua40Test, NewTableIsAnUntaggedTable) {
  lua_newtable(L);
  EXPECT_EQ(lua_tag(L, -1), LUA_TTABLE);
}

TEST_F(Lua40Test, CallsNeedingValuesThatAreNotThereRaiseErrors) {
  // Each function breaks one precondition: too few values, a null name, an index below the stack's
  // bottom, or a number where a table is needed.
  const lua_CFunction refused[] = {
      [](lua_State* L) {
        lua_settop(L, -2);  // the stack is empty
        return 0;
      },
      [](lua_State* L) {
        lua_setglobal(L, "g");
        return 0;
      },
      [](lua_State* L) {
        lua_pushnumber(L, 1);
        lua_setglobal(L, nullptr);
        return 0;
      },
      [](lua_State* L) {
        lua_pushnumber(L, 1);
        // Index -2 would be the table under a key and a value, but only one value is there.
        lua_settable(L, -2);
        return 0;
      },
      [](lua_State* L) {
        lua_pushstring(L, "k");
        lua_pushstring(L, "v");
        lua_settable(L, -9);
        return 0;
      },
      [](lua_State* L) {
        lua_pushnumber(L, 1);  // no table
        lua_pushstring(L, "k");
        lua_pushstring(L, "v");
        lua_settable(L, -3);
        return 0;
      },
      [](lua_State* L) {
        lua_pushnumber(L, 1);  // no table
        lua_pushstring(L, "k");
        lua_rawget(L, -2);
        return 0;
      },
      [](lua_State* L) {
        lua_pushstring(L, "k");
        // Only the key is on the stack, so -5 points below its bottom.
        lua_rawget(L, -5);
        return 0;
      },
  };
  for (size_t i = 0; i < std::size(refused); ++i) {
    EXPECT_EQ(RunProtected(refused[i]), LUA_ERRRUN) << "case " << i;
  }
}
