/*
 * Checks that scripts can neither read nor replace the metatables behind tagged values, while
 * ordinary tables keep normal metatable behaviour.
 */
#include "Lua40Test.h"

using namespace lua40;

namespace {

class Protection : public Lua40Test {
 protected:
  void SetUp() override {
    Lua40Test::SetUp();
    tag = lua_newtag(L);
    Run("t = {present = 'stored'}");
    TagGlobal("t", tag);
    // The handler answers even for a key that exists: t.present gives 'handled', not 'stored'.
    SetHandler(tag, "gettable", "function() return 'handled' end");
    lua_pushusertag(L, &object, tag);
    lua_setglobal(L, "tagged");
    // Same address as above but with tag 0, so userdata is covered with and without a tag of its
    // own.
    lua_pushusertag(L, &object, 0);
    lua_setglobal(L, "plain");
  }

  int tag = 0;
  int object = 0;
};

}  // namespace

TEST_F(Protection, ScriptsCannotReachTheLayersMetatables) {
  for (const char* value : {"t", "tagged", "plain"}) {
    Push(std::string("getmetatable(") + value + ")");
    EXPECT_NE(lua_tag(L, -1), LUA_TTABLE) << value;
    EXPECT_EQ(lua_tostring(L, -1), nullptr) << value;
    lua_settop(L, 0);
  }
}

TEST_F(Protection, ScriptsCannotReplaceATablesMetatable) {
  EXPECT_NE(lua_dostring(L, "setmetatable(t, {})"), 0);
  EXPECT_NE(lua_dostring(L, "setmetatable(t, nil)"), 0);
  Push("t");
  EXPECT_EQ(lua_tag(L, -1), tag);
  Push("t.present");
  // Shows that the handler survived both refused calls.
  EXPECT_STREQ(lua_tostring(L, -1), "handled");
}

TEST_F(Protection, PlainTablesStillTakeScriptMetatables) {
  Push("setmetatable({}, {__index = function() return 'script' end})");
  EXPECT_EQ(lua_tag(L, -1), LUA_TTABLE);
  lua_pushstring(L, "any");
  // A raw read bypasses __index. An ordinary one would give 'script' here.
  lua_rawget(L, -2);
  EXPECT_EQ(lua_tag(L, -1), LUA_TNIL);
}
