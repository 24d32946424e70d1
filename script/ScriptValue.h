// One value carried between the interpreter stack and native code. It owns nothing: a string
// points at the interpreter's text, a userdata at an object owned elsewhere.
#pragma once

#include <cstddef>

#include "lua40/lua40.h"
#include "script/ScriptType.h"

class ScriptValue {
 public:
  ScriptValue();

  bool Push(lua_State* L) const;
  bool Get(lua_State* L, int index);
  static ScriptType TypeAt(lua_State* L, int index);

  // The by-value and by-reference forms of a type cannot be told apart in a plain call;
  // callers pick one through a member-pointer type.
  ScriptValue& Set(const int& value);
  ScriptValue& Set(int value);
  ScriptValue& Set(const float& value);
  ScriptValue& Set(float value);
  ScriptValue& Set(const double& value);
  ScriptValue& Set(double value);
  ScriptValue& Set(const char* const& value);
  ScriptValue& Set(void* value);

  int AsInt() const;
  float AsFloat() const;
  double AsDouble() const;
  const char* AsString() const;
  void* AsUserdata() const;

  // Copies a string's text, cut to what fits and always terminated; leaves the buffer as it
  // is for any other value.
  template <std::size_t N>
  ScriptValue& operator>>(char (&buffer)[N]) {
    CopyText(buffer, N);
    return *this;
  }

  ScriptType type;
  union {
    double number;
    const char* string;
    void* userdata;
  };

 private:
  void CopyText(char* buffer, std::size_t size) const;
  ScriptValue& SetNumber(double value);
};
