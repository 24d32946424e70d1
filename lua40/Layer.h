// What the layer keeps in a state: one registry table holding a record per tag (the
// metatable that its userdata get, and its handlers) and the next tag to hand out.
#pragma once

#include "lua40/lua54.h"

namespace lua40::layer {

constexpr int kFirstUserTag = 6;  // above the basic type numbers
constexpr int kNoLayerTag = -1;   // the value carries no metatable of the layer

// Keys in the layer's metatables: light userdata, which no script can make.
extern const char kTagKey;
extern const char kStoreKey;

// Makes the layer's table in a new state.
void Open(lua_State* L);

// Pushes the record of a tag, or nil; true when there is one (tag 0 and user tags).
bool PushTagRecord(lua_State* L, int tag);
bool IsUserTag(lua_State* L, int tag);
int NewTag(lua_State* L);
// Pushes the handler of (tag, event), or nil; true when there is one.
bool PushHandler(lua_State* L, int tag, const char* event);

// Pushes a new metatable for values of the tag, protected from getmetatable and setmetatable.
void PushMetatable(lua_State* L, int tag);
// The tag in the layer metatable of the value at the index, or kNoLayerTag.
int LayerTag(lua_State* L, int index);

// True when the index (there are no pseudo-indices) addresses a value of the stack.
bool Addresses(lua_State* L, int index);
// Raises an error unless the index addresses a value.
void RequireValue(lua_State* L, int index, const char* call);
// Makes room for n more values, raising an error when the stack cannot grow.
void Room(lua_State* L, int n);
// Writes the error message on top to stderr and pops it.
void ReportError(lua_State* L);

}  // namespace lua40::layer
