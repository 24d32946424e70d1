// Type code of a value on the interpreter stack; 0 to 5 are Lua 4.0's basic type numbers.
#pragma once

#include <cstdint>

enum class ScriptType : int32_t {
  None = -1,  // no value, or a table or userdata with a user tag
  Userdata = 0,
  Nil = 1,
  Number = 2,
  String = 3,
  Table = 4,
  Function = 5,
};
