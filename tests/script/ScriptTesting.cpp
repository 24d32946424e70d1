#include "ScriptTesting.h"

namespace {

void* lastObject = nullptr;

int ObjectOfInstance(lua_State* L) {
  lua40::lua_pushnumber(L, 0);
  lua40::lua_rawget(L, 1);
  lastObject = lua40::lua_touserdata(L, -1);
  return 0;
}

}  // namespace

::testing::AssertionResult Runs(lua_State* L, const std::string& chunk) {
  if (lua40::lua_dostring(L, chunk.c_str()) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "chunk failed: " << chunk;
}

void PublishObjectOf(lua_State* L) {
  lua40::lua_pushcclosure(L, ObjectOfInstance, 0);
  lua40::lua_setglobal(L, "objectof");
}

void* ObjectOf(lua_State* L, const std::string& expression) {
  lastObject = nullptr;
  EXPECT_TRUE(Runs(L, "objectof(" + expression + ")"));
  return lastObject;
}

std::string OutputOf(lua_State* L, const std::string& chunk) {
  ::testing::internal::CaptureStdout();
  EXPECT_TRUE(Runs(L, chunk));
  return ::testing::internal::GetCapturedStdout();
}
