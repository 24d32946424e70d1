#include "lua40/TaggedTables.h"

#include "lua40/Layer.h"

namespace lua40::layer {

namespace {

// __index (t, k): the "gettable" handler's first result, or the stored value.
int Read(lua_State* L) {
  if (PushHandler(L, LayerTag(L, 1), "gettable")) {
    ::lua_pushvalue(L, 1);
    ::lua_pushvalue(L, 2);
    ::lua_call(L, 2, 1);
    return 1;
  }
  PushContents(L, 1);
  ::lua_pushvalue(L, 2);
  ::lua_rawget(L, -2);
  return 1;
}

// __newindex (t, k, v): the "settable" handler, which stores only if it wants to; or a store.
int Write(lua_State* L) {
  if (PushHandler(L, LayerTag(L, 1), "settable")) {
    ::lua_pushvalue(L, 1);
    ::lua_pushvalue(L, 2);
    ::lua_pushvalue(L, 3);
    ::lua_call(L, 3, 0);
    return 0;
  }
  PushContents(L, 1);
  ::lua_pushvalue(L, 2);
  ::lua_pushvalue(L, 3);
  ::lua_rawset(L, -3);
  return 0;
}

int Pairs(lua_State* L) {
  lua54::PushFunction(L, Next);
  ::lua_pushvalue(L, 1);
  ::lua_pushnil(L);
  return 3;
}

// Pushes a new store holding the contents of the table at the index, and empties the table.
void MoveContents(lua_State* L, int table) {
  ::lua_createtable(L, 0, 0);
  int store = ::lua_gettop(L);
  ::lua_pushnil(L);
  while (::lua_next(L, table)) {
    ::lua_pushvalue(L, -2);
    ::lua_insert(L, -2);
    ::lua_rawset(L, store);
    ::lua_pushvalue(L, -1);
    ::lua_pushnil(L);
    ::lua_rawset(L, table);  // clearing a visited key keeps the traversal valid
  }
}

}  // namespace

void TagTable(lua_State* L, int index, int tag) {
  Room(L, 6);
  if (LayerTag(L, index) != kNoLayerTag) {  // a new tag for a tagged table: the store stays
    ::lua_getmetatable(L, index);
    ::lua_pushinteger(L, tag);
    ::lua_rawsetp(L, -2, &kTagKey);
    lua54::Pop(L, 1);
    return;
  }
  MoveContents(L, index);
  PushMetatable(L, tag);
  ::lua_rotate(L, -2, 1);
  ::lua_rawsetp(L, -2, &kStoreKey);
  const luaL_Reg events[] = {{"__index", Read}, {"__newindex", Write}, {"__pairs", Pairs}};
  for (const luaL_Reg& event : events) {
    lua54::PushFunction(L, event.func);
    ::lua_setfield(L, -2, event.name);
  }
  ::lua_setmetatable(L, index);
}

void PushContents(lua_State* L, int index) {
  Room(L, 2);
  if (::lua_getmetatable(L, index)) {
    if (::lua_rawgetp(L, -1, &kStoreKey) == lua54::TTABLE) {
      lua54::Remove(L, -2);
      return;
    }
    lua54::Pop(L, 2);
  }
  ::lua_pushvalue(L, index);
}

int RawGet(lua_State* L) {
  ::luaL_checktype(L, 1, lua54::TTABLE);
  ::luaL_checkany(L, 2);
  ::lua_settop(L, 2);
  PushContents(L, 1);
  ::lua_insert(L, 2);
  ::lua_rawget(L, 2);
  return 1;
}

int RawSet(lua_State* L) {
  ::luaL_checktype(L, 1, lua54::TTABLE);
  ::luaL_checkany(L, 2);
  ::luaL_checkany(L, 3);
  ::lua_settop(L, 3);
  PushContents(L, 1);
  ::lua_insert(L, 2);
  ::lua_rawset(L, 2);
  ::lua_settop(L, 1);
  return 1;
}

int Next(lua_State* L) {
  ::luaL_checktype(L, 1, lua54::TTABLE);
  ::lua_settop(L, 2);
  PushContents(L, 1);
  ::lua_insert(L, 2);
  if (::lua_next(L, 2)) return 2;
  ::lua_pushnil(L);
  return 1;
}

}  // namespace lua40::layer
