/*
 * Makes the system window, ties it to the host's Window and drains its messages. The tie is the
 * GWLP_USERDATA slot: CreateHostWindow stores the Window's address there last, and ForwardToWindow
 * looks it up for each message. WM_DESTROY undoes the tie and clears hwnd, which is how
 * PumpAllMessages learns that the window is gone. The slot holds a bare pointer into the Host, so
 * the Host must outlive the system window.
 */
#include "hostapp/HostWindow.h"

#include <windows.h>

namespace {

const char kClassName[] = "VorrelHostWindow";

// Messages sent while the window is being made come before the Window is bound to it.
LRESULT CALLBACK ForwardToWindow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = reinterpret_cast<Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (!window) return DefWindowProcA(hwnd, message, wParam, lParam);
  LRESULT result = window->WndProc(message, wParam, lParam);
  if (message == WM_DESTROY) {  // the last messages go to the default processing alone
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    window->hwnd = nullptr;
  }
  return result;
}

bool RegisterHostClass() {
  // Registering the same class name twice fails, so a success is remembered; after a failure the
  // next call tries again.
  static bool registered = false;
  if (!registered) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ForwardToWindow;
    wc.lpszClassName = kClassName;
    registered = RegisterClassA(&wc) != 0;
  }
  return registered;
}

}  // namespace

bool CreateHostWindow(Host* host, int width, int height, std::string* error) {
  if (!RegisterHostClass()) {
    *error = "cannot register the window class";
    return false;
  }
  const DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  int outerWidth = width;
  int outerHeight = height;
#ifdef _WIN32
  RECT frame{0, 0, width, height};  // the frame and title bar come on top of the client area
  AdjustWindowRect(&frame, style, FALSE);
  // AdjustWindowRect moves left and top below zero, so the outer size is the difference, not right
  // and bottom alone.
  outerWidth = frame.right - frame.left;
  outerHeight = frame.bottom - frame.top;
#endif
  HWND hwnd = CreateWindowExA(0, kClassName, "Vorrel", style, 40, 40, outerWidth, outerHeight,
                              nullptr, nullptr, nullptr, nullptr);
  if (!hwnd) {
    *error = "cannot create the main window: is there a display?";
    return false;
  }
  Window& window = host->window;
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  window.hwnd = hwnd;
  window.x = rect.left;
  window.y = rect.top;
  window.width = rect.right - rect.left;
  window.height = rect.bottom - rect.top;
  window.visible = IsWindowVisible(hwnd) != FALSE;
  window.keyboard = &host->keyboard;
  window.mouse = &host->mouse;
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&window));
  return true;
}

void DestroyHostWindow(Host* host) {
  // DestroyWindow sends WM_DESTROY before it returns, so the Window still handles that message. A
  // window the user has closed already has a null hwnd and is skipped.
  if (host->window.hwnd) DestroyWindow(host->window.hwnd);
  host->window.hwnd = nullptr;
}

bool PumpAllMessages(Window* window) {
  // PM_NOREMOVE only looks: the message stays queued for PumpMessage to take.
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) window->PumpMessage();
  return window->hwnd != nullptr;
}
