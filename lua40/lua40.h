// The Lua 4.0 calls that Vorrel makes, with their Lua 4.0 meaning, implemented over Lua 5.4.
// The state is a real Lua 5.4 state; scripts run on Lua 5.4 and the C side sees Lua 4.0:
// - tags: 0 to 5 are the basic type numbers, lua_newtag makes user tags above them; a table
//   or userdata carries its user tag in a metatable that scripts cannot read or replace;
// - tag methods "gettable" and "settable" see every read and write of a tagged table, present
//   keys included: the table's contents move into a hidden store behind an empty table, where
//   lua_rawget (and the scripts' rawget, rawset, next and pairs) still find them;
// - tag method "gc" runs exactly once for each userdata of a user tag: when it is collected,
//   or at the latest in lua_close; afterwards the userdata holds null;
// - closures whose upvalues stand on the stack after the call's own values;
// - lua_dostring leaves the chunk's results on the stack and returns Lua 4.0's error codes.
// Whole numbers are pushed as Lua 5.4 integers, so scripts print them as Lua 4.0 did; chunks
// are text only. An index that addresses no value reads as
// nothing (tag -2, 0, null) and is refused with an error where a value is needed.
// The functions live in namespace lua40 so that they never clash with Lua 5.4's C symbols
// of the same names; Lua 5.4's headers stay inside this folder.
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
constexpr int LUA_NOTAG = -2;   // lua_tag of a position that holds no value
constexpr int LUA_TOTHER = -3;  // lua_tag of a value Lua 4.0 has no type for (e.g. a boolean)

// Results of lua_dostring other than 0.
constexpr int LUA_ERRRUN = 1;
constexpr int LUA_ERRSYNTAX = 3;
constexpr int LUA_ERRMEM = 4;
constexpr int LUA_ERRERR = 5;

lua_State* lua_open(int stacksize);  // null when no state can be made; the size is not used
void lua_close(lua_State* L);        // collects every userdata, running "gc" handlers
void lua_baselibopen(lua_State* L);

// Runs step on an empty stack; false when a call in it raised an error, such as running out of
// memory, which outside any script would end the process. An error is a longjmp: step must
// hold nothing that has a destructor, and throw nothing.
bool Protected(lua_State* L, void (*step)(void* context), void* context);
template <class Step>
bool Protected(lua_State* L, Step step) {
  return Protected(
      L, [](void* context) { (*static_cast<Step*>(context))(); }, &step);
}

int lua_newtag(lua_State* L);
void lua_settag(lua_State* L, int tag);
int lua_tag(lua_State* L, int index);
int lua_type(lua_State* L, int index);  // as lua_tag, but never a user tag
void lua_settagmethod(lua_State* L, int tag, const char* event);  // nil on top removes it

void lua_pushusertag(lua_State* L, void* pointer, int tag);
void* lua_touserdata(lua_State* L, int index);
// Replaces a userdata's pointer. It allocates nothing, so an object handed over is never lost.
void SetUserdataPointer(lua_State* L, int index, void* pointer);

void lua_newtable(lua_State* L);
void lua_settable(lua_State* L, int index);
void lua_rawget(lua_State* L, int index);
void lua_setglobal(lua_State* L, const char* name);

void lua_pushcclosure(lua_State* L, lua_CFunction fn, int n);
void lua_pushnumber(lua_State* L, double n);
void lua_pushstring(lua_State* L, const char* s);  // null pushes nil
void lua_pushvalue(lua_State* L, int index);
void lua_settop(lua_State* L, int index);
int lua_gettop(lua_State* L);
int lua_iscfunction(lua_State* L, int index);
double lua_tonumber(lua_State* L, int index);
const char* lua_tostring(lua_State* L, int index);

// Runs a chunk and leaves its results on the stack; 0 on success, else one of the error
// codes above, with the message on stderr.
int lua_dostring(lua_State* L, const char* chunk);

// Test hook: while `fail` is set, the allocator of every state refuses to grow memory after
// `allowed` more allocations, so lua_open gives null or a chunk runs out of memory.
void SetAllocationFailure(bool fail, int allowed = 0);

}  // namespace lua40
