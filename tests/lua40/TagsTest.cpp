/*
 * Pins down how tags are made, read, put on values and given handlers, and which requests are
 * refused. Calls that should succeed run directly on the test's state. Calls that should raise an
 * error run inside a C function under RunProtected, which turns the error into a code to compare.
 * Those functions capture nothing, so values that change from round to round reach them on the
 * stack.
 */
#include <iterator>

#include "Lua40Test.h"

using namespace lua40;

namespace {

int SetTagFromUpvalue(lua_State* L) {
  // The caller pushes the tag and passes 1 to RunProtected, which makes it the value at index 1
  // here.
  int tag = static_cast<int>(lua_tonumber(L, 1));
  lua_newtable(L);
  lua_settag(L, tag);
  return 0;
}

}  // namespace

TEST_F(Lua40Test, NewTagsAreDistinctUserTagsAboveTheBasicTypes) {
  int first = lua_newtag(L);
  int second = lua_newtag(L);
  // Lying above LUA_TFUNCTION keeps user tags apart from the numbers of the basic types.
  EXPECT_GT(first, LUA_TFUNCTION);
  EXPECT_GT(second, first);
}

TEST_F(Lua40Test, UntaggedValuesHaveTheirTypeNumberAsTag) {
  struct Case {
    const char* expression;
    int tag;
  };
  const Case cases[] = {{"nil", LUA_TNIL},        {"1.5", LUA_TNUMBER},
                        {"7", LUA_TNUMBER},       {"'text'", LUA_TSTRING},
                        {"{}", LUA_TTABLE},       {"setmetatable({}, {})", LUA_TTABLE},
                        {"print", LUA_TFUNCTION}, {"function() end", LUA_TFUNCTION},
                        {"true", LUA_TOTHER},     {"false", LUA_TOTHER}};
  for (const Case& c : cases) {
    Push(c.expression);
    EXPECT_EQ(lua_tag(L, -1), c.tag) << c.expression;
    // With a single value on the stack, 1 and -1 name the same slot, so both ways of counting are
    // checked.
    EXPECT_EQ(lua_tag(L, 1), c.tag) << c.expression;
    lua_settop(L, 0);
  }
}

TEST_F(Lua40Test, TaggedTablesAndUserdataHaveTheirUserTag) {
  int tag = lua_newtag(L);
  int other = lua_newtag(L);
  int object = 0;
  lua_newtable(L);
  lua_settag(L, tag);
  lua_pushusertag(L, &object, other);
  // The same pointer is pushed under two tags, and each userdata keeps its own. Tag 0 reads back
  // as LUA_TUSERDATA.
  lua_pushusertag(L, &object, 0);
  EXPECT_EQ(lua_tag(L, 1), tag);
  EXPECT_EQ(lua_tag(L, 2), other);
  EXPECT_EQ(lua_tag(L, 3), LUA_TUSERDATA);
}

TEST_F(Lua40Test, PositionsHoldingNoValueHaveNoTag) {
  EXPECT_EQ(lua_tag(L, 1), LUA_NOTAG);
  EXPECT_EQ(lua_tag(L, -1), LUA_NOTAG);
  lua_pushnumber(L, 1);
  // With one value on the stack just 1 and -1 are filled. The list takes the positions right
  // beside them, 0, 2 and -2, and two far outside.
  for (int index : {0, 2, 100, -2, -100}) EXPECT_EQ(lua_tag(L, index), LUA_NOTAG) << index;
  EXPECT_EQ(lua_tag(L, 1), LUA_TNUMBER);
}

TEST_F(Lua40Test, SetTagLeavesTheTableOnTop) {
  int tag = lua_newtag(L);
  lua_pushnumber(L, 1);
  lua_newtable(L);
  lua_settag(L, tag);
  EXPECT_EQ(lua_gettop(L), 2);
  EXPECT_EQ(lua_tag(L, -1), tag);
  EXPECT_EQ(lua_tag(L, 1), LUA_TNUMBER);
}

TEST_F(Lua40Test, SetTagRetagsTablesAndUserdata) {
  int first = lua_newtag(L);
  int second = lua_newtag(L);
  int object = 0;
  lua_newtable(L);
  lua_settag(L, first);
  lua_settag(L, second);
  EXPECT_EQ(lua_tag(L, -1), second);
  lua_pushusertag(L, &object, 0);
  // Retagging changes the tag alone; the pointer is still there afterwards.
  lua_settag(L, first);
  EXPECT_EQ(lua_tag(L, -1), first);
  EXPECT_EQ(lua_touserdata(L, -1), &object);
}

TEST_F(Lua40Test, SetTagTakesOnlyTagsMadeByNewTag) {
  int made = lua_newtag(L);
  struct Case {
    int tag;
    int result;
  };
  // The first row is the control: it shows that the helper works with a good tag, so the errors in
  // the other rows come from the tag. As made is the newest tag, made + 1 has not been handed out
  // yet.
  const Case cases[] = {{made, 0},
                        {0, LUA_ERRRUN},
                        {LUA_TNIL, LUA_ERRRUN},
                        {LUA_TTABLE, LUA_ERRRUN},
                        {LUA_TFUNCTION, LUA_ERRRUN},
                        {made + 1, LUA_ERRRUN},
                        {-1, LUA_ERRRUN},
                        {LUA_NOTAG, LUA_ERRRUN}};
  for (const Case& c : cases) {
    lua_pushnumber(L, c.tag);
    EXPECT_EQ(RunProtected(SetTagFromUpvalue, 1), c.result) << c.tag;
  }
}

TEST_F(Lua40Test, SetTagRefusesValuesOtherThanTablesAndUserdata) {
  const char* values[] = {"1", "'text'", "nil", "print", "true"};
  for (const char* value : values) {
    // A fresh, valid tag in each round leaves the value as the sole reason for a refusal.
    lua_pushnumber(L, lua_newtag(L));
    Push(value);
    EXPECT_EQ(RunProtected(
                  [](lua_State* L) {
                    int tag = static_cast<int>(lua_tonumber(L, 1));
                    // lua_settag works on the top of the stack, so the value under test is copied
                    // there.
                    lua_pushvalue(L, 2);
                    lua_settag(L, tag);
                    return 0;
                  },
                  2),
              LUA_ERRRUN)
        << value;
  }
}

TEST_F(Lua40Test, SetTagMethodTakesTheThreeEventsOfUserTags) {
  int tag = lua_newtag(L);
  for (const char* event : {"gettable", "settable", "gc"}) {
    // SetHandler pushes a handler that lua_settagmethod must pop; a leftover would show as a top
    // one higher.
    int top = lua_gettop(L);
    SetHandler(tag, event, "function() end");
    EXPECT_EQ(lua_gettop(L), top) << event;  // popped
    // nil is accepted for each of the three events and takes the handler away again.
    SetHandler(tag, event, "nil");
  }
}

TEST_F(Lua40Test, SetTagMethodRefusesWhatItCannotServe) {
  // Each function breaks one condition and keeps the others valid, so the error can be put down to
  // that condition. Lambdas without captures convert to lua_CFunction, which lets them stand in
  // one array.
  const lua_CFunction refused[] = {
      [](lua_State* L) {  // tag 0 takes no "gc" handler
        lua_pushcclosure(
            L, [](lua_State*) { return 0; }, 0);
        lua_settagmethod(L, 0, "gc");
        return 0;
      },
      [](lua_State* L) {  // nor does a basic type
        lua_pushcclosure(
            L, [](lua_State*) { return 0; }, 0);
        lua_settagmethod(L, LUA_TTABLE, "gettable");
        return 0;
      },
      [](lua_State* L) {  // a tag not made yet
        int tag = lua_newtag(L);
        lua_pushcclosure(
            L, [](lua_State*) { return 0; }, 0);
        lua_settagmethod(L, tag + 1, "gettable");
        return 0;
      },
      [](lua_State* L) {  // an event this layer has not
        int tag = lua_newtag(L);
        lua_pushcclosure(
            L, [](lua_State*) { return 0; }, 0);
        lua_settagmethod(L, tag, "index");
        return 0;
      },
      [](lua_State* L) {
        int tag = lua_newtag(L);
        lua_pushcclosure(
            L, [](lua_State*) { return 0; }, 0);
        // The tag and the handler are good here; the null event name alone causes the error.
        lua_settagmethod(L, tag, nullptr);
        return 0;
      },
      [](lua_State* L) {  // a handler that is no function
        int tag = lua_newtag(L);
        lua_pushnumber(L, 1);
        lua_settagmethod(L, tag, "gettable");
        return 0;
      },
      [](lua_State* L) {  // nothing on the stack to pop
        // lua_newtag returns its tag without pushing anything, so the stack is still empty when
        // the handler is looked for.
        lua_settagmethod(L, lua_newtag(L), "gc");
        return 0;
      },
  };
  for (size_t i = 0; i < std::size(refused); ++i) {
    // Function pointers print as bare addresses, so the index tells which entry failed.
    EXPECT_EQ(RunProtected(refused[i]), LUA_ERRRUN) << "case " << i;
  }
}
