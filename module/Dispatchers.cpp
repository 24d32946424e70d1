#include "module/Dispatchers.h"

#include <cstddef>
#include <new>

namespace {

template <class Listener>
bool Append(std::vector<Listener*>& listeners, Listener* listener) {
  try {
    listeners.push_back(listener);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// The count is read again before every call: a listener may add a listener mid-dispatch,
// and the new one is called in the same dispatch.
template <class Listener, class... Args>
bool Dispatch(const std::vector<Listener*>& listeners, bool (Listener::*event)(Args...),
              Args... args) {
  for (std::size_t i = 0; i < listeners.size(); ++i) (listeners[i]->*event)(args...);
  return true;
}

}  // namespace

bool KeyboardDispatcher::Add(KeyboardListener* listener) { return Append(listeners, listener); }

bool KeyboardDispatcher::OnKeyUp(uint32_t key) {
  return Dispatch(listeners, &KeyboardListener::OnKeyUp, static_cast<int>(key));
}

bool KeyboardDispatcher::OnKeyDown(uint32_t key) {
  return Dispatch(listeners, &KeyboardListener::OnKeyDown, static_cast<int>(key));
}

bool MouseDispatcher::Add(MouseListener* listener) { return Append(listeners, listener); }

bool MouseDispatcher::OnMouseMove(uint32_t x, uint32_t y) {
  return Dispatch(listeners, &MouseListener::OnMouseMove, x, y);
}
