#include "lua40/Userdata.h"

#include "lua40/Layer.h"
#include "lua40/lua40.h"

namespace lua40::layer {

namespace {

struct Box {
  void* pointer;
  bool collected;  // a resurrected userdata given a new tag is not collected a second time
};

// __gc: the "gc" handler of the tag, once; then the userdata holds null, so that nothing
// that still reaches it (from a finaliser, say) reaches a deleted object.
int Collect(lua_State* L) {
  Box* box = static_cast<Box*>(::lua_touserdata(L, 1));
  if (box->collected) return 0;
  box->collected = true;
  if (PushHandler(L, LayerTag(L, 1), "gc")) {
    ::lua_pushvalue(L, 1);
    if (::lua_pcall(L, 1, 0, 0) != lua54::OK) ReportError(L);
  }
  box->pointer = nullptr;
  return 0;
}

}  // namespace

void PushUserdataMetatable(lua_State* L, int tag) {
  PushMetatable(L, tag);
  if (tag == LUA_TUSERDATA) return;  // tag 0 takes no "gc" handler
  lua54::PushFunction(L, Collect);
  ::lua_setfield(L, -2, "__gc");
}

void TagUserdata(lua_State* L, int index, int tag) {
  PushTagRecord(L, tag);
  ::lua_getfield(L, -1, "meta");
  ::lua_setmetatable(L, index);
  lua54::Pop(L, 1);
}

}  // namespace lua40::layer

namespace lua40 {

void lua_pushusertag(lua_State* L, void* pointer, int tag) {
  if (!layer::PushTagRecord(L, tag)) {
    ::luaL_error(L, "lua_pushusertag: %d is neither 0 nor a tag made by lua_newtag", tag);
  }
  ::lua_getfield(L, -1, "meta");
  auto* box = static_cast<layer::Box*>(::lua_newuserdatauv(L, sizeof(layer::Box), 0));
  *box = layer::Box{pointer, false};
  ::lua_rotate(L, -2, 1);
  ::lua_setmetatable(L, -2);
  lua54::Remove(L, -2);
}

void* lua_touserdata(lua_State* L, int index) {
  if (!layer::Addresses(L, index) || ::lua_type(L, index) != lua54::TUSERDATA) return nullptr;
  return static_cast<layer::Box*>(::lua_touserdata(L, index))->pointer;
}

}  // namespace lua40
