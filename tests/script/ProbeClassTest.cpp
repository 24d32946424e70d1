// The publisher and the binders over a class of the test's own, whose members record what
// they receive and answer what the test asks: results 0 and 1, nested calls, the registry,
// and properties.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptTesting.h"
#include "script/ScriptClass.h"

namespace {

using ::testing::ElementsAre;

lua_State* state = nullptr;

class Probe {
 public:
  bool Pair(int32_t a, int32_t b) {
    calls.push_back("Pair " + std::to_string(a) + " " + std::to_string(b));
    if (!nested.empty()) {
      EXPECT_TRUE(Runs(state, nested));
    }
    return answer;
  }
  bool Flag(bool flag) {
    calls.push_back(flag ? "Flag true" : "Flag false");
    return answer;
  }
  bool Plain() {
    calls.push_back("Plain");
    return answer;
  }
  bool Other() {
    calls.push_back("Other");
    return answer;
  }

  std::vector<std::string> calls;
  bool answer = true;
  std::string nested;  // a chunk that Pair runs before it answers
  int size = 42;
};

typedef SignatureTag<bool(int32_t, int32_t)> TwoIntegers;
typedef SignatureTag<bool(bool)> OneFlag;
typedef SignatureTag<bool()> NoArguments;

int getterCalls = 0;
int setterCalls = 0;

// On the stack: ..., the property's index, the object's userdata.
int GetSize(lua_State* L) {
  ++getterCalls;
  EXPECT_EQ(lua40::lua_tonumber(L, -2), 0);
  lua40::lua_pushnumber(L, static_cast<Probe*>(lua40::lua_touserdata(L, -1))->size);
  return 1;
}

// The new value at position 3, the object's userdata on top.
int SetSize(lua_State* L) {
  ++setterCalls;
  static_cast<Probe*>(lua40::lua_touserdata(L, -1))->size =
      static_cast<int>(lua40::lua_tonumber(L, 3));
  return 0;
}

int Unused(lua_State*) {
  ADD_FAILURE() << "a property shadowed by a method was reached";
  return 0;
}

class ProbeEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    state = lua40::lua_open(0);
    ASSERT_NE(state, nullptr);
    lua40::lua_baselibopen(state);
    ScriptClass<Probe>::SetName("Probe");
    ScriptClass<Probe>::Register(state);
    ScriptClass<Probe>::RegisterMethod(&Probe::Pair, TwoIntegers(), "Pair");
    ScriptClass<Probe>::RegisterMethod(&Probe::Flag, OneFlag(), "Flag");
    ScriptClass<Probe>::RegisterMethod(&Probe::Plain, NoArguments(), "Plain");
    ScriptClass<Probe>::RegisterMethod(&Probe::Pair, TwoIntegers(), "Again");
    // Properties are stored before methods, so a method of the same name wins.
    ScriptClass<Probe>::properties.push_back(PropertyRecord{GetSize, SetSize, 0, "size"});
    ScriptClass<Probe>::properties.push_back(PropertyRecord{Unused, Unused, 1, "Flag"});
    PublishObjectOf(state);
  }
  void TearDown() override { lua40::lua_close(state); }
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ProbeEnvironment);

class ProbeClassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Runs(L, "p, q = Probe(), Probe()"));
    p = static_cast<Probe*>(ObjectOf(L, "p"));
    q = static_cast<Probe*>(ObjectOf(L, "q"));
    ASSERT_NE(p, nullptr);
    ASSERT_NE(q, nullptr);
  }
  void TearDown() override { EXPECT_TRUE(Runs(L, "p, q, early, late = nil\ncollectgarbage()")); }

  lua_State* L = state;
  Probe* p = nullptr;
  Probe* q = nullptr;
};

TEST_F(ProbeClassTest, TheRegistryReadsInRegistrationOrderWithPerSignatureIndices) {
  const std::vector<MethodRecord>& methods = ScriptClass<Probe>::methods;
  ASSERT_GE(methods.size(), 4u);
  const lua40::lua_CFunction twoIntegers = MethodBinder<Probe, bool(int32_t, int32_t)>::Trampoline;
  const lua40::lua_CFunction oneFlag = MethodBinder<Probe, bool(bool)>::Trampoline;
  const lua40::lua_CFunction noArguments = MethodBinder<Probe, bool()>::Trampoline;
  EXPECT_EQ(methods[0].name, "Pair");
  EXPECT_EQ(methods[0].index, 0);
  EXPECT_EQ(methods[0].trampoline, twoIntegers);
  EXPECT_EQ(methods[1].name, "Flag");
  EXPECT_EQ(methods[1].index, 0);
  EXPECT_EQ(methods[1].trampoline, oneFlag);
  EXPECT_EQ(methods[2].name, "Plain");
  EXPECT_EQ(methods[2].index, 0);
  EXPECT_EQ(methods[2].trampoline, noArguments);
  EXPECT_EQ(methods[3].name, "Again");
  EXPECT_EQ(methods[3].index, 1);
  EXPECT_EQ(methods[3].trampoline, twoIntegers);
  EXPECT_NE(ScriptClass<Probe>::tag, 0);
  // A member registered twice has two positions, and both reach it.
  EXPECT_TRUE(Runs(L, "assert(p:Pair(1, 2) == 1 and p:Again(3, 4) == 1)"));
  EXPECT_THAT(p->calls, ElementsAre("Pair 1 2", "Pair 3 4"));
}

TEST_F(ProbeClassTest, ResultsAreTheNumbersOneAndZero) {
  for (bool answer : {true, false}) {
    p->answer = answer;
    std::string expected = answer ? "1" : "0";
    for (const char* call : {"p:Pair(1, 2)", "p:Flag(false)", "p:Plain()"}) {
      std::string chunk = std::string("local r = ") + call +
                          "\nassert(type(r) == 'number' and r == " + expected + ")";
      EXPECT_TRUE(Runs(L, chunk)) << chunk;
    }
  }
  EXPECT_THAT(p->calls,
              ElementsAre("Pair 1 2", "Flag true", "Plain", "Pair 1 2", "Flag true", "Plain"));
  EXPECT_THAT(q->calls, ElementsAre());
}

TEST_F(ProbeClassTest, ANestedCallOfTheSameSignatureLeavesTheOuterOneAlone) {
  q->answer = false;
  p->nested = "inner = q:Pair(7, 8)";
  EXPECT_TRUE(Runs(L, "outer = p:Pair(1, 2)\nassert(outer == 1 and inner == 0)"));
  EXPECT_THAT(p->calls, ElementsAre("Pair 1 2"));
  EXPECT_THAT(q->calls, ElementsAre("Pair 7 8"));
}

TEST_F(ProbeClassTest, AMethodRegisteredLaterIsMissingFromEarlierInstances) {
  ASSERT_TRUE(Runs(L, "early = Probe()"));
  ScriptClass<Probe>::RegisterMethod(&Probe::Plain, NoArguments(), "Late");
  ASSERT_TRUE(Runs(L, "late = Probe()"));
  EXPECT_TRUE(Runs(L,
                   "assert(early.Late == nil and p.Late == nil)\n"
                   "assert(late:Late() == 1 and early:Plain() == 1)"));
  EXPECT_THAT(static_cast<Probe*>(ObjectOf(L, "late"))->calls, ElementsAre("Plain"));
}

TEST_F(ProbeClassTest, ANameRegisteredTwiceHoldsTheLaterMember) {
  ScriptClass<Probe>::RegisterMethod(&Probe::Plain, NoArguments(), "Twice");
  ScriptClass<Probe>::RegisterMethod(&Probe::Other, NoArguments(), "Twice");
  ASSERT_TRUE(Runs(L, "late = Probe()\nassert(late:Twice() == 1)"));
  EXPECT_THAT(static_cast<Probe*>(ObjectOf(L, "late"))->calls, ElementsAre("Other"));
}

TEST_F(ProbeClassTest, ASecondRegisterMakesNoTagAndNoConstructor) {
  int32_t tag = ScriptClass<Probe>::tag;
  ASSERT_TRUE(Runs(L, "constructor = Probe\nProbe = nil"));
  ScriptClass<Probe>::Register(L);
  EXPECT_EQ(ScriptClass<Probe>::tag, tag);
  EXPECT_TRUE(Runs(L, "assert(Probe == nil)\nProbe = constructor\nconstructor = nil"));
  EXPECT_EQ(OutputOf(L, "Probe()\ncollectgarbage()"), "gc\n");
}

TEST_F(ProbeClassTest, PropertiesAnswerThroughTheirHandlers) {
  getterCalls = setterCalls = 0;
  EXPECT_EQ(OutputOf(L,
                     "assert(p.size == 42)\np.size = 7\nassert(p.size == 7)\n"
                     "assert(type(p.Flag) == 'function')"),
            "");
  EXPECT_EQ(p->size, 7);
  EXPECT_EQ(q->size, 42);
  EXPECT_EQ(getterCalls, 2);
  EXPECT_EQ(setterCalls, 1);
}

// Keys without a property have a raw value that is no number: nil, or the object's
// userdata under key 0. They must not reach the first property.
TEST_F(ProbeClassTest, KeysWithoutAPropertyReachNoHandler) {
  getterCalls = setterCalls = 0;
  EXPECT_EQ(OutputOf(L,
                     "assert(p.other == nil and p[0] == nil and p[1] == nil)\n"
                     "p.other = 5\np[0] = 6\np[1] = 7\nassert(p.other == nil)"),
            "");
  EXPECT_EQ(getterCalls, 0);
  EXPECT_EQ(setterCalls, 0);
  EXPECT_EQ(p->size, 42);
  EXPECT_EQ(ObjectOf(L, "p"), p);
}

}  // namespace
