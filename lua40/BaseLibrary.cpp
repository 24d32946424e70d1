// Lua 5.4's base library, with raw access that sees a tagged table's contents and loaders that
// take text only: Lua 5.4 runs precompiled chunks unchecked, and a crafted one crashes it.
#include <cstring>

#include "lua40/Layer.h"
#include "lua40/TaggedTables.h"
#include "lua40/lua40.h"

namespace lua40 {

namespace {

// Upvalues: Lua 5.4's load or loadfile, and the position of its mode argument.
int LoadText(lua_State* L) {
  const int mode = static_cast<int>(::lua_tointegerx(L, lua_upvalueindex(2), nullptr));
  const bool wantsText = std::strchr(::luaL_optlstring(L, mode, "t", nullptr), 't') != nullptr;
  if (::lua_gettop(L) < mode) ::lua_settop(L, mode);
  ::lua_pushstring(L, wantsText ? "t" : "");
  ::lua_copy(L, -1, mode);
  lua54::Pop(L, 1);
  return ::lua_tocfunction(L, lua_upvalueindex(1))(L);
}

void RestrictToText(lua_State* L, const char* loader, int modePosition) {
  ::lua_getglobal(L, loader);
  ::lua_pushinteger(L, modePosition);
  ::lua_pushcclosure(L, LoadText, 2);
  ::lua_setglobal(L, loader);
}

int DoTextFile(lua_State* L) {
  const char* path = ::luaL_optlstring(L, 1, nullptr, nullptr);
  ::lua_settop(L, 1);
  if (::luaL_loadfilex(L, path, "t") != lua54::OK) return ::lua_error(L);
  ::lua_call(L, 0, LUA_MULTRET);
  return ::lua_gettop(L) - 1;
}

}  // namespace

void lua_baselibopen(lua_State* L) {
  ::luaL_requiref(L, LUA_GNAME, ::luaopen_base, 1);
  lua54::Pop(L, 1);
  const luaL_Reg replaced[] = {{"rawget", layer::RawGet},
                               {"rawset", layer::RawSet},
                               {"next", layer::Next},
                               {"dofile", DoTextFile}};
  for (const luaL_Reg& function : replaced) {
    lua54::PushFunction(L, function.func);
    ::lua_setglobal(L, function.name);
  }
  RestrictToText(L, "load", 3);
  RestrictToText(L, "loadfile", 2);
}

}  // namespace lua40
