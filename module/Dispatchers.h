// Fan-out of input to listeners, in the order they were added. There is no removal: the
// host stops dispatching before a listener goes away.
#pragma once

#include <cstdint>
#include <vector>

#include "module/Listeners.h"

class KeyboardDispatcher {
 public:
  bool Add(KeyboardListener* listener);  // false, and not added, when memory has run out
  bool OnKeyUp(uint32_t key);
  bool OnKeyDown(uint32_t key);

  uint32_t reserved = 0;
  std::vector<KeyboardListener*> listeners;
};

class MouseDispatcher {
 public:
  bool Add(MouseListener* listener);  // false, and not added, when memory has run out
  bool OnMouseMove(uint32_t x, uint32_t y);

  uint32_t reserved = 0;
  std::vector<MouseListener*> listeners;
};
