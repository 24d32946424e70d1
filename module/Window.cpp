#include "module/Window.h"

#include <algorithm>

#include "module/Dispatchers.h"

namespace {

// Scripts choose the offset, so the sum is held to the 32-bit range.
int32_t Moved(int32_t position, int32_t offset) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{position} + offset, INT32_MIN, INT32_MAX));
}

}  // namespace

// Position, size and visibility get defined values too, so that a window a script made
// passes no garbage to the system.
Window::Window()
    : hwnd(nullptr),
      reserved1(0),
      reserved2(0),
      x(0),
      y(0),
      width(0),
      height(0),
      visible(false),
      keyboard(nullptr),
      mouse(nullptr) {}

Window::~Window() {}

LRESULT Window::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
      if (keyboard) keyboard->OnKeyDown(static_cast<uint32_t>(wParam));
      break;
    case WM_KEYUP:
      if (keyboard) keyboard->OnKeyUp(static_cast<uint32_t>(wParam));
      break;
    case WM_MOUSEMOVE:
      // Unsigned halves: a point left of or above the client area arrives as 65536 - d.
      if (mouse) {
        uint32_t bits = static_cast<uint32_t>(lParam);
        mouse->OnMouseMove(bits & 0xFFFF, (bits >> 16) & 0xFFFF);
      }
      break;
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

bool Window::PumpMessage() {
  MSG msg;
  if (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
    GetMessageA(&msg, nullptr, 0, 0);  // a quit message is dispatched like any other
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return hwnd != nullptr;
}

bool Window::MoveWindow(int32_t dx, int32_t dy) {
  x = Moved(x, dx);
  y = Moved(y, dy);
  ::MoveWindow(hwnd, x, y, width, height, TRUE);
  return true;
}

bool Window::PlaceWindow(int32_t newX, int32_t newY) {
  x = newX;
  y = newY;
  ::MoveWindow(hwnd, newX, newY, width, height, TRUE);
  return true;
}

bool Window::ResizeWindow(int32_t newWidth, int32_t newHeight) {
  width = newWidth;
  height = newHeight;
  ::MoveWindow(hwnd, x, y, newWidth, newHeight, TRUE);
  return true;
}

bool Window::ShowWindow(bool show) {
  visible = show;
  ::ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
  return true;
}

bool Window::HideWindow() { return ShowWindow(false); }
