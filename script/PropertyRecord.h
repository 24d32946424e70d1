// One property: the handlers of a read and of a write, the record's position in the
// property registry (stored under the name in every instance table) and the name.
#pragma once

#include <cstdint>
#include <string>

#include "lua40/lua40.h"

struct PropertyRecord {
  lua40::lua_CFunction getter;
  lua40::lua_CFunction setter;
  int32_t index;
  std::string name;
};
