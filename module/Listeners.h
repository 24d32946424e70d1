// Receivers of key and mouse events, called by the host's dispatchers.
#pragma once

#include <cstdint>

class KeyboardListener {
 public:
  virtual ~KeyboardListener() {}
  virtual bool OnKeyUp(int key) = 0;
  virtual bool OnKeyDown(int key) = 0;
};

class MouseListener {
 public:
  virtual ~MouseListener() {}
  virtual bool OnMouseMove(uint32_t x, uint32_t y) { return (void)x, (void)y, true; }
  virtual bool OnMouseEventA(uint32_t, uint32_t, uint32_t) { return true; }
  virtual bool OnMouseEventB(uint32_t, uint32_t, uint32_t) { return true; }
};
