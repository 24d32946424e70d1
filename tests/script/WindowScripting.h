// The one interpreter state of a test program, prepared as the module prepares it at
// start-up: the class "Window" with its five methods, and the host's window, bound to a real
// system window, as the global `window`. The class registry is the process's, so there is
// one such state per program; it is closed when the program's tests end.
#pragma once

#include "Placement.h"
#include "lua40/lua40.h"
#include "module/Window.h"

#include <gtest/gtest.h>

struct WindowScripting {
  lua_State* L = nullptr;
  Window host;
};

WindowScripting& Scripting();

constexpr Placement kHostPlacement{100, 100, 640, 480, true};

// Each test starts with `window` exposed afresh at kHostPlacement and no constructed window
// alive. Tests keep their windows in the globals a, b, f, saved and target, which are
// cleared and collected at the end, so that no "gc" of theirs shows in a later test.
class WindowScriptTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  lua_State* L = Scripting().L;
  Window& host = Scripting().host;
};
