/*
 * Keeps the tag bookkeeping in one registry table, found by the address of a private key. A tag's
 * record holds its userdata metatable under "meta" and its handlers under their event names, so a
 * handler is found by tag, then by event. Open has to run before any of these lookups. LayerTag
 * goes the other way and reads the tag from the value's own metatable.
 */
#include "lua40/Layer.h"

#include <cstdio>

#include "lua40/Userdata.h"

namespace lua40::layer {

// Distinct values, so that no linker folds them into one address.
const char kTagKey = 't';
const char kStoreKey = 's';

namespace {

const char kLayerKey = 'l';

void PushLayer(lua_State* L) {
  Room(L, 3);
  ::lua_rawgetp(L, LUA_REGISTRYINDEX, &kLayerKey);
}

// Adds the record of a tag to the layer table at the index.
void MakeRecord(lua_State* L, int layer, int tag) {
  ::lua_createtable(L, 0, 4);
  PushUserdataMetatable(L, tag);
  ::lua_setfield(L, -2, "meta");
  ::lua_rawseti(L, layer, tag);
}

}  // namespace

void Open(lua_State* L) {
  MakeStandIn(L);
  ::lua_createtable(L, 0, 2);
  ::lua_pushinteger(L, kFirstUserTag);
  ::lua_setfield(L, -2, "next");
  // Tag 0 has a record only for its metatable; IsUserTag turns it down by number, although a
  // lookup would find it.
  MakeRecord(L, ::lua_gettop(L), 0);
  ::lua_rawsetp(L, LUA_REGISTRYINDEX, &kLayerKey);
}

bool PushTagRecord(lua_State* L, int tag) {
  PushLayer(L);
  bool found = ::lua_rawgeti(L, -1, tag) == lua54::TTABLE;
  // Takes the layer table out from under the result, so the caller gets exactly one value, nil
  // included.
  lua54::Remove(L, -2);
  return found;
}

bool IsUserTag(lua_State* L, int tag) {
  if (tag < kFirstUserTag) return false;
  bool made = PushTagRecord(L, tag);
  lua54::Pop(L, 1);
  return made;
}

int NewTag(lua_State* L) {
  PushLayer(L);
  int layer = ::lua_gettop(L);
  ::lua_getfield(L, layer, "next");
  int tag = static_cast<int>(::lua_tointegerx(L, -1, nullptr));
  lua54::Pop(L, 1);
  // The counter moves only after the record is stored, so a memory error in MakeRecord leaves the
  // number free for the next call. The first call returns 6 and stores 7.
  MakeRecord(L, layer, tag);
  ::lua_pushinteger(L, tag + 1);
  ::lua_setfield(L, layer, "next");
  lua54::Pop(L, 1);
  return tag;
}

bool PushHandler(lua_State* L, int tag, const char* event) {
  // The nil pushed for a missing record stands in for the handler, so one value is left on either
  // path. This also covers kNoLayerTag.
  if (!PushTagRecord(L, tag)) return false;
  bool found = ::lua_getfield(L, -1, event) == lua54::TFUNCTION;
  lua54::Remove(L, -2);
  return found;
}

void PushMetatable(lua_State* L, int tag) {
  Room(L, 2);
  ::lua_createtable(L, 0, 6);
  ::lua_pushinteger(L, tag);
  ::lua_rawsetp(L, -2, &kTagKey);
  ::lua_pushboolean(L, 0);  // what getmetatable gives scripts instead
  ::lua_setfield(L, -2, "__metatable");
}

int LayerTag(lua_State* L, int index) {
  Room(L, 2);
  if (!::lua_getmetatable(L, index)) return kNoLayerTag;
  int tag = kNoLayerTag;
  // A metatable without this key, such as the one the string library gives strings, yields
  // kNoLayerTag.
  if (::lua_rawgetp(L, -1, &kTagKey) == lua54::TNUMBER) {
    tag = static_cast<int>(::lua_tointegerx(L, -1, nullptr));
  }
  lua54::Pop(L, 2);
  return tag;
}

bool Addresses(lua_State* L, int index) {
  int top = ::lua_gettop(L);
  // With 3 values on the stack, 1 to 3 and -3 to -1 pass; 0, 4 and -4 do not.
  return index < 0 ? index >= -top : index >= 1 && index <= top;
}

void RequireValue(lua_State* L, int index, const char* call) {
  if (!Addresses(L, index)) ::luaL_error(L, "%s: no value at stack index %d", call, index);
}

void Room(lua_State* L, int n) { ::luaL_checkstack(L, n, "lua40"); }

void ReportError(lua_State* L) {
  // Without converting a number to text: that allocates, and could raise an error itself.
  if (::lua_type(L, -1) == lua54::TSTRING) {
    std::fprintf(stderr, "%s\n", ::lua_tolstring(L, -1, nullptr));
  } else if (::lua_type(L, -1) == lua54::TNUMBER) {
    std::fprintf(stderr, "%.14g\n", ::lua_tonumberx(L, -1, nullptr));
  } else {
    std::fprintf(stderr, "(error object is a %s value)\n", lua54::TypeName(L, -1));
  }
  lua54::Pop(L, 1);
}

}  // namespace lua40::layer
