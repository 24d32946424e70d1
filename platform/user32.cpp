// One thread's windows and its one message queue, in process.
#include <windows.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>

namespace {

struct WindowRecord {
  // Copied from the class at creation, so registering the class again does not affect existing
  // windows.
  WNDPROC proc;
  RECT rect;
  bool visible;
  LONG_PTR userData;
};

// This table, like the window table and the queue below, is built at first use, so it is ready
// even for calls made during static initialisation.
std::map<std::string, WNDPROC>& Classes() {
  static std::map<std::string, WNDPROC> classes;
  return classes;
}

std::map<HWND, WindowRecord>& Windows() {
  static std::map<HWND, WindowRecord> windows;
  return windows;
}

std::deque<MSG>& Queue() {
  static std::deque<MSG> queue;
  return queue;
}

// Map entries do not move, so the pointer stays valid while other windows come and go, until this
// one is erased.
WindowRecord* Find(HWND hwnd) {
  auto it = Windows().find(hwnd);
  return it == Windows().end() ? nullptr : &it->second;
}

// The far edges stop at the ends of the 32-bit range.
RECT RectAt(int x, int y, int width, int height) {
  // The sum is made in 64 bits before it is held: x 2147483600 with width 100 gives a right edge
  // of 2147483647 instead of overflowing.
  const auto held = [](int64_t edge) {
    return static_cast<LONG>(std::clamp<int64_t>(edge, INT32_MIN, INT32_MAX));
  };
  return RECT{x, y, held(int64_t{x} + width), held(int64_t{y} + height)};
}

// Grows by 4 per window and is not reused, so the handle of a destroyed window finds no record.
uintptr_t nextHandle = 0x1000;

}  // namespace

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL) {
  WindowRecord* w = Find(hwnd);
  if (!w) return FALSE;
  w->rect = RectAt(x, y, width, height);
  return TRUE;
}

// Returns the earlier visibility, not success: FALSE means an unknown window or one that was
// hidden.
BOOL ShowWindow(HWND hwnd, int command) {
  WindowRecord* w = Find(hwnd);
  if (!w) return FALSE;
  BOOL was = w->visible ? TRUE : FALSE;
  w->visible = command != SW_HIDE;
  return was;
}

LRESULT DefWindowProcA(HWND, UINT, WPARAM, LPARAM) { return 0; }

// The window and message-range filters are ignored; the front of the queue is what counts.
BOOL PeekMessageA(MSG* msg, HWND, UINT, UINT, UINT remove) {
  if (Queue().empty()) return FALSE;
  *msg = Queue().front();
  if (remove & PM_REMOVE) Queue().pop_front();
  return TRUE;
}

BOOL GetMessageA(MSG* msg, HWND, UINT, UINT) {
  // Never waits: there is no other thread that could post.
  if (Queue().empty()) {
    *msg = MSG{};
    return FALSE;
  }
  *msg = Queue().front();
  Queue().pop_front();
  // A quit message is already copied out and removed here, so a caller that ignores the result can
  // still dispatch it.
  return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
  if (msg->message != WM_KEYDOWN) return FALSE;
  WPARAM key = msg->wParam;
  // Virtual-key codes of digits, capital letters and space equal their character codes, so the key
  // itself serves as the WM_CHAR value. Shift is not considered: the A key gives 'A'.
  bool printable = (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || key == ' ';
  if (printable) PostMessageA(msg->hwnd, WM_CHAR, key, msg->lParam);
  return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
  WindowRecord* w = Find(msg->hwnd);
  if (!w || !w->proc) return 0;
  // The procedure may destroy its own window, so w must not be used after this call.
  return w->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // A null window is accepted, but DispatchMessageA finds no record for it and calls no procedure.
  if (hwnd && !Find(hwnd)) return FALSE;
  Queue().push_back(MSG{hwnd, message, wParam, lParam, timeGetTime(), POINT{0, 0}});
  return TRUE;
}

UINT RegisterClassA(const WNDCLASSA* wc) {
  if (!wc || !wc->lpszClassName) return 0;
  Classes()[wc->lpszClassName] = wc->lpfnWndProc;
  // The number of registered classes, which is at least 1 here, so success differs from the 0 of a
  // refusal.
  return static_cast<UINT>(Classes().size());
}

HWND CreateWindowExA(DWORD, LPCSTR className, LPCSTR, DWORD style, int x, int y, int width,
                     int height, HWND, HMENU, HINSTANCE, LPVOID) {
  auto cls = Classes().find(className ? className : "");
  if (cls == Classes().end()) return nullptr;
  HWND hwnd = reinterpret_cast<HWND>(nextHandle);
  nextHandle += 4;
  // No message is sent on creation; the procedure first runs when a message is dispatched to the
  // window.
  Windows()[hwnd] =
      WindowRecord{cls->second, RectAt(x, y, width, height), (style & WS_VISIBLE) != 0, 0};
  return hwnd;
}

BOOL DestroyWindow(HWND hwnd) {
  if (!Find(hwnd)) return FALSE;
  // Messages still queued for the window stay there, and DispatchMessageA later drops them because
  // Find fails.
  Windows().erase(hwnd);
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  WindowRecord* w = Find(hwnd);
  if (!w) return FALSE;
  *rect = w->rect;
  return TRUE;
}

BOOL IsWindowVisible(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  return w && w->visible ? TRUE : FALSE;
}

LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
  WindowRecord* w = Find(hwnd);
  // Only the user-data slot exists. A result of 0 can mean a refusal or that the old value was 0,
  // as it is after creation.
  if (!w || index != GWLP_USERDATA) return 0;
  LONG_PTR old = w->userData;
  w->userData = value;
  return old;
}

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
  WindowRecord* w = Find(hwnd);
  return w && index == GWLP_USERDATA ? w->userData : 0;
}
