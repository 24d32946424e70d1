#include "WindowScripting.h"

#include "PublishWindow.h"
#include "ScriptTesting.h"
#include "script/ScriptClass.h"
#include "tests/support/SystemWindow.h"

#include <gtest/gtest.h>

namespace {

class WindowScriptingEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    WindowScripting& s = Scripting();
    BindSystemWindow(s.host, kHostPlacement.x, kHostPlacement.y, kHostPlacement.width,
                     kHostPlacement.height);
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
    if (s.host.hwnd) {
      SetWindowLongPtrA(s.host.hwnd, GWLP_USERDATA, 0);
      DestroyWindow(s.host.hwnd);
    }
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
