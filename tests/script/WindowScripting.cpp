#include "WindowScripting.h"

#include "PublishWindow.h"
#include "ScriptTesting.h"
#include "script/ScriptClass.h"

#include <gtest/gtest.h>

namespace {

HWND CreateSystemWindow() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "VorrelScriptTest";
  RegisterClassA(&wc);
  return CreateWindowExA(0, "VorrelScriptTest", "script test", WS_OVERLAPPEDWINDOW, 100, 100, 640,
                         480, nullptr, nullptr, nullptr, nullptr);
}

class WindowScriptingEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    WindowScripting& s = Scripting();
    s.host.hwnd = CreateSystemWindow();
    ASSERT_NE(s.host.hwnd, nullptr);
    s.L = lua40::lua_open(0);
    ASSERT_NE(s.L, nullptr);
    lua40::lua_baselibopen(s.L);
    PublishWindowClass(s.L, &s.host);
    PublishObjectOf(s.L);
  }

  void TearDown() override {
    WindowScripting& s = Scripting();
    if (s.L) lua40::lua_close(s.L);
    s.L = nullptr;
    if (s.host.hwnd) DestroyWindow(s.host.hwnd);
    s.host.hwnd = nullptr;
  }
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new WindowScriptingEnvironment);

}  // namespace

void WindowScriptTest::SetUp() {
  ScriptClass<Window>::ExposeObject(L, &host, "window");
  Apply(host, kHostPlacement);
}

void WindowScriptTest::TearDown() {
  EXPECT_TRUE(Runs(L, "a, b, f, saved, target = nil\ncollectgarbage()"));
}

WindowScripting& Scripting() {
  static WindowScripting scripting;
  return scripting;
}
