#include "Placement.h"

bool operator==(const Placement& a, const Placement& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
         a.visible == b.visible;
}

std::ostream& operator<<(std::ostream& out, const Placement& p) {
  return out << "(" << p.x << ", " << p.y << ") " << p.width << "x" << p.height
             << (p.visible ? " shown" : " hidden");
}

void Apply(Window& window, const Placement& p) {
  window.x = p.x;
  window.y = p.y;
  window.width = p.width;
  window.height = p.height;
  window.visible = p.visible;
  if (!window.hwnd) return;
  ::MoveWindow(window.hwnd, p.x, p.y, p.width, p.height, TRUE);
  ::ShowWindow(window.hwnd, p.visible ? SW_SHOW : SW_HIDE);
}

Placement FieldsOf(const Window& window) {
  return Placement{window.x, window.y, window.width, window.height, window.visible};
}

Placement SystemPlacementOf(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return Placement{r.left, r.top, r.right - r.left, r.bottom - r.top, IsWindowVisible(hwnd) != 0};
}
