// The host application's object. The module reaches these four members through the inline
// accessors; everything else about the host is the host's own.
#pragma once

#include "module/Dispatchers.h"
#include "module/Log.h"
#include "module/Window.h"

class Host {
 public:
  Log* GetLog() { return &log; }
  Window* GetMainWindow() { return &window; }
  bool AddKeyboardListener(KeyboardListener* listener) { return keyboard.Add(listener); }
  bool AddMouseListener(MouseListener* listener) { return mouse.Add(listener); }

  Window window;
  KeyboardDispatcher keyboard;
  MouseDispatcher mouse;
  Log log;
};
