// The module as a host meets it: loaded by name, driven through its exports and a real window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "host/Host.h"
#include "hostapp/HostApp.h"
#include "hostapp/ModuleLibrary.h"
#include "hostapp/SharedLibrary.h"
#include "module/Module.h"
#include "tests/support/MockRenderer.h"
#include "tests/support/SystemWindow.h"
#include "tests/support/TestFiles.h"

namespace {

std::string ModuleLibraryPath() {
#ifdef _WIN32
  return ExecutableFolder() + "/vorrel.dll";
#else
  return ExecutableFolder() + "/vorrel.so";
#endif
}

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::NiceMock;

TEST(Library, ExportsBothEntryPointsByPlainName) {
  std::string error;
  void* library = OpenSharedLibrary(ModuleLibraryPath(), &error);
  ASSERT_NE(library, nullptr) << error;
  EXPECT_NE(FindSharedLibrarySymbol(library, "CreateDllInterface"), nullptr);
  EXPECT_NE(FindSharedLibrarySymbol(library, "DestroyDllInterface"), nullptr);
  // Lookup matches the exact spelling, so these two checks fail if an export also appears under a
  // decorated name.
  EXPECT_EQ(FindSharedLibrarySymbol(library, "_CreateDllInterface"), nullptr);
  EXPECT_EQ(FindSharedLibrarySymbol(library, "CreateDllInterface@4"), nullptr);
  CloseSharedLibrary(library);
}

TEST(Library, HostDrivesTheWholeLifecycleThroughItsWindow) {
  std::string error;
  std::unique_ptr<ModuleLibrary> library = ModuleLibrary::Open(ModuleLibraryPath(), &error);
  ASSERT_NE(library, nullptr) << error;
  // Both pointers lead into the library's code, so library has to outlive the calls made through
  // them.
  CreateDllInterfaceFn create = library->create();
  DestroyDllInterfaceFn destroy = library->destroy();

  std::string logPath = TempPath("library.log");
  // Lines from an earlier run would upset the exact list of messages checked at the end.
  std::remove(logPath.c_str());
  Host host;
  host.log.Open(logPath.c_str(), false, 0);
  HWND hwnd = BindSystemWindow(host.window, 40, 30, 320, 240);
  // Links the window to the two input devices, so that key messages pumped below reach the
  // module's listener.
  host.window.keyboard = &host.keyboard;
  host.window.mouse = &host.mouse;
  NiceMock<MockRenderer> renderer;

  ModuleInterface* module = nullptr;
  ASSERT_TRUE(create(&module));
  // The host is set before Init, which registers the module's keyboard listener with it, as the
  // count of 1 below shows.
  module->host = &host;
  ASSERT_TRUE(module->Init(&renderer));
  EXPECT_EQ(host.keyboard.listeners.size(), 1u);

  // Up and left through the window's own messages, then two frames.
  PostMessageA(hwnd, WM_KEYDOWN, VK_UP, 0);
  PostMessageA(hwnd, WM_KEYDOWN, VK_LEFT, 0);
  // PostMessageA only queues the keys. They take effect here, ahead of Update.
  PumpAll(host.window);
  // One left press turns by 0.15 and one frame forward covers 1.5 units, so x is about 0.224 and z
  // about -1.483. The height is left open in the expectation.
  float heading = 0.15f;
  float x = std::sin(heading) * 1.5f;
  float z = -std::cos(heading) * 1.5f;
  EXPECT_CALL(renderer, SetCamera(FloatEq(x), _, FloatEq(z), FloatEq(heading), 0u, 0u));
  module->Update(0, &renderer);
  PostMessageA(hwnd, WM_KEYUP, VK_UP, 0);
  PumpAll(host.window);
  // The same position shows that releasing up stops the movement. The heading stays at 0.15
  // although left was never released, so a turn comes from the key message and not from the key
  // being held. This expectation is set only after the first Update, because gmock tries the
  // newest matching one first.
  EXPECT_CALL(renderer, SetCamera(FloatEq(x), _, FloatEq(z), FloatEq(heading), 0u, 0u));
  module->Update(1, &renderer);
  ::testing::Mock::VerifyAndClearExpectations(&renderer);

  module->Release();
  host.keyboard.listeners.clear();  // stop dispatching before the module goes
  host.mouse.listeners.clear();
  destroy(&module);
  EXPECT_EQ(module, nullptr);
  // DestroyWindow itself sends messages to the window procedure, which then finds 0 in this slot.
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
  DestroyWindow(hwnd);

  std::vector<std::string> lines = ReadLines(logPath);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "=============== Log Start ===============");
  // rfind with position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(lines[1].rfind("MODULE : ", 0), 0u);
  EXPECT_NE(lines[1].find("library_test"), std::string::npos) << "the host's executable";
  EXPECT_EQ(lines[1].find("vorrel."), std::string::npos) << "not the module's library";
  EXPECT_THAT(MessageTexts(lines),
              ElementsAre("Initialising Vorrel...", "-> Open VM : OK", "-> Binding stuff to VM...",
                          "Releasing Vorrel...", "-> Close VM"));
  host.log.fileName.clear();
  std::remove(logPath.c_str());
}

}  // namespace
