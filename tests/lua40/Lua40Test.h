// A state with the base library for each test, and ways to run code in it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "lua40/lua40.h"

// The layer's header must not bring Lua 5.4's names along.
#if defined(LUA_VERSION_NUM) || defined(lua_pushcfunction)
#error "lua40.h exposes Lua 5.4"
#endif

class Lua40Test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs a chunk that must succeed; its results stay on the stack.
  void Run(const std::string& chunk);
  // Pushes the value of a script expression.
  void Push(const std::string& expression);
  // Runs fn, with the n values on top as its upvalues, from a script, so that an error that
  // it raises is caught; the result of lua_dostring.
  int RunProtected(lua40::lua_CFunction fn, int upvalues = 0);
  // Gives the table or userdata held by the global the tag.
  void TagGlobal(const char* name, int tag);
  // Makes the function that the expression gives the handler of (tag, event).
  void SetHandler(int tag, const char* event, const std::string& expression);
  void Close();

  lua_State* L = nullptr;
};
