#include "script/ScriptValue.h"

#include <cstring>

#include "script/NumberToInt.h"

ScriptValue::ScriptValue() : type(ScriptType::None) {}

bool ScriptValue::Push(lua_State* L) const {
  switch (type) {
    case ScriptType::Userdata:
      lua40::lua_pushusertag(L, userdata, lua40::LUA_TUSERDATA);  // never a class tag
      break;
    case ScriptType::Number:
      lua40::lua_pushnumber(L, number);
      break;
    case ScriptType::String:
      lua40::lua_pushstring(L, string);  // a null pointer pushes nil
      break;
    default:
      break;
  }
  return true;
}

bool ScriptValue::Get(lua_State* L, int index) {
  type = TypeAt(L, index);
  switch (type) {
    case ScriptType::Userdata:
      userdata = lua40::lua_touserdata(L, index);
      break;
    case ScriptType::Number:
      number = lua40::lua_tonumber(L, index);
      break;
    case ScriptType::String:
      string = lua40::lua_tostring(L, index);
      break;
    default:
      break;
  }
  return true;
}

ScriptType ScriptValue::TypeAt(lua_State* L, int index) {
  // lua_tag does not check a negative index against the running call's values.
  if (index == 0 || (index < 0 && -index > lua40::lua_gettop(L))) return ScriptType::None;
  int tag = lua40::lua_tag(L, index);
  if (tag < lua40::LUA_TUSERDATA || tag > lua40::LUA_TFUNCTION) return ScriptType::None;
  return static_cast<ScriptType>(tag);
}

ScriptValue& ScriptValue::SetNumber(double value) {
  type = ScriptType::Number;
  number = value;
  return *this;
}

ScriptValue& ScriptValue::Set(const int& value) { return SetNumber(value); }
ScriptValue& ScriptValue::Set(int value) { return SetNumber(value); }
ScriptValue& ScriptValue::Set(const float& value) { return SetNumber(value); }
ScriptValue& ScriptValue::Set(float value) { return SetNumber(value); }
ScriptValue& ScriptValue::Set(const double& value) { return SetNumber(value); }
ScriptValue& ScriptValue::Set(double value) { return SetNumber(value); }

ScriptValue& ScriptValue::Set(const char* const& value) {
  type = ScriptType::String;
  string = value;
  return *this;
}

ScriptValue& ScriptValue::Set(void* value) {
  type = ScriptType::Userdata;
  userdata = value;
  return *this;
}

int ScriptValue::AsInt() const { return type == ScriptType::Number ? NumberToInt(number) : 0; }

float ScriptValue::AsFloat() const {
  return type == ScriptType::Number ? static_cast<float>(number) : 0.0f;
}

double ScriptValue::AsDouble() const { return type == ScriptType::Number ? number : 0.0; }

const char* ScriptValue::AsString() const { return type == ScriptType::String ? string : nullptr; }

void* ScriptValue::AsUserdata() const { return type == ScriptType::Userdata ? userdata : nullptr; }

void ScriptValue::CopyText(char* buffer, std::size_t size) const {
  if (type != ScriptType::String || !string) return;
  std::size_t length = std::strlen(string);
  if (length >= size) length = size - 1;
  std::memcpy(buffer, string, length);
  buffer[length] = '\0';
}
