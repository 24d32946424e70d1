// Publishes one native class T to the interpreter: a user tag, a constructor global under
// the class name, an instance table per published object, and the tag's handlers of
// "gettable", "settable" and "gc". Everything is static and belongs to the process, so one
// interpreter state per process registers once.
#pragma once

#include <cstdint>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "lua40/lua40.h"
#include "script/MethodBinder.h"
#include "script/MethodRecord.h"
#include "script/NumberToInt.h"
#include "script/PropertyRecord.h"
#include "script/SignatureTag.h"

template <class T>
class ScriptClass {
 public:
  static void SetName(const std::string& name) { className = name; }

  static void Register(lua_State* L) {
    if (tag != 0) return;
    tag = lua40::lua_newtag(L);
    lua40::lua_pushcclosure(L, Construct, 0);
    lua40::lua_setglobal(L, className.c_str());
    lua40::lua_pushcclosure(L, OnCollect, 0);
    lua40::lua_settagmethod(L, tag, "gc");
  }

  static void RegisterMethod(bool (T::*member)(int32_t, int32_t),
                             SignatureTag<bool(int32_t, int32_t)>, const std::string& name) {
    Append<bool(int32_t, int32_t)>(member, name);
  }
  static void RegisterMethod(bool (T::*member)(bool), SignatureTag<bool(bool)>,
                             const std::string& name) {
    Append<bool(bool)>(member, name);
  }
  static void RegisterMethod(bool (T::*member)(), SignatureTag<bool()>, const std::string& name) {
    Append<bool()>(member, name);
  }

  // The object stays the caller's: its userdata gets the plain tag 0, which has no "gc".
  static int32_t ExposeObject(lua_State* L, T* object, const std::string& name) {
    BuildInstance(L, object, lua40::LUA_TUSERDATA);
    lua40::lua_setglobal(L, name.c_str());
    return 1;
  }

  // The script's arguments are not read; the new instance table is the one result.
  static int Construct(lua_State* L) {
    // The object comes last: an error in the build, such as running out of memory, would lose it.
    BuildInstance(L, nullptr, tag);
    lua40::lua_pushnumber(L, 0);
    lua40::lua_rawget(L, -2);
    lua40::SetUserdataPointer(L, -1, new (std::nothrow) T());
    lua40::lua_settop(L, -2);
    return 1;
  }

  static int OnGetTable(lua_State* L) {
    lua40::lua_rawget(L, 1);
    if (lua40::lua_iscfunction(L, -1)) return 1;
    int property = PropertyAt(L);
    if (property < 0) return 0;
    lua40::lua_pushnumber(L, 0);
    lua40::lua_rawget(L, 1);
    return properties[property].getter(L);
  }

  static int OnSetTable(lua_State* L) {
    lua40::lua_pushvalue(L, -2);
    lua40::lua_rawget(L, 1);
    if (lua40::lua_iscfunction(L, -1)) {
      std::fputs("  ERROR : trying to assign a function\n", stdout);
      std::fflush(stdout);
      return 0;
    }
    int property = PropertyAt(L);
    if (property < 0) return 0;
    lua40::lua_pushnumber(L, 0);
    lua40::lua_rawget(L, 1);
    properties[property].setter(L);
    lua40::lua_settop(L, -2);
    return 0;
  }

  static int OnCollect(lua_State* L) {
    std::fputs("gc\n", stdout);
    std::fflush(stdout);
    // Null when the constructor's allocation failed.
    delete static_cast<T*>(lua40::lua_touserdata(L, -1));
    return 0;
  }

  static std::string className;
  static int32_t tag;
  static std::vector<MethodRecord> methods;
  static std::vector<PropertyRecord> properties;

 private:
  template <class Signature>
  static void Append(typename MethodPointer<T, Signature>::Member member, const std::string& name) {
    std::vector<MethodPointer<T, Signature>>& members = MethodBinder<T, Signature>::Members();
    members.push_back(MethodPointer<T, Signature>(member));
    int32_t index = static_cast<int32_t>(members.size()) - 1;
    methods.push_back(MethodRecord(MethodBinder<T, Signature>::Trampoline, index, name));
  }

  // The property whose index is the raw value on top, or -1. Only a number names one: every
  // other raw value (nil for an unknown key, the object's userdata under key 0) would read
  // as 0 and reach the first property.
  static int PropertyAt(lua_State* L) {
    if (lua40::lua_tag(L, -1) != lua40::LUA_TNUMBER) return -1;
    int index = NumberToInt(lua40::lua_tonumber(L, -1));
    return index >= 0 && index < static_cast<int>(properties.size()) ? index : -1;
  }

  // The new table t ends on top. Its stores are direct until its tag is set; the handlers
  // are installed again on every build, also when a script replaced them in between.
  static void BuildInstance(lua_State* L, T* object, int userTag) {
    lua40::lua_newtable(L);
    lua40::lua_pushnumber(L, 0);
    lua40::lua_pushusertag(L, object, userTag);
    lua40::lua_settable(L, -3);
    for (const PropertyRecord& property : properties) {
      lua40::lua_pushstring(L, property.name.c_str());
      lua40::lua_pushnumber(L, property.index);
      lua40::lua_settable(L, -3);
    }
    for (const MethodRecord& method : methods) {
      lua40::lua_pushstring(L, method.name.c_str());
      lua40::lua_pushnumber(L, method.index);
      lua40::lua_pushcclosure(L, method.trampoline, 1);
      lua40::lua_settable(L, -3);
    }
    lua40::lua_settag(L, tag);
    lua40::lua_pushcclosure(L, OnGetTable, 0);
    lua40::lua_settagmethod(L, tag, "gettable");
    lua40::lua_pushcclosure(L, OnSetTable, 0);
    lua40::lua_settagmethod(L, tag, "settable");
  }
};

template <class T>
std::string ScriptClass<T>::className;
template <class T>
int32_t ScriptClass<T>::tag = 0;
template <class T>
std::vector<MethodRecord> ScriptClass<T>::methods;
template <class T>
std::vector<PropertyRecord> ScriptClass<T>::properties;
