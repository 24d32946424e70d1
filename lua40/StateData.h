// What the layer keeps of a state outside the interpreter's heap, from lua_open to lua_close.
#pragma once

#include <list>

#include "lua40/Memory.h"
#include "lua40/lua54.h"

namespace lua40::layer {

// A userdata of a user tag whose "gc" handler has yet to run.
struct Uncollected {
  void* pointer;
  int tag;
};

struct StateData {
  Memory memory;
  std::list<Uncollected> uncollected;
};

inline StateData*& DataOf(lua_State* L) { return *static_cast<StateData**>(lua_getextraspace(L)); }

}  // namespace lua40::layer
