// Wrapper of one system window of the host's process: where it was last put, whether it
// was last shown, and where its input goes.
#pragma once

#include <windows.h>

#include <cstdint>

class KeyboardDispatcher;
class MouseDispatcher;

class Window {
 public:
  Window();
  virtual ~Window();
  virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual bool PumpMessage();

  // The script-visible operations; each returns true whatever the system said.
  bool MoveWindow(int32_t dx, int32_t dy);
  bool PlaceWindow(int32_t x, int32_t y);
  bool ResizeWindow(int32_t width, int32_t height);
  bool ShowWindow(bool show);
  bool HideWindow();

  HWND hwnd;
  uint32_t reserved1;
  uint32_t reserved2;
  int32_t x;
  int32_t y;
  int32_t width;
  int32_t height;
  bool visible;
  KeyboardDispatcher* keyboard;
  MouseDispatcher* mouse;
};
