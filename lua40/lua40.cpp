// State, base library and collection. Lua 5.4 does the work; this file gives it Lua 4.0's face.
#include "lua40/lua40.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include <cstdio>
#include <cstdlib>

namespace {

bool allocationFails = false;

void* Allocate(void*, void* block, size_t, size_t size) {
  if (size == 0) {
    std::free(block);
    return nullptr;
  }
  if (allocationFails) return nullptr;
  return std::realloc(block, size);
}

}  // namespace

namespace lua40 {

void SetAllocationFailure(bool fail) { allocationFails = fail; }

lua_State* lua_open(int) { return ::lua_newstate(Allocate, nullptr); }

void lua_close(lua_State* L) { ::lua_close(L); }

void lua_baselibopen(lua_State* L) {
  ::luaL_requiref(L, LUA_GNAME, ::luaopen_base, 1);
  ::lua_settop(L, -2);
}

}  // namespace lua40
