// ScriptValue against a state of its own: reads by tag, pushes, setters, accessors.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <vector>

#include "ScriptTesting.h"
#include "script/ScriptValue.h"

namespace {

int Nothing(lua_State*) { return 0; }

class ScriptValueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    L = lua40::lua_open(0);
    ASSERT_NE(L, nullptr);
    lua40::lua_baselibopen(L);
  }
  void TearDown() override { lua40::lua_close(L); }

  void PushNil() { lua40::lua_settop(L, lua40::lua_gettop(L) + 1); }

  lua_State* L = nullptr;
};

TEST_F(ScriptValueTest, ANewValueIsNoneAndPushesNothing) {
  ScriptValue value;
  EXPECT_EQ(value.type, ScriptType::None);
  EXPECT_EQ(value.AsInt(), 0);
  EXPECT_EQ(value.AsFloat(), 0.0f);
  EXPECT_EQ(value.AsDouble(), 0.0);
  EXPECT_EQ(value.AsString(), nullptr);
  EXPECT_EQ(value.AsUserdata(), nullptr);
  EXPECT_TRUE(value.Push(L));
  EXPECT_EQ(lua40::lua_gettop(L), 0);
}

struct ReadCase {
  const char* name;
  std::function<void(lua_State*)> push;
  ScriptType type;
  int asInt;
  double asDouble;
  const char* asString;
};

int object = 0;

TEST_F(ScriptValueTest, GetReadsTheTypeFromTheTagAndConvertsNothing) {
  const ReadCase cases[] = {
      {"string that spells a number", [](lua_State* s) { lua40::lua_pushstring(s, "10"); },
       ScriptType::String, 0, 0.0, "10"},
      {"2.9", [](lua_State* s) { lua40::lua_pushnumber(s, 2.9); }, ScriptType::Number, 2, 2.9,
       nullptr},
      {"-2.9", [](lua_State* s) { lua40::lua_pushnumber(s, -2.9); }, ScriptType::Number, -2, -2.9,
       nullptr},
      {"plain table", [](lua_State* s) { lua40::lua_newtable(s); }, ScriptType::Table, 0, 0.0,
       nullptr},
      {"function", [](lua_State* s) { lua40::lua_pushcclosure(s, Nothing, 0); },
       ScriptType::Function, 0, 0.0, nullptr},
      {"nil", [](lua_State* s) { lua40::lua_settop(s, lua40::lua_gettop(s) + 1); }, ScriptType::Nil,
       0, 0.0, nullptr},
      {"userdata of tag 0", [](lua_State* s) { lua40::lua_pushusertag(s, &object, 0); },
       ScriptType::Userdata, 0, 0.0, nullptr},
      {"userdata with a user tag",
       [](lua_State* s) { lua40::lua_pushusertag(s, &object, lua40::lua_newtag(s)); },
       ScriptType::None, 0, 0.0, nullptr},
      {"table with a user tag",
       [](lua_State* s) {
         int tag = lua40::lua_newtag(s);
         lua40::lua_newtable(s);
         lua40::lua_settag(s, tag);
       },
       ScriptType::None, 0, 0.0, nullptr},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    lua40::lua_settop(L, 0);
    c.push(L);
    lua40::lua_pushnumber(L, 99);  // the value is read from below the top too
    for (int index : {1, -2}) {
      ScriptValue value;
      EXPECT_TRUE(value.Get(L, index));
      EXPECT_EQ(value.type, c.type);
      EXPECT_EQ(ScriptValue::TypeAt(L, index), c.type);
      EXPECT_EQ(value.AsInt(), c.asInt);
      EXPECT_EQ(value.AsDouble(), c.asDouble);
      EXPECT_EQ(value.AsFloat(), static_cast<float>(c.asDouble));
      if (c.asString) {
        EXPECT_STREQ(value.AsString(), c.asString);
      } else {
        EXPECT_EQ(value.AsString(), nullptr);
      }
      EXPECT_EQ(value.AsUserdata(), c.type == ScriptType::Userdata ? &object : nullptr);
    }
    EXPECT_EQ(lua40::lua_gettop(L), 2);
  }
}

TEST_F(ScriptValueTest, PositionsOutsideTheValuesReadAsNone) {
  lua40::lua_pushnumber(L, 5);
  lua40::lua_pushnumber(L, 6);
  for (int index : {3, 10, 0, -3, -100}) {
    SCOPED_TRACE(index);
    ScriptValue value;
    value.Get(L, index);
    EXPECT_EQ(value.type, ScriptType::None);
    EXPECT_EQ(value.AsInt(), 0);
  }
}

// Inside a running native function, negative positions below its first value lie in the
// caller's part of the stack.
std::vector<ScriptType> seen;

int Inspect(lua_State* L) {
  seen.clear();
  int top = lua40::lua_gettop(L);
  for (int index = 1; index <= top + 1; ++index) seen.push_back(ScriptValue::TypeAt(L, index));
  seen.push_back(ScriptValue::TypeAt(L, -(top + 1)));
  seen.push_back(ScriptValue::TypeAt(L, -(top + 2)));
  return 0;
}

TEST_F(ScriptValueTest, ARunningCallSeesOnlyItsOwnValues) {
  lua40::lua_pushcclosure(L, Inspect, 0);
  lua40::lua_setglobal(L, "inspect");
  ASSERT_TRUE(Runs(L, "local t = {}\ninspect(7, true, t)"));
  EXPECT_EQ(seen, (std::vector<ScriptType>{ScriptType::Number, ScriptType::None, ScriptType::Table,
                                           ScriptType::None, ScriptType::None, ScriptType::None}));
  ASSERT_TRUE(Runs(L, "inspect()"));
  EXPECT_EQ(seen, (std::vector<ScriptType>{ScriptType::None, ScriptType::None, ScriptType::None}));
}

TEST_F(ScriptValueTest, ReadingNilAfterANumberForgetsTheNumber) {
  lua40::lua_pushnumber(L, 3.5);
  PushNil();
  ScriptValue value;
  value.Get(L, 1);
  ASSERT_EQ(value.AsDouble(), 3.5);
  value.Get(L, 2);
  EXPECT_EQ(value.type, ScriptType::Nil);
  EXPECT_EQ(value.AsDouble(), 0.0);
  EXPECT_EQ(value.AsInt(), 0);
}

TEST_F(ScriptValueTest, PushGivesBackWhatWasSet) {
  ScriptValue v;
  v.Set(static_cast<void*>(&object));
  EXPECT_TRUE(v.Push(L));
  ASSERT_EQ(lua40::lua_gettop(L), 1);
  EXPECT_EQ(lua40::lua_tag(L, -1), lua40::LUA_TUSERDATA);
  EXPECT_EQ(lua40::lua_touserdata(L, -1), &object);

  const char* text = "abc";
  v.Set(text);
  EXPECT_TRUE(v.Push(L));
  ASSERT_EQ(lua40::lua_gettop(L), 2);
  EXPECT_STREQ(lua40::lua_tostring(L, -1), "abc");
  EXPECT_NE(lua40::lua_tostring(L, -1), text);  // the interpreter keeps a copy

  const char* none = nullptr;
  v.Set(none);
  EXPECT_TRUE(v.Push(L));
  ASSERT_EQ(lua40::lua_gettop(L), 3);
  EXPECT_EQ(lua40::lua_tag(L, -1), lua40::LUA_TNIL);

  ScriptValue& (ScriptValue::*setDouble)(double) = &ScriptValue::Set;
  (v.*setDouble)(-1.25);
  EXPECT_TRUE(v.Push(L));
  ASSERT_EQ(lua40::lua_gettop(L), 4);
  EXPECT_EQ(lua40::lua_tonumber(L, -1), -1.25);
}

TEST_F(ScriptValueTest, ValuesWithoutPayloadPushNothing) {
  lua40::lua_newtable(L);
  lua40::lua_pushcclosure(L, Nothing, 0);
  PushNil();
  for (int index : {1, 2, 3, 4}) {
    ScriptValue value;
    value.Get(L, index);
    EXPECT_TRUE(value.Push(L));
    EXPECT_EQ(lua40::lua_gettop(L), 3) << index;
  }
}

template <class Arg>
using Setter = ScriptValue& (ScriptValue::*)(Arg);

template <class Arg, class Value>
void ExpectNumber(Setter<Arg> set, Value value, double expected) {
  ScriptValue v;
  EXPECT_EQ(&(v.*set)(value), &v);
  EXPECT_EQ(v.type, ScriptType::Number);
  EXPECT_EQ(v.number, expected);
}

TEST(ScriptValueSet, EachOverloadSetsTypeAndPayload) {
  ExpectNumber<const int&>(&ScriptValue::Set, -7, -7.0);
  ExpectNumber<int>(&ScriptValue::Set, 2147483647, 2147483647.0);
  ExpectNumber<const float&>(&ScriptValue::Set, 0.1f, static_cast<double>(0.1f));
  ExpectNumber<float>(&ScriptValue::Set, -0.1f, static_cast<double>(-0.1f));
  ExpectNumber<const double&>(&ScriptValue::Set, 0.1, 0.1);
  ExpectNumber<double>(&ScriptValue::Set, 1e300, 1e300);

  ScriptValue v;
  const char* text = "text";
  EXPECT_EQ(&v.Set(text), &v);
  EXPECT_EQ(v.type, ScriptType::String);
  EXPECT_EQ(v.AsString(), text);
  EXPECT_EQ(v.AsUserdata(), nullptr);
  EXPECT_EQ(v.AsDouble(), 0.0);

  EXPECT_EQ(&v.Set(static_cast<void*>(&object)), &v);
  EXPECT_EQ(v.type, ScriptType::Userdata);
  EXPECT_EQ(v.AsUserdata(), &object);
  EXPECT_EQ(v.AsString(), nullptr);
  EXPECT_EQ(v.AsInt(), 0);
}

TEST(ScriptValueAsInt, TruncatesTowardZeroAndSaturates) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double number;
    int expected;
  } cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {-0.5, 0},
      {2147483646.5, 2147483646},
      {2147483647.9, INT_MAX},
      {-2147483648.9, INT_MIN},
      {1e10, INT_MAX},
      {-1e10, INT_MIN},
      {inf, INT_MAX},
      {-inf, INT_MIN},
      {nan, 0},
  };
  for (const auto& c : cases) {
    ScriptValue v;
    ScriptValue& (ScriptValue::*setDouble)(double) = &ScriptValue::Set;
    (v.*setDouble)(c.number);
    EXPECT_EQ(v.AsInt(), c.expected) << c.number;
  }
}

TEST(ScriptValueCopy, TextIsCutToTheBufferAndAlwaysTerminated) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {{"ab", "ab"}, {"abc", "abc"}, {"abcd", "abc"}, {"abcdef", "abc"}, {"", ""}};
  for (const auto& c : cases) {
    char buffer[4] = {'x', 'x', 'x', 'x'};
    ScriptValue v;
    v.Set(c.text);
    EXPECT_EQ(&(v >> buffer), &v);
    EXPECT_STREQ(buffer, c.expected);
  }
}

TEST(ScriptValueCopy, OtherValuesLeaveTheBufferAlone) {
  ScriptValue number;
  ScriptValue& (ScriptValue::*setInt)(int) = &ScriptValue::Set;
  (number.*setInt)(5);
  ScriptValue userdata;
  userdata.Set(static_cast<void*>(&object));
  ScriptValue nullString;
  const char* none = nullptr;
  nullString.Set(none);
  for (ScriptValue* v : {&number, &userdata, &nullString}) {
    char buffer[8] = "keep";
    *v >> buffer;
    EXPECT_STREQ(buffer, "keep");
  }
  char buffer[8] = "keep";
  ScriptValue() >> buffer;
  EXPECT_STREQ(buffer, "keep");
}

}  // namespace
