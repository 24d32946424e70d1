// Userdata of the layer: a box holding a pointer, with the metatable of its tag. Only
// lua_pushusertag makes full userdata in these states; the base library makes none.
//
// Lua 5.4 alone would lose "gc" calls: it does not finalise what is made while the state
// closes, nor try again when a finaliser's call fails. So each userdata of a user tag has an
// entry in a list outside the interpreter until its handler has run, and lua_close works off
// what is left.
#pragma once

#include "lua40/lua54.h"

namespace lua40::layer {

// Makes the userdata whose finaliser works off the list. It must be the state's first object
// with a finaliser: Lua 5.4 closes them in reverse order.
void MakeStandIn(lua_State* L);
// Pushes the metatable that userdata of the tag get. A user tag's carries __gc from the
// start: Lua 5.4 finalises only a userdata whose metatable had __gc when it was set.
void PushUserdataMetatable(lua_State* L, int tag);
// Gives the userdata at the (absolute) index the tag.
void TagUserdata(lua_State* L, int index, int tag);

}  // namespace lua40::layer
