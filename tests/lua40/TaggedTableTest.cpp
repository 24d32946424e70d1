/*
 * Checks how a tagged table sends reads and writes through the handlers of its tag, and which
 * accesses go past them. The fixture makes a global table t with two stored keys under a fresh
 * tag. A test then installs handlers, accesses t from script or C, and compares the values it gets
 * with the list of recorded events. The recording handlers are plain C functions, so they share
 * that list and the tag with the tests through file-wide variables, which SetUp sets anew.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Lua40Test.h"

using namespace lua40;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

std::vector<std::string> events;
int classTag = 0;

std::string Text(lua_State* L, int index) {
  // A std::string must not be built from null, so a value without text becomes "?". A number does
  // have text: key 0 is recorded as "0".
  const char* text = lua_tostring(L, index);
  return text ? text : "?";
}

// (t, k): records the read and answers with the key's name.
int RecordRead(lua_State* L) {
  // The tag of the first argument shows that the handler got the table itself. Any other object
  // changes the recorded text and fails the comparison in the test.
  events.push_back((lua_tag(L, 1) == classTag ? "get " : "get from a stranger ") + Text(L, 2));
  lua_pushstring(L, ("read " + Text(L, 2)).c_str());
  return 1;
}

// (t, k, v): records the write and stores nothing.
int RecordWrite(lua_State* L) {
  events.push_back((lua_tag(L, 1) == classTag ? "set " : "set from a stranger ") + Text(L, 2) +
                   "=" + Text(L, 3));
  return 0;
}

class TaggedTable : public Lua40Test {
 protected:
  void SetUp() override {
    Lua40Test::SetUp();
    events.clear();
    classTag = lua_newtag(L);
    // Filled while the tag has no handlers and the table is still untagged, so both values are
    // really stored.
    Run("t = {present = 'stored', [0] = 'zero'}");
    TagGlobal("t", classTag);
  }

  void SetCHandler(const char* event, lua_CFunction handler) {
    lua_pushcclosure(L, handler, 0);
    lua_settagmethod(L, classTag, event);
  }

  // The value stored in t under the key, read past the handlers by lua_rawget.
  std::string RawRead(const char* key) {
    // The key goes above the table, which is then at -2, and lua_rawget replaces the key with the
    // value. Two slots stay in use, so settop(-3) drops both once the text has been copied: a top
    // of 2 goes back to 0.
    Push("t");
    lua_pushstring(L, key);
    lua_rawget(L, -2);
    std::string value = lua_tag(L, -1) == LUA_TNIL ? "nil" : Text(L, -1);
    lua_settop(L, -3);
    return value;
  }

  // The value of a script expression, as tostring gives it.
  std::string Result(const std::string& expression) {
    // tostring runs inside the script, so nil and booleans arrive as text such as "nil" or "true".
    Push("tostring(" + expression + ")");
    std::string value = Text(L, -1);
    lua_settop(L, -2);
    return value;
  }
};

}  // namespace

TEST_F(TaggedTable, GettableSeesEveryReadPresentKeysIncluded) {
  SetCHandler("gettable", RecordRead);
  EXPECT_EQ(Result("t.present"), "read present");
  EXPECT_EQ(Result("t.absent"), "read absent");
  EXPECT_EQ(Result("t[0]"), "read 0");
  // The read of Method yields the string "read Method", and calling a string is an error. pcall
  // absorbs it, as only the recorded read matters here.
  Run("pcall(function() t:Method() end)");
  EXPECT_THAT(events, ElementsAre("get present", "get absent", "get 0", "get Method"));
}

TEST_F(TaggedTable, GettableFirstResultIsTheValueRead) {
  struct Case {
    const char* handler;
    const char* value;
  };
  const Case cases[] = {{"function() end", "nil"},
                        {"function() return 'first', 'second' end", "first"},
                        {"function(t, k) return k .. '!' end", "present!"}};
  for (const Case& c : cases) {
    // Replaces the handler of the round before. The key keeps holding 'stored', so none of the
    // expected values can come from the contents.
    SetHandler(classTag, "gettable", c.handler);
    EXPECT_EQ(Result("t.present"), c.value) << c.handler;
  }
}

TEST_F(TaggedTable, SettableSeesEveryWriteAndNothingIsStored) {
  SetCHandler("settable", RecordWrite);
  Run("t.present = 'new'; t.fresh = 'value'; t[0] = 'one'");
  EXPECT_THAT(events, ElementsAre("set present=new", "set fresh=value", "set 0=one"));
  EXPECT_EQ(RawRead("present"), "stored");
  EXPECT_EQ(RawRead("fresh"), "nil");
  EXPECT_EQ(Result("t.fresh"), "nil");
}

TEST_F(TaggedTable, SettableHandlerStoresWhatItWants) {
  // The handler has to store with rawset; a plain t[k] = v inside it would raise the settable
  // event again.
  SetHandler(classTag, "settable", "function(t, k, v) rawset(t, k, v .. ' kept') end");
  Run("t.fresh = 'value'");
  EXPECT_EQ(RawRead("fresh"), "value kept");
  EXPECT_EQ(Result("t.fresh"), "value kept");
}

TEST_F(TaggedTable, RawReadsPassTheHandlers) {
  SetCHandler("gettable", RecordRead);
  EXPECT_EQ(RawRead("present"), "stored");
  EXPECT_EQ(RawRead("absent"), "nil");
  Push("t");
  // RawRead pushes string keys, and the string "0" is a different key from the number 0, so this
  // read is written out by hand.
  lua_pushnumber(L, 0);
  lua_rawget(L, -2);
  EXPECT_EQ(Text(L, -1), "zero");
  lua_settop(L, 0);
  EXPECT_EQ(Result("rawget(t, 'present')"), "stored");
  EXPECT_EQ(Result("rawget(t, 0)"), "zero");
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(TaggedTable, ScriptsRawAccessAndIterationReachTheContents) {
  SetCHandler("gettable", RecordRead);
  SetCHandler("settable", RecordWrite);
  Run("rawset(t, 'fresh', 'raw')");
  EXPECT_EQ(RawRead("fresh"), "raw");
  EXPECT_EQ(Result("t.fresh"), "read fresh");  // the handler still sees the read
  Push("(function() local n = 0 for k, v in pairs(t) do n = n + 1 end return n end)()");
  EXPECT_EQ(lua_tonumber(L, -1), 3);  // present, 0 and fresh
  EXPECT_EQ(Result("next(t, nil) ~= nil"), "true");
  EXPECT_THAT(events, ElementsAre("get fresh"));
}

TEST_F(TaggedTable, WithoutHandlersReadsAndWritesGoToTheContents) {
  EXPECT_EQ(Result("t.present"), "stored");
  Run("t.fresh = 'value'; t.present = nil");
  EXPECT_EQ(RawRead("fresh"), "value");
  EXPECT_EQ(RawRead("present"), "nil");
  // Handlers installed later see the keys written before.
  SetCHandler("gettable", RecordRead);
  EXPECT_EQ(Result("t.fresh"), "read fresh");
  EXPECT_THAT(events, ElementsAre("get fresh"));
}

TEST_F(TaggedTable, HandlersAreLookedUpByTagAtEachEvent) {
  SetHandler(classTag, "gettable", "function() return 'first' end");
  EXPECT_EQ(Result("t.present"), "first");
  SetHandler(classTag, "gettable", "function() return 'second' end");
  EXPECT_EQ(Result("t.present"), "second");
  // Setting nil removes the handler, and the read falls back to the contents.
  SetHandler(classTag, "gettable", "nil");
  EXPECT_EQ(Result("t.present"), "stored");

  int other = lua_newtag(L);
  SetHandler(other, "gettable", "function() return 'other' end");
  // The handlers belong to the tag and not to the table, so changing the tag changes which handler
  // answers.
  TagGlobal("t", other);
  EXPECT_EQ(Result("t.present"), "other");
  EXPECT_EQ(RawRead("present"), "stored");  // a new tag keeps the contents
}

TEST_F(TaggedTable, SetTableWritesLikeAScript) {
  SetCHandler("settable", RecordWrite);
  Push("t");
  lua_pushstring(L, "key");
  lua_pushstring(L, "value");
  // Takes the key and the value and leaves the table: three pushed, two popped, a top of 1.
  lua_settable(L, -3);
  EXPECT_EQ(lua_gettop(L), 1);
  EXPECT_THAT(events, ElementsAre("set key=value"));
  EXPECT_EQ(RawRead("key"), "nil");

  lua_newtable(L);  // untagged: stored directly
  lua_pushstring(L, "key");
  lua_pushstring(L, "value");
  lua_settable(L, -3);
  lua_setglobal(L, "plain");
  EXPECT_EQ(Result("rawget(plain, 'key')"), "value");
}

TEST_F(TaggedTable, InstanceBuiltBeforeTaggingKeepsItsFill) {
  int object = 0;
  // The fill comes before lua_settag and before the settable handler. In the other order
  // RecordWrite would record these writes and store nothing.
  lua_newtable(L);
  lua_pushnumber(L, 0);
  lua_pushusertag(L, &object, 0);
  lua_settable(L, -3);
  lua_pushstring(L, "Method");
  lua_pushnumber(L, 2);
  // The number 2 pushed above becomes the upvalue. A call finds it on top of the arguments, so
  // returning one result answers 2.
  lua_pushcclosure(
      L, [](lua_State*) { return 1; }, 1);  // answers its upvalue
  lua_settable(L, -3);
  lua_settag(L, classTag);
  SetCHandler("gettable", [](lua_State* L) {
    // The key is on top and the table at index 1, so the raw read swaps the key for the stored
    // value. An ordinary read here would call this handler again.
    lua_rawget(L, 1);
    return 1;
  });
  SetCHandler("settable", RecordWrite);
  lua_setglobal(L, "instance");
  EXPECT_EQ(Result("instance:Method() == 2"), "true");
  EXPECT_EQ(Result("instance[0] ~= nil"), "true");
  // RecordWrite swallows this assignment, so Method is still the closure afterwards and answers 2
  // again.
  Run("instance.Method = 1");
  EXPECT_EQ(Result("instance:Method() == 2"), "true");
  EXPECT_THAT(events, ElementsAre("set Method=1"));
  Push("instance");
  lua_pushnumber(L, 0);
  lua_rawget(L, -2);
  EXPECT_EQ(lua_touserdata(L, -1), &object);
}
