// The Lua 4.0 calls that Vorrel makes, with their Lua 4.0 meaning, implemented over Lua 5.4.
// The state is a real Lua 5.4 state; scripts run on Lua 5.4 and the C side sees Lua 4.0:
// tags, tag methods ("gettable", "settable", "gc") and closures whose upvalues follow the
// call's own values. The functions live in namespace lua40 so that they never clash with
// Lua 5.4's C symbols of the same names; Lua 5.4's headers stay inside this folder.
#pragma once

struct lua_State;

namespace lua40 {

typedef int (*lua_CFunction)(lua_State* L);

// Basic type numbers, which are also the tags of untagged values.
constexpr int LUA_TUSERDATA = 0;
constexpr int LUA_TNIL = 1;
constexpr int LUA_TNUMBER = 2;
constexpr int LUA_TSTRING = 3;
constexpr int LUA_TTABLE = 4;
constexpr int LUA_TFUNCTION = 5;
constexpr int LUA_NOTAG = -2;  // lua_tag of a position above the top

lua_State* lua_open(int stacksize);  // null when no state can be made
void lua_close(lua_State* L);        // collects every userdata, running "gc" handlers
void lua_baselibopen(lua_State* L);

int lua_newtag(lua_State* L);
void lua_settag(lua_State* L, int tag);
int lua_tag(lua_State* L, int index);
void lua_settagmethod(lua_State* L, int tag, const char* event);

void lua_pushusertag(lua_State* L, void* pointer, int tag);
void* lua_touserdata(lua_State* L, int index);

void lua_newtable(lua_State* L);
void lua_settable(lua_State* L, int index);
void lua_rawget(lua_State* L, int index);
void lua_setglobal(lua_State* L, const char* name);

void lua_pushcclosure(lua_State* L, lua_CFunction fn, int n);
void lua_pushnumber(lua_State* L, double n);
void lua_pushstring(lua_State* L, const char* s);
void lua_pushvalue(lua_State* L, int index);
void lua_settop(lua_State* L, int index);
int lua_gettop(lua_State* L);
int lua_iscfunction(lua_State* L, int index);
double lua_tonumber(lua_State* L, int index);
const char* lua_tostring(lua_State* L, int index);

// Runs a chunk; 0 on success, non-zero on a syntax or run-time error (message on stderr).
int lua_dostring(lua_State* L, const char* chunk);

// Test hook: while set, the allocator of lua_open refuses, so lua_open gives null.
void SetAllocationFailure(bool fail);

}  // namespace lua40
