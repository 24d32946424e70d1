// Userdata of the layer: a box holding a pointer, with the metatable of its tag. Only
// lua_pushusertag makes full userdata in these states; the base library makes none.
#pragma once

#include "lua40/lua54.h"

namespace lua40::layer {

// Pushes the metatable that userdata of the tag get. A user tag's carries __gc from the
// start: Lua 5.4 finalises only a userdata whose metatable had __gc when it was set.
void PushUserdataMetatable(lua_State* L, int tag);
// Gives the userdata at the (absolute) index the user tag.
void TagUserdata(lua_State* L, int index, int tag);

}  // namespace lua40::layer
