// A tagged table stays empty; its metatable holds the tag and a store with the contents, so
// that every read and write, present keys included, reaches the tag's handlers.
#pragma once

#include "lua40/lua54.h"

namespace lua40::layer {

// Gives the table at the (absolute) index the user tag, moving its contents into the store.
void TagTable(lua_State* L, int index, int tag);
// Pushes the contents of the table at the (absolute) index: its store when it is tagged,
// else the table itself.
void PushContents(lua_State* L, int index);

// The base library's rawget, rawset and next, on a tagged table's contents as in Lua 4.0.
int RawGet(lua_State* L);
int RawSet(lua_State* L);
int Next(lua_State* L);

}  // namespace lua40::layer
