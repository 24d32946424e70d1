// The host application's object. The module reaches these four members through the inline
// accessors; their order is fixed. The host owns it and keeps it from before Init until after
// Release.
#pragma once

#include "module/Dispatchers.h"
#include "module/Log.h"
#include "module/Window.h"

class Host {
 public:
  // Init and Release write their lines here. Open it first: a log without a file drops them.
  Log* GetLog() { return &log; }
  // Init hands it to scripts as `window`; they may move, resize, show and hide it, never delete it.
  Window* GetMainWindow() { return &window; }
  // Init calls each once. The listener is a part of the module and is never removed: stop
  // dispatching before DestroyDllInterface. False, and not added, when memory has run out.
  bool AddKeyboardListener(KeyboardListener* listener) { return keyboard.Add(listener); }
  bool AddMouseListener(MouseListener* listener) { return mouse.Add(listener); }

  // The host fills in its handle, place and visibility, points it at the two dispatchers, and
  // passes the system window's messages to its WndProc.
  Window window;
  KeyboardDispatcher keyboard;
  MouseDispatcher mouse;
  Log log;
};
