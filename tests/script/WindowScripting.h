// The one interpreter state of a test program, as Module::Init opens it, with the host's
// window bound to a real system window. It is closed when the program's tests end.
#pragma once

#include <gtest/gtest.h>

#include "Placement.h"
#include "lua40/lua40.h"
#include "tests/support/LoadedModule.h"

LoadedModule& Scripting();

constexpr Placement kHostPlacement{100, 100, 640, 480, true};

// Each test starts with `window` exposed afresh at kHostPlacement and no constructed window
// alive. Tests keep their windows in the globals a, b, f, saved and target, which are
// cleared and collected at the end, so that no "gc" of theirs shows in a later test.
class WindowScriptTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  lua_State* L = Scripting().module.script;
  Window& host = Scripting().host.window;
};
