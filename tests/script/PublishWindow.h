// The class "Window", its five methods and the host's window as the global `window`,
// published the way start-up publishes them.
#pragma once

#include "lua40/lua40.h"
#include "module/Window.h"

void PublishWindowClass(lua_State* L, Window* host);
