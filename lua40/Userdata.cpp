#include "lua40/Userdata.h"

#include <new>
#include <optional>

#include "lua40/Layer.h"
#include "lua40/StateData.h"
#include "lua40/lua40.h"

namespace lua40::layer {

namespace {

using Entry = std::list<Uncollected>::iterator;

struct Box {
  void*& Pointer() { return entry ? (*entry)->pointer : plainPointer; }

  void* plainPointer = nullptr;
  std::optional<Entry> entry;  // from getting a user tag until the handler has run
  bool collected = false;      // resurrected and given a new tag, it is not collected again
};

const char kStandInKey = 'u';

Box* BoxAt(lua_State* L, int index) { return static_cast<Box*>(::lua_touserdata(L, index)); }

Box* PushBox(lua_State* L) { return new (::lua_newuserdatauv(L, sizeof(Box), 0)) Box; }

void SetMetatableOfTag(lua_State* L, int index, int tag) {
  PushTagRecord(L, tag);
  ::lua_getfield(L, -1, "meta");
  ::lua_setmetatable(L, index);
  lua54::Pop(L, 1);
}

bool AddEntry(lua_State* L, Box* box, int tag) {
  std::list<Uncollected>& uncollected = DataOf(L)->uncollected;
  try {
    box->entry = uncollected.insert(uncollected.end(), {box->plainPointer, tag});
  } catch (const std::bad_alloc&) {
    return false;
  }
  box->plainPointer = nullptr;
  return true;
}

// (userdata), run protected. A call can fail before the handler starts, for want of memory or
// of C stack, so an empty call goes first: once that has worked, the handler's cannot.
int CallHandler(lua_State* L) {
  constexpr int kLargestFrame = 256 + LUA_MINSTACK;
  Box* box = BoxAt(L, 1);
  const int tag = (*box->entry)->tag;
  Room(L, kLargestFrame);
  SetMetatableOfTag(L, 1, tag);  // the stand-in changes its tag with each entry
  const bool handled = PushHandler(L, tag, "gc");
  lua54::PushFunction(L, [](lua_State*) { return 0; });
  ::lua_call(L, 0, 0);
  box->collected = true;
  if (handled) {
    ::lua_pushvalue(L, 1);
    ::lua_call(L, 1, 0);
  }
  return 0;
}

// Runs the handler for the userdata at position 1; false when it could not be started.
bool RunHandler(lua_State* L) {
  lua54::PushFunction(L, CallHandler);
  ::lua_pushvalue(L, 1);
  const bool failed = ::lua_pcall(L, 1, 0, 0) != lua54::OK;
  const bool started = BoxAt(L, 1)->collected;
  if (failed && started) ReportError(L);
  ::lua_settop(L, 1);
  return started;
}

// __gc: the "gc" handler of the tag, once; then the userdata holds null, so that nothing
// that still reaches it (from a finaliser, say) reaches a deleted object.
int Collect(lua_State* L) {
  Box* box = BoxAt(L, 1);
  if (!box->entry || !RunHandler(L)) return 0;
  DataOf(L)->uncollected.erase(*box->entry);
  box->entry.reset();
  return 0;
}

// __gc of the stand-in, the last finaliser of a closing state. The userdata of the entries
// left may be gone, so the stand-in takes the place of each. Handlers may add entries; none
// is erased, since its own userdata may still be read.
int CollectTheRest(lua_State* L) {
  StateData* data = DataOf(L);
  data->memory.OpenReserve();
  Box* standIn = BoxAt(L, 1);
  for (Entry entry = data->uncollected.begin(); entry != data->uncollected.end(); ++entry) {
    *standIn = Box{nullptr, entry, false};
    RunHandler(L);
    entry->pointer = nullptr;
  }
  return 0;
}

}  // namespace

void MakeStandIn(lua_State* L) {
  PushBox(L);
  ::lua_createtable(L, 0, 1);
  lua54::PushFunction(L, CollectTheRest);
  ::lua_setfield(L, -2, "__gc");
  ::lua_setmetatable(L, -2);
  ::lua_rawsetp(L, LUA_REGISTRYINDEX, &kStandInKey);
}

void PushUserdataMetatable(lua_State* L, int tag) {
  PushMetatable(L, tag);
  if (tag == LUA_TUSERDATA) return;  // tag 0 takes no "gc" handler
  lua54::PushFunction(L, Collect);
  ::lua_setfield(L, -2, "__gc");
}

void TagUserdata(lua_State* L, int index, int tag) {
  SetMetatableOfTag(L, index, tag);
  Box* box = BoxAt(L, index);
  if (box->entry) {
    (*box->entry)->tag = tag;
  } else if (tag != LUA_TUSERDATA && !box->collected && !AddEntry(L, box, tag)) {
    ::lua_pushstring(L, "not enough memory");  // Lua 5.4 raises this text as a memory error
    ::lua_error(L);
  }
}

}  // namespace lua40::layer

namespace lua40 {

void lua_pushusertag(lua_State* L, void* pointer, int tag) {
  if (tag != LUA_TUSERDATA && !layer::IsUserTag(L, tag)) {
    ::luaL_error(L, "lua_pushusertag: %d is neither 0 nor a tag made by lua_newtag", tag);
  }
  layer::Room(L, 1);
  layer::PushBox(L)->plainPointer = pointer;
  layer::TagUserdata(L, ::lua_gettop(L), tag);
}

void* lua_touserdata(lua_State* L, int index) {
  return lua40::lua_type(L, index) == LUA_TUSERDATA ? layer::BoxAt(L, index)->Pointer() : nullptr;
}

void SetUserdataPointer(lua_State* L, int index, void* pointer) {
  if (lua40::lua_type(L, index) != LUA_TUSERDATA)
    ::luaL_error(L, "SetUserdataPointer: no userdata");
  layer::BoxAt(L, index)->Pointer() = pointer;
}

}  // namespace lua40
