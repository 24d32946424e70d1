// A real system window whose procedure forwards to a Window, as a host makes one.
#pragma once

#include <windows.h>

#include "module/Window.h"

inline LRESULT CALLBACK ForwardingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = reinterpret_cast<Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (window) return window->WndProc(message, wParam, lParam);
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Creates the system window at (x, y), width by height, visible, and binds `window` to it.
inline HWND BindSystemWindow(Window& window, int x, int y, int width, int height) {
  static bool registered = false;
  if (!registered) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ForwardingProc;
    wc.lpszClassName = "VorrelTestWindow";
    RegisterClassA(&wc);
    registered = true;
  }
  HWND hwnd = CreateWindowExA(0, "VorrelTestWindow", "test", WS_OVERLAPPEDWINDOW, x, y, width,
                              height, nullptr, nullptr, nullptr, nullptr);
  window.hwnd = hwnd;
  window.x = x;
  window.y = y;
  window.width = width;
  window.height = height;
  window.visible = false;
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&window));
  return hwnd;
}

// Handles every waiting message through the window's own pump.
inline void PumpAll(Window& window) {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) window.PumpMessage();
}

inline RECT RectOf(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return r;
}
