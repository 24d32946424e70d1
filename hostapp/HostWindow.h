// The host's main window: a system window whose procedure hands every message to the
// host's Window, with the Window's fields and dispatchers filled in.
#pragma once

#include <string>

#include "host/Host.h"

// A visible window whose client area is width by height, at a fixed place on the screen.
bool CreateHostWindow(Host* host, int width, int height, std::string* error);

// Closing the window also clears Window::hwnd, so Window::PumpMessage then answers false.
void DestroyHostWindow(Host* host);

// Handles every message waiting in the thread's queue through the window's own pump;
// false once the window is gone.
bool PumpAllMessages(Window* window);
