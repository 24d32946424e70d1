// Lua 5.4 for the layer's own files. Some of its macros share names with the layer's calls
// and type numbers, or expand into such names and would call the layer instead of Lua 5.4
// from inside namespace lua40; they are undefined here, and the layer writes ::lua_x.
#pragma once

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace lua54 {

constexpr int OK = LUA_OK;
constexpr int ERRRUN = LUA_ERRRUN;
constexpr int ERRSYNTAX = LUA_ERRSYNTAX;
constexpr int ERRMEM = LUA_ERRMEM;
constexpr int ERRERR = LUA_ERRERR;
constexpr int TNONE = LUA_TNONE;
constexpr int TNIL = LUA_TNIL;
constexpr int TNUMBER = LUA_TNUMBER;
constexpr int TSTRING = LUA_TSTRING;
constexpr int TTABLE = LUA_TTABLE;
constexpr int TFUNCTION = LUA_TFUNCTION;
constexpr int TUSERDATA = LUA_TUSERDATA;

inline void Pop(lua_State* L, int n) { ::lua_settop(L, -n - 1); }
inline void Remove(lua_State* L, int index) {
  ::lua_rotate(L, index, -1);
  Pop(L, 1);
}
inline void PushFunction(lua_State* L, lua_CFunction f) { ::lua_pushcclosure(L, f, 0); }
inline const char* TypeName(lua_State* L, int index) { return luaL_typename(L, index); }

}  // namespace lua54

#undef LUA_ERRRUN
#undef LUA_ERRSYNTAX
#undef LUA_ERRMEM
#undef LUA_ERRERR
#undef LUA_TUSERDATA
#undef LUA_TNIL
#undef LUA_TNUMBER
#undef LUA_TSTRING
#undef LUA_TTABLE
#undef LUA_TFUNCTION
#undef lua_newtable
#undef lua_tonumber
#undef lua_tostring
#undef lua_pop
#undef lua_remove
#undef lua_replace
#undef lua_pushcfunction
#undef lua_register
#undef lua_pushliteral
#undef luaL_typename
