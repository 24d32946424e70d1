// Tables and globals.
#include "lua40/Layer.h"
#include "lua40/TaggedTables.h"
#include "lua40/lua40.h"

namespace lua40 {

void lua_newtable(lua_State* L) {
  layer::Room(L, 1);
  ::lua_createtable(L, 0, 0);
}

void lua_settable(lua_State* L, int index) {
  if (::lua_gettop(L) < 2) ::luaL_error(L, "lua_settable: no key and value on the stack");
  layer::RequireValue(L, index, "lua_settable");
  ::lua_settable(L, index);  // a tagged table's metatable makes this its "settable" event
}

void lua_rawget(lua_State* L, int index) {
  layer::RequireValue(L, index, "lua_rawget");
  if (::lua_type(L, index) != lua54::TTABLE) {
    ::luaL_error(L, "lua_rawget: a %s value is no table", lua54::TypeName(L, index));
  }
  // Made absolute because PushContents needs that, and because a negative index would shift with
  // the next push.
  int table = ::lua_absindex(L, index);
  // The contents land above the key and are then slid beneath it. The raw read replaces the key
  // with the value, and removing the contents leaves that value in the key's old place.
  layer::PushContents(L, table);
  ::lua_insert(L, -2);
  ::lua_rawget(L, -2);
  lua54::Remove(L, -2);
}

void lua_setglobal(lua_State* L, const char* name) {
  layer::RequireValue(L, -1, "lua_setglobal");
  if (!name) ::luaL_error(L, "lua_setglobal: no name");
  ::lua_setglobal(L, name);
}

}  // namespace lua40
