// Glue from a script call of a method closure to a member call of the bound class, one
// binder per class and member signature. Every closure's one upvalue is its member's
// position in the signature's list; the object comes from key 0 of the call's first value.
#pragma once

#include <cstdint>
#include <vector>

#include "lua40/lua40.h"
#include "script/MethodPointer.h"
#include "script/NumberToInt.h"
#include "script/ScriptValue.h"
#include "script/SignatureTag.h"

template <class T>
class ScriptClass;

template <class T, class Signature>
class MethodBinder;

// What the binders of every signature share: the member list and the way from a call to
// the member. Only the call of the member itself differs per signature.
template <class T, class Signature>
class MethodBinderBase {
 public:
  typedef MethodPointer<T, Signature> Pointer;

  static std::vector<Pointer>& Members() {
    static std::vector<Pointer> members;
    return members;
  }

  static int Trampoline(lua_State* L) {
    int position = NumberToInt(lua40::lua_tonumber(L, -1));
    // Only an instance table of the class has an object under key 0; any other first value
    // (or none: then position 1 is the upvalue) ends the call with no result. The tag alone
    // does not tell: a constructed object's userdata carries it too.
    if (lua40::lua_type(L, 1) != lua40::LUA_TTABLE) return 0;
    if (lua40::lua_tag(L, 1) != ScriptClass<T>::tag) return 0;
    lua40::lua_pushnumber(L, 0);
    lua40::lua_rawget(L, 1);
    T* object = static_cast<T*>(lua40::lua_touserdata(L, -1));
    lua40::lua_settop(L, -2);
    // Null after a failed allocation, or once the object was collected.
    if (!object) return 0;
    SignatureTag<Signature> signature;
    InvokeAndPush(L, object, Members()[position], &signature);
    return 1;
  }

  static bool InvokeAndPush(lua_State* L, T* object, const Pointer& method,
                            const SignatureTag<Signature>*) {
    return MethodBinder<T, Signature>::Call(L, object, method).Push(L);
  }

 protected:
  // A call's result as the number 0 or 1, through the int overload that takes a value.
  static ScriptValue& Store(ScriptValue& slot, bool result) {
    ScriptValue& (ScriptValue::*setInt)(int) = &ScriptValue::Set;
    return (slot.*setInt)(result ? 1 : 0);
  }
};

template <class T>
class MethodBinder<T, bool(int32_t, int32_t)> : public MethodBinderBase<T, bool(int32_t, int32_t)> {
  typedef MethodBinderBase<T, bool(int32_t, int32_t)> Base;

 public:
  static ScriptValue Call(lua_State* L, T* object, const typename Base::Pointer& method) {
    static ScriptValue result;
    ReadArguments(L);
    // Both integers are converted before the member runs, so a member that leads to another
    // call of this signature leaves this call's arguments alone.
    return Base::Store(result, method.Invoke(object, arguments[0].AsInt(), arguments[1].AsInt()));
  }

  // The two values below the upvalue: the call's last two, self counted among them.
  static void ReadArguments(lua_State* L) {
    arguments[0].Get(L, -3);
    arguments[1].Get(L, -2);
  }

  static ScriptValue arguments[2];
};

template <class T>
ScriptValue MethodBinder<T, bool(int32_t, int32_t)>::arguments[2];

template <class T>
class MethodBinder<T, bool(bool)> : public MethodBinderBase<T, bool(bool)> {
  typedef MethodBinderBase<T, bool(bool)> Base;

 public:
  // The script's values are never read: every call shows.
  static ScriptValue Call(lua_State*, T* object, const typename Base::Pointer& method) {
    static ScriptValue result;
    return Base::Store(result, method.Invoke(object, true));
  }
};

template <class T>
class MethodBinder<T, bool()> : public MethodBinderBase<T, bool()> {
  typedef MethodBinderBase<T, bool()> Base;

 public:
  static ScriptValue Call(lua_State*, T* object, const typename Base::Pointer& method) {
    static ScriptValue result;
    return Base::Store(result, method.Invoke(object));
  }
};
