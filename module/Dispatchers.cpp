#include "module/Dispatchers.h"

#include <cstddef>

// The count is read again before every call: a listener may add a listener mid-dispatch,
// and the new one is called in the same dispatch.

bool KeyboardDispatcher::Add(KeyboardListener* listener) {
  listeners.push_back(listener);
  return true;
}

bool KeyboardDispatcher::OnKeyUp(uint32_t key) {
  for (std::size_t i = 0; i < listeners.size(); ++i) listeners[i]->OnKeyUp(static_cast<int>(key));
  return true;
}

bool KeyboardDispatcher::OnKeyDown(uint32_t key) {
  for (std::size_t i = 0; i < listeners.size(); ++i) listeners[i]->OnKeyDown(static_cast<int>(key));
  return true;
}

bool MouseDispatcher::Add(MouseListener* listener) {
  listeners.push_back(listener);
  return true;
}

bool MouseDispatcher::OnMouseMove(uint32_t x, uint32_t y) {
  for (std::size_t i = 0; i < listeners.size(); ++i) listeners[i]->OnMouseMove(x, y);
  return true;
}
