// The state, its allocator and the base library.
#include <cstdio>
#include <cstdlib>

#include "lua40/Layer.h"
#include "lua40/TaggedTables.h"
#include "lua40/lua40.h"

namespace lua40 {

namespace {

bool failing = false;
int allowed = 0;

void* Allocate(void*, void* block, size_t oldSize, size_t size) {
  if (size == 0) {
    std::free(block);
    return nullptr;
  }
  bool grows = block == nullptr || size > oldSize;  // Lua 5.4 counts on shrinking never failing
  if (grows && failing) {
    if (allowed == 0) return nullptr;
    --allowed;
  }
  return std::realloc(block, size);
}

// An error outside any protected call: Lua 5.4 aborts after this, as Lua 4.0 ended the process.
int Panic(lua_State* L) {
  std::fputs("lua40: unprotected error: ", stderr);
  layer::ReportError(L);
  return 0;
}

}  // namespace

void SetAllocationFailure(bool fail, int allowedAllocations) {
  failing = fail;
  allowed = allowedAllocations;
}

lua_State* lua_open(int) {
  lua_State* L = ::lua_newstate(Allocate, nullptr);
  if (!L) return nullptr;
  ::lua_atpanic(L, Panic);
  lua54::PushFunction(L, layer::Open);
  if (::lua_pcall(L, 0, 0, 0) != lua54::OK) {
    ::lua_close(L);
    return nullptr;
  }
  return L;
}

void lua_close(lua_State* L) { ::lua_close(L); }

void lua_baselibopen(lua_State* L) {
  ::luaL_requiref(L, LUA_GNAME, ::luaopen_base, 1);
  lua54::Pop(L, 1);
  const luaL_Reg raw[] = {
      {"rawget", layer::RawGet}, {"rawset", layer::RawSet}, {"next", layer::Next}};
  for (const luaL_Reg& function : raw) {
    lua54::PushFunction(L, function.func);
    ::lua_setglobal(L, function.name);
  }
}

int lua_dostring(lua_State* L, const char* chunk) {
  static_assert(lua54::ERRSYNTAX == LUA_ERRSYNTAX && lua54::ERRMEM == LUA_ERRMEM &&
                    lua54::ERRERR == LUA_ERRERR,
                "Lua 5.4 numbers these errors as Lua 4.0 did");
  if (!chunk) {
    std::fputs("lua_dostring: no chunk\n", stderr);
    return LUA_ERRSYNTAX;
  }
  layer::Room(L, 1);
  int status = ::luaL_loadstring(L, chunk);
  if (status == lua54::OK) status = ::lua_pcall(L, 0, LUA_MULTRET, 0);
  if (status == lua54::OK) return 0;
  layer::ReportError(L);
  return status == lua54::ERRRUN ? LUA_ERRRUN : status;
}

}  // namespace lua40
