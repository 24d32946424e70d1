// One registered method: its signature's trampoline, its position in that signature's
// member list (the closure's upvalue) and its script name.
#pragma once

#include <cstdint>
#include <string>

#include "lua40/lua40.h"

struct MethodRecord {
  MethodRecord(const lua40::lua_CFunction& trampoline, int32_t index, const std::string& name)
      : trampoline(trampoline), index(index), name(name) {}

  lua40::lua_CFunction trampoline;
  int32_t index;
  std::string name;
};
