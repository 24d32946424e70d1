// Opening and closing a state, and running code in it under protection.
#include <cstdio>
#include <cstring>
#include <new>

#include "lua40/Layer.h"
#include "lua40/StateData.h"
#include "lua40/lua40.h"

namespace lua40 {

namespace {

// An error outside any protected call: Lua 5.4 aborts after this, as Lua 4.0 ended the process.
int Panic(lua_State* L) {
  std::fputs("lua40: unprotected error: ", stderr);
  layer::ReportError(L);
  return 0;
}

}  // namespace

lua_State* lua_open(int) {
  // Made before the state, because lua_newstate already allocates through its Memory.
  auto* data = new (std::nothrow) layer::StateData;
  lua_State* L = data ? ::lua_newstate(layer::Memory::Allocate, &data->memory) : nullptr;
  if (!L) {
    delete data;
    return nullptr;
  }
  layer::DataOf(L) = data;
  ::lua_atpanic(L, Panic);
  // Building the layer allocates, and an error outside a protected call would end the process
  // through Panic.
  if (Protected(L, [L] { layer::Open(L); })) return L;
  lua40::lua_close(L);
  return nullptr;
}

void lua_close(lua_State* L) {
  layer::StateData* data = layer::DataOf(L);
  ::lua_settop(L, 0);  // so that calling a finaliser needs no larger stack
  ::lua_close(L);
  // Comes last: while the state closes, finalisers still use the list and blocks are still freed
  // through its Memory.
  delete data;
}

// Passes step and context through lua_pcall as a pointer to a local struct, which outlives the
// call. The inner function pops that pointer, so step starts on an empty stack. On an error the
// message is dropped and only false remains.
bool Protected(lua_State* L, void (*step)(void* context), void* context) {
  struct Call {
    void (*step)(void*);
    void* context;
  } call{step, context};
  if (!::lua_checkstack(L, 2)) return false;
  lua54::PushFunction(L, [](lua_State* state) {
    const Call* call = static_cast<Call*>(::lua_touserdata(state, 1));
    lua54::Pop(state, 1);
    call->step(call->context);
    return 0;
  });
  ::lua_pushlightuserdata(L, &call);
  if (::lua_pcall(L, 1, 0, 0) == lua54::OK) return true;
  lua54::Pop(L, 1);
  return false;
}

// On success the chunk's results stay on the stack; on failure the message is printed and popped,
// and the status returned.
int lua_dostring(lua_State* L, const char* chunk) {
  static_assert(lua54::ERRSYNTAX == LUA_ERRSYNTAX && lua54::ERRMEM == LUA_ERRMEM &&
                    lua54::ERRERR == LUA_ERRERR,
                "Lua 5.4 numbers these errors as Lua 4.0 did");
  if (!chunk) {
    std::fputs("lua_dostring: no chunk\n", stderr);
    return LUA_ERRSYNTAX;
  }
  if (!::lua_checkstack(L, 1)) {
    std::fputs("lua_dostring: not enough memory\n", stderr);
    return LUA_ERRMEM;
  }
  int status = ::luaL_loadbufferx(L, chunk, std::strlen(chunk), chunk, "t");
  if (status == lua54::OK) status = ::lua_pcall(L, 0, LUA_MULTRET, 0);
  if (status == lua54::OK) return 0;
  layer::ReportError(L);
  // Only the run-time error needs translating; the assertion above covers the codes passed on
  // unchanged.
  return status == lua54::ERRRUN ? LUA_ERRRUN : status;
}

}  // namespace lua40
