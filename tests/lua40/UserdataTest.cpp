/*
 * Follows userdata from the push to their collection: the pointer they hold, when the "gc" handler
 * of their tag runs, and what they hold afterwards. The fixture's tag has a handler that appends
 * each pointer to a file-wide list, which can still be read after the state is closed. Tests drop
 * references, force a collection and compare the list. A userdata on the stack or in a global is
 * still reachable, so both must be cleared before a collection is expected.
 */
#include <gmock/gmock.h>

#include <vector>

#include "Lua40Test.h"

using namespace lua40;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

std::vector<void*> collected;

int RecordCollection(lua_State* L) {
  collected.push_back(lua_touserdata(L, 1));
  return 0;
}

// peek(u): 1 while the userdata still holds a pointer, else 0.
int Peek(lua_State* L) {
  // Scripts cannot look at the pointer themselves, so it is reduced to 1 or 0.
  lua_pushnumber(L, lua_touserdata(L, 1) ? 1 : 0);
  return 1;
}

class Userdata : public Lua40Test {
 protected:
  void SetUp() override {
    Lua40Test::SetUp();
    collected.clear();
    tag = lua_newtag(L);
    lua_pushcclosure(L, RecordCollection, 0);
    lua_settagmethod(L, tag, "gc");
    lua_pushcclosure(L, Peek, 0);
    lua_setglobal(L, "peek");
  }

  // held = {userdata of each object, with the tag}
  void Hold(std::vector<int>& objects, int withTag) {
    lua_newtable(L);
    for (size_t i = 0; i < objects.size(); ++i) {
      // Script indices start at 1, so held[2] is the userdata of objects[1]. The vector must not
      // grow afterwards, or the addresses pushed here would no longer be those of its elements.
      lua_pushnumber(L, static_cast<double>(i + 1));
      lua_pushusertag(L, &objects[i], withTag);
      lua_settable(L, -3);
    }
    // Pops the table, which leaves the global as the one reference to it.
    lua_setglobal(L, "held");
  }

  double Number(const std::string& expression) {
    Push(expression);
    double value = lua_tonumber(L, -1);
    lua_settop(L, -2);
    return value;
  }

  int tag = 0;
};

}  // namespace

TEST_F(Userdata, HoldsItsPointerWhateverTheTag) {
  int object = 0;
  struct Case {
    void* pointer;
    int tag;
  };
  const Case cases[] = {{&object, 0}, {nullptr, 0}, {&object, tag}, {nullptr, tag}};
  for (const Case& c : cases) {
    lua_pushusertag(L, c.pointer, c.tag);
    EXPECT_EQ(lua_touserdata(L, -1), c.pointer) << c.tag;
    EXPECT_EQ(lua_tag(L, -1), c.tag);
    lua_settop(L, 0);
  }
}

TEST_F(Userdata, OtherValuesHoldNoPointer) {
  for (const char* value : {"nil", "1", "'text'", "{}", "print", "true"}) {
    Push(value);
    EXPECT_EQ(lua_touserdata(L, -1), nullptr) << value;
    lua_settop(L, 0);
  }
  // The loop has emptied the stack, so these positions hold no value at all.
  EXPECT_EQ(lua_touserdata(L, 1), nullptr);
  EXPECT_EQ(lua_touserdata(L, -1), nullptr);
}

TEST_F(Userdata, PushUserTagTakesOnlyTagZeroAndUserTags) {
  // LUA_TUSERDATA is not in this list because it is tag 0, which is accepted.
  for (int refused : {LUA_TNIL, LUA_TNUMBER, LUA_TTABLE, LUA_TFUNCTION, tag + 1, -1}) {
    lua_pushnumber(L, refused);
    EXPECT_EQ(RunProtected(
                  [](lua_State* L) {
                    lua_pushusertag(L, nullptr, static_cast<int>(lua_tonumber(L, 1)));
                    return 0;
                  },
                  1),
              LUA_ERRRUN)
        << refused;
  }
}

TEST_F(Userdata, CollectorRunsTheHandlerOnceForEachCollectedUserdata) {
  std::vector<int> objects(3);
  Hold(objects, tag);
  Run("collectgarbage()");
  EXPECT_THAT(collected, IsEmpty());  // still held
  Run("held[2] = nil; collectgarbage()");
  EXPECT_THAT(collected, ElementsAre(&objects[1]));
  // The second collection, like Close below, would lengthen the list if a handler ran twice for
  // one userdata.
  Run("held = nil; collectgarbage(); collectgarbage()");
  EXPECT_THAT(collected, UnorderedElementsAre(&objects[0], &objects[1], &objects[2]));
  Close();
  EXPECT_EQ(collected.size(), 3u);
}

TEST_F(Userdata, CloseRunsTheHandlerOnceForEachRemainingUserdata) {
  std::vector<int> objects(3);
  Hold(objects, tag);
  lua_pushusertag(L, nullptr, tag);  // left on the stack
  // Takes objects[0] before the close. The other two and the null one on the stack are left for
  // Close, and their order is not fixed.
  Run("held[1] = nil; collectgarbage()");
  Close();
  EXPECT_THAT(collected, UnorderedElementsAre(&objects[0], &objects[1], &objects[2], nullptr));
}

TEST_F(Userdata, TagZeroIsNeverCollectedThroughAHandler) {
  std::vector<int> objects(2);
  Hold(objects, 0);
  Run("held[1] = nil; collectgarbage()");
  Close();
  EXPECT_THAT(collected, IsEmpty());
}

TEST_F(Userdata, HandlerIsLookedUpWhenTheUserdataIsCollected) {
  int other = lua_newtag(L);
  int object = 0;
  lua_pushusertag(L, &object, other);
  lua_setglobal(L, "u");
  // Runs while the tag has no handler yet and u is still held; the later collection must find the
  // new handler all the same.
  Run("collectgarbage()");
  lua_pushcclosure(L, RecordCollection, 0);  // set after the push
  lua_settagmethod(L, other, "gc");
  Run("u = nil; collectgarbage()");
  EXPECT_THAT(collected, ElementsAre(&object));
}

TEST_F(Userdata, HoldsNullOnceItsHandlerRan) {
  int object = 0;
  // Storing u in kept makes the userdata reachable again. The pointer is there while the handler
  // runs, so during is 1, and gone once it has returned, so peek(kept) is 0.
  SetHandler(tag, "gc", "function(u) during = peek(u); kept = u; calls = (calls or 0) + 1 end");
  lua_pushusertag(L, &object, tag);
  lua_setglobal(L, "u");
  EXPECT_EQ(Number("peek(u)"), 1);
  Run("u = nil; collectgarbage()");
  EXPECT_EQ(Number("during"), 1);
  EXPECT_EQ(Number("peek(kept)"), 0);  // resurrected by the handler: no way back to the object
  Run("kept = nil; collectgarbage()");
  EXPECT_EQ(Number("calls"), 1);
}

TEST_F(Userdata, ResurrectedUserdataGivenANewTagIsNotCollectedAgain) {
  int object = 0;
  SetHandler(tag, "gc", "function(u) kept = u; calls = (calls or 0) + 1 end");
  lua_pushusertag(L, &object, tag);
  lua_setglobal(L, "u");
  Run("u = nil; collectgarbage()");
  // A new tag on the resurrected userdata does not make it collectable again.
  int other = lua_newtag(L);
  lua_pushcclosure(L, RecordCollection, 0);
  lua_settagmethod(L, other, "gc");
  Push("kept");
  lua_settag(L, other);
  // The pushed copy has to go, or the stack would keep the userdata alive and the collection below
  // would prove nothing.
  lua_settop(L, 0);
  Run("kept = nil; collectgarbage()");
  EXPECT_EQ(Number("calls"), 1);
  Close();
  EXPECT_THAT(collected, IsEmpty());
}

TEST_F(Userdata, FailingHandlerStillLeavesNullAndCollectionGoesOn) {
  int first = 0;
  int second = 0;
  // kept is set before the error, so the userdata can still be examined after the failed handler.
  SetHandler(tag, "gc", "function(u) kept = u; error('handler fails') end");
  lua_pushusertag(L, &first, tag);
  lua_setglobal(L, "u");
  Run("u = nil; collectgarbage()");
  EXPECT_EQ(Number("peek(kept)"), 0);
  lua_pushcclosure(L, RecordCollection, 0);
  lua_settagmethod(L, tag, "gc");
  lua_pushusertag(L, &second, tag);
  // Drops the one reference to the second userdata. The first is still held by kept and does not
  // show up in the list.
  lua_settop(L, 0);
  Run("collectgarbage()");
  EXPECT_THAT(collected, ElementsAre(&second));
}
