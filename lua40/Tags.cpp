// Tags and their handlers.
#include <cstring>

#include "lua40/Layer.h"
#include "lua40/TaggedTables.h"
#include "lua40/Userdata.h"
#include "lua40/lua40.h"

namespace lua40 {

namespace {

bool IsEvent(const char* event) {
  return event && (std::strcmp(event, "gettable") == 0 || std::strcmp(event, "settable") == 0 ||
                   std::strcmp(event, "gc") == 0);
}

}  // namespace

int lua_newtag(lua_State* L) { return layer::NewTag(L); }

// Tags the value on top of the stack and leaves it there. Checking the tag first ensures that
// TagTable and TagUserdata see only tags that have a record.
void lua_settag(lua_State* L, int tag) {
  layer::RequireValue(L, -1, "lua_settag");
  if (!layer::IsUserTag(L, tag)) {
    ::luaL_error(L, "lua_settag: %d is not a tag made by lua_newtag", tag);
  }
  int top = ::lua_gettop(L);
  switch (::lua_type(L, top)) {
    case lua54::TTABLE:
      layer::TagTable(L, top, tag);
      return;
    case lua54::TUSERDATA:
      layer::TagUserdata(L, top, tag);
      return;
    default:
      ::luaL_error(L, "lua_settag: a %s value takes no tag", lua54::TypeName(L, top));
  }
}

int lua_type(lua_State* L, int index) {
  // Tested first so that 0 or an index past the top gives LUA_NOTAG instead of reaching Lua 5.4,
  // which does not accept every index.
  if (!layer::Addresses(L, index)) return LUA_NOTAG;
  switch (::lua_type(L, index)) {
    case lua54::TNIL:
      return LUA_TNIL;
    case lua54::TNUMBER:
      return LUA_TNUMBER;
    case lua54::TSTRING:
      return LUA_TSTRING;
    case lua54::TFUNCTION:
      return LUA_TFUNCTION;
    case lua54::TTABLE:
      return LUA_TTABLE;
    case lua54::TUSERDATA:
      return LUA_TUSERDATA;
    // Booleans, for example, end up here.
    default:
      return LUA_TOTHER;
  }
}

int lua_tag(lua_State* L, int index) {
  const int type = lua40::lua_type(L, index);
  // An index without a value also leaves here, as LUA_NOTAG, before LayerTag could use it. An
  // untagged table gives LUA_TTABLE, and one with tag 6 gives 6.
  if (type != LUA_TTABLE && type != LUA_TUSERDATA) return type;
  const int tag = layer::LayerTag(L, index);
  return tag == layer::kNoLayerTag ? type : tag;
}

void lua_settagmethod(lua_State* L, int tag, const char* event) {
  layer::RequireValue(L, -1, "lua_settagmethod");
  // The event becomes a key in the tag's record, beside "meta", so this check also keeps a handler
  // from overwriting the userdata metatable.
  if (!IsEvent(event)) ::luaL_error(L, "lua_settagmethod: no event \"%s\"", event);
  if (!layer::IsUserTag(L, tag)) {
    ::luaL_error(L, "lua_settagmethod: tag %d takes no \"%s\" handler", tag, event);
  }
  int type = ::lua_type(L, -1);
  // Nil is allowed because storing it removes the handler.
  if (type != lua54::TFUNCTION && type != lua54::TNIL) {
    ::luaL_error(L, "lua_settagmethod: a handler is a function or nil, not a %s",
                 lua54::TypeName(L, -1));
  }
  // The record is pushed above the handler and swapped beneath it; setting the field pops the
  // handler and the last line the record, so the call uses up one value.
  layer::PushTagRecord(L, tag);
  ::lua_rotate(L, -2, 1);
  ::lua_setfield(L, -2, event);
  lua54::Pop(L, 1);
}

}  // namespace lua40
