/*
 * Implements the fixture's state handling and script helpers. Run and Push use fatal assertions,
 * which leave only the helper itself, so a test carries on after a failure in them.
 */
#include "Lua40Test.h"

using namespace lua40;

void Lua40Test::SetUp() {
  L = lua_open(0);
  ASSERT_NE(L, nullptr);
  lua_baselibopen(L);
}

void Lua40Test::TearDown() {
  if (L) Close();
}

void Lua40Test::Run(const std::string& chunk) {
  ASSERT_EQ(lua_dostring(L, chunk.c_str()), 0) << chunk;
}

void Lua40Test::Push(const std::string& expression) {
  int top = lua_gettop(L);
  Run("return " + expression);
  ASSERT_EQ(lua_gettop(L), top + 1) << expression;
}

int Lua40Test::RunProtected(lua_CFunction fn, int upvalues) {
  // The closure takes the upvalues off the stack and lua_setglobal takes the closure, leaving the
  // caller's other values in place.
  lua_pushcclosure(L, fn, upvalues);
  lua_setglobal(L, "probe");
  return lua_dostring(L, "probe()");
}

void Lua40Test::TagGlobal(const char* name, int tag) {
  Push(name);
  lua_settag(L, tag);
  lua_setglobal(L, name);
}

void Lua40Test::SetHandler(int tag, const char* event, const std::string& expression) {
  Push(expression);
  lua_settagmethod(L, tag, event);
}

void Lua40Test::Close() {
  lua_close(L);
  // Keeps TearDown from closing the state again when a test has already called Close.
  L = nullptr;
}
