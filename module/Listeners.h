// Receivers of key and mouse events, called by the host's dispatchers between frames. The
// dispatchers do not own them and ignore their results; the module's always answer true.
#pragma once

#include <cstdint>

class KeyboardListener {
 public:
  virtual ~KeyboardListener() {}
  // For each WM_KEYUP, with its virtual-key code. Up or down stops the module's camera.
  virtual bool OnKeyUp(int key) = 0;
  // For each WM_KEYDOWN, repeats included. Left and right turn one step; up and down move.
  virtual bool OnKeyDown(int key) = 0;
};

class MouseListener {
 public:
  virtual ~MouseListener() {}
  // For each WM_MOUSEMOVE, in client coordinates; a distance d left of or above the client area
  // arrives as 65536 - d. The module ignores it.
  virtual bool OnMouseMove(uint32_t /*x*/, uint32_t /*y*/) { return true; }
  // Two events for the host to define and call; the module neither sends nor acts on them.
  virtual bool OnMouseEventA(uint32_t, uint32_t, uint32_t) { return true; }
  virtual bool OnMouseEventB(uint32_t, uint32_t, uint32_t) { return true; }
};
