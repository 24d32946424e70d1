// Where a Window is and whether it shows, as its fields say and as the system window says.
#pragma once

#include <ostream>

#include "module/Window.h"

struct Placement {
  int x;
  int y;
  int width;
  int height;
  bool visible;
};

bool operator==(const Placement& a, const Placement& b);
std::ostream& operator<<(std::ostream& out, const Placement& p);

// Sets the fields, and puts the system window there too when there is one.
void Apply(Window& window, const Placement& p);
Placement FieldsOf(const Window& window);
Placement SystemPlacementOf(HWND hwnd);
