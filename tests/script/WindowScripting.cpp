/*
 * Creates the module that the script tests share, with its system window, before the first test
 * and ends both after the last. The fixture takes its state and host from Scripting() when a test
 * object is constructed, so the module has to exist by then. Between tests nothing is reloaded:
 * SetUp puts the host back and TearDown drops the scripts' windows.
 */
#include "WindowScripting.h"

#include <gtest/gtest.h>

#include <optional>

#include "ScriptTesting.h"
#include "script/ScriptClass.h"
#include "tests/support/MemoryRenderer.h"
#include "tests/support/SystemWindow.h"

namespace {

std::optional<LoadedModule> loaded;

class WindowScriptingEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    loaded.emplace();
    hwnd = BindSystemWindow(loaded->host.window, kHostPlacement.x, kHostPlacement.y,
                            kHostPlacement.width, kHostPlacement.height);
    ASSERT_NE(hwnd, nullptr);
    loaded->module.Init(&renderer);
    lua_State* L = loaded->module.script;
    ASSERT_NE(L, nullptr);
    PublishObjectOf(L);
  }

  void TearDown() override {
    // DestroyWindow sends messages to the window, and by then its user data must hold no pointer.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    DestroyWindow(hwnd);
    // Ends the module while the renderer passed to Init still exists.
    loaded.reset();
  }

 private:
  support::MemoryRenderer renderer;
  HWND hwnd = nullptr;
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new WindowScriptingEnvironment);

}  // namespace

void WindowScriptTest::SetUp() {
  ScriptClass<Window>::ExposeObject(L, &host, "window");
  Apply(host, kHostPlacement);
}

void WindowScriptTest::TearDown() {
  // One nil clears the five names, as Lua fills missing values with nil.
  EXPECT_TRUE(Runs(L, "a, b, f, saved, target = nil\ncollectgarbage()"));
}

LoadedModule& Scripting() { return *loaded; }
