// The stack and native closures.
#include <cmath>

#include "lua40/Layer.h"
#include "lua40/lua40.h"

namespace lua40 {

namespace {

constexpr int kMaxUpvalues = 254;  // Lua 5.4's 255, less the one that holds the function

// Every native function runs through here, its first upvalue: the function's own upvalues
// come after the call's values, and its result count is checked against the stack.
int CallWithUpvalues(lua_State* L) {
  ::lua_CFunction fn = ::lua_tocfunction(L, lua_upvalueindex(1));
  for (int i = 2; ::lua_type(L, lua_upvalueindex(i)) != lua54::TNONE; ++i) {
    layer::Room(L, 1);
    ::lua_pushvalue(L, lua_upvalueindex(i));
  }
  int results = fn(L);
  int top = ::lua_gettop(L);
  if (results < 0 || results > top) {
    return ::luaL_error(L, "a native function gave %d results with %d values on the stack", results,
                        top);
  }
  return results;
}

}  // namespace

void lua_pushcclosure(lua_State* L, lua_CFunction fn, int n) {
  if (!fn || n < 0 || n > kMaxUpvalues || n > ::lua_gettop(L)) {
    ::luaL_error(L, "lua_pushcclosure: no function with %d upvalues here", n);
  }
  layer::Room(L, 1);
  lua54::PushFunction(L, fn);
  ::lua_rotate(L, -(n + 1), 1);
  ::lua_pushcclosure(L, CallWithUpvalues, n + 1);
}

void lua_pushnumber(lua_State* L, double n) {
  layer::Room(L, 1);
  // Lua 5.4 prints the float 1 as "1.0" where Lua 4.0 printed "1". No integer stands for -0.
  constexpr double kLastExactInteger = 9007199254740992.0;
  if (std::fabs(n) <= kLastExactInteger && n == std::trunc(n) && !(n == 0 && std::signbit(n))) {
    ::lua_pushinteger(L, static_cast<lua_Integer>(n));
  } else {
    ::lua_pushnumber(L, n);
  }
}

void lua_pushstring(lua_State* L, const char* s) {
  layer::Room(L, 1);
  ::lua_pushstring(L, s);
}

void lua_pushvalue(lua_State* L, int index) {
  layer::Room(L, 1);
  if (layer::Addresses(L, index)) {
    ::lua_pushvalue(L, index);
  } else {
    ::lua_pushnil(L);
  }
}

void lua_settop(lua_State* L, int index) {
  int top = ::lua_gettop(L);
  if (index > top) layer::Room(L, index - top);
  if (index < -(top + 1)) ::luaL_error(L, "lua_settop: stack index %d is below the bottom", index);
  ::lua_settop(L, index);
}

int lua_gettop(lua_State* L) { return ::lua_gettop(L); }

int lua_iscfunction(lua_State* L, int index) {
  return layer::Addresses(L, index) && ::lua_iscfunction(L, index);
}

double lua_tonumber(lua_State* L, int index) {
  return layer::Addresses(L, index) ? ::lua_tonumberx(L, index, nullptr) : 0;
}

const char* lua_tostring(lua_State* L, int index) {
  return layer::Addresses(L, index) ? ::lua_tolstring(L, index, nullptr) : nullptr;
}

}  // namespace lua40
