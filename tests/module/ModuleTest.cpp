#include "tests/support/MockRenderer.h"
#include "tests/support/TestFiles.h"
#include "host/Host.h"
#include "lua40/lua40.h"
#include "module/Exports.h"
#include "module/Module.h"
#include "module/SceneState.h"

#include <gtest/gtest.h>

#include <new>

namespace {

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::NiceMock;

bool failAllocation = false;

}  // namespace

// CreateDllInterface allocates with nothrow new; this lets a test make it fail.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (failAllocation) return nullptr;
  try {
    return ::operator new(size);
  } catch (...) {
    return nullptr;
  }
}

namespace {

class ModuleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    logPath = TempPath(::testing::UnitTest::GetInstance()->current_test_info()->name() +
                       std::string(".log"));
    std::remove(logPath.c_str());
    host.log.Open(logPath.c_str(), false, 0);
    ASSERT_TRUE(CreateDllInterface(&module));
    module->host = &host;
  }
  void TearDown() override {
    DestroyDllInterface(&module);
    host.log.fileName.clear();
    std::remove(logPath.c_str());
  }
  Module* Concrete() { return static_cast<Module*>(module); }
  std::vector<std::string> Messages() { return MessageTexts(ReadLines(logPath)); }

  Host host;
  NiceMock<MockRenderer> renderer;
  ModuleInterface* module = nullptr;
  std::string logPath;
};

TEST(Exports, CreateReportsAFailedAllocationAsNull) {
  ModuleInterface* module = reinterpret_cast<ModuleInterface*>(0x1);
  failAllocation = true;
  EXPECT_FALSE(CreateDllInterface(&module));
  failAllocation = false;
  EXPECT_EQ(module, nullptr);
}

TEST(Exports, CreateGivesAFreshModuleAndDestroyClearsThePointer) {
  ModuleInterface* module = nullptr;
  ASSERT_TRUE(CreateDllInterface(&module));
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->host, nullptr);
  EXPECT_EQ(static_cast<Module*>(module)->script, nullptr);
  DestroyDllInterface(&module);
  EXPECT_EQ(module, nullptr);
  DestroyDllInterface(&module);  // null: nothing to delete
  EXPECT_EQ(module, nullptr);
}

TEST(Exports, DeletingThroughAnyPartFreesTheWholeModule) {
  // Run under the sanitizers: a wrong adjustment or a missing virtual destructor shows there.
  KeyboardListener* keys = new Module;
  delete keys;
  MouseListener* mouse = new Module;
  delete mouse;
  ModuleBase* base = new Module;
  delete base;
}

TEST_F(ModuleFixture, SteeringFollowsTheArrowKeys) {
  struct Step {
    bool down;
    int key;
    float heading;
    float speed;
  };
  const float left = 0.15f;
  // Each row is applied after the previous ones.
  const Step steps[] = {
      {true, VK_LEFT, left, 0.0f},       {true, VK_LEFT, left + left, 0.0f},
      {true, VK_RIGHT, left, 0.0f},      {true, VK_RIGHT, 0.0f, 0.0f},
      {true, VK_UP, 0.0f, 1.5f},         {false, VK_LEFT, 0.0f, 1.5f},
      {false, VK_RIGHT, 0.0f, 1.5f},     {true, 0x24, 0.0f, 1.5f},
      {true, 0x29, 0.0f, 1.5f},          {false, 0x24, 0.0f, 1.5f},
      {false, VK_DOWN, 0.0f, 0.0f},      {true, VK_DOWN, 0.0f, -1.5f},
      {false, VK_UP, 0.0f, 0.0f},
  };
  cameraHeading = 0.0f;
  cameraSpeed = 0.0f;
  Module* m = Concrete();
  for (const Step& s : steps) {
    EXPECT_TRUE(s.down ? m->OnKeyDown(s.key) : m->OnKeyUp(s.key));
    EXPECT_EQ(cameraHeading, s.heading) << s.key;
    EXPECT_EQ(cameraSpeed, s.speed) << s.key;
  }
  EXPECT_TRUE(m->OnMouseMove(5, 6));
  EXPECT_EQ(0.15f + 0.15f, 0.30000001f);
}

// Init, then frames, then Release: one library load allows one Init, so each of these suites
// runs in a process of its own.
class Lifecycle : public ModuleFixture {};
class NoInterpreter : public ModuleFixture {};

TEST_F(Lifecycle, InitFramesAndRelease) {
  EXPECT_CALL(renderer, SetCamera(FloatEq(0.0f), _, FloatEq(0.0f), FloatEq(0.0f), 0u, 0u));
  module->Update(0, &renderer);  // before Init: no scene to reach
  ::testing::Mock::VerifyAndClearExpectations(&renderer);

  cameraX = cameraZ = cameraHeading = cameraSpeed = lightTime = 0.0f;
  ASSERT_TRUE(module->Init(&renderer));
  EXPECT_THAT(Messages(), ElementsAre("Initialising Vorrel...", "-> Open VM : OK",
                                      "-> Binding stuff to VM..."));
  ASSERT_NE(Concrete()->script, nullptr);
  // The state holds the class constructor and the host's own window.
  EXPECT_EQ(lua40::lua_dostring(Concrete()->script,
                                "assert(type(Window) == 'function')\n"
                                "assert(window:PlaceWindow(10, 20) == 1)\n"
                                "assert(type(Window().HideWindow) == 'function')"),
            0);
  EXPECT_EQ(host.window.x, 10);
  EXPECT_EQ(host.window.y, 20);
  EXPECT_THAT(host.keyboard.listeners, ElementsAre(static_cast<KeyboardListener*>(Concrete())));
  EXPECT_THAT(host.mouse.listeners, ElementsAre(static_cast<MouseListener*>(Concrete())));

  {
    ::testing::InSequence frame;
    EXPECT_CALL(renderer, SetCamera(FloatEq(0.0f), FloatEq(-8.0f), FloatEq(0.0f),
                                    FloatEq(0.0f), 0u, 0u));
    EXPECT_CALL(renderer, BeginFrame(1u));
    EXPECT_CALL(renderer, EndFrame(1u));
  }
  renderer.clearColor = 0;
  module->Update(7, &renderer);
  EXPECT_EQ(renderer.clearColor, 0xBBCCDDEEu);
  EXPECT_EQ(lightTime, 0.015f);
  ::testing::Mock::VerifyAndClearExpectations(&renderer);

  // Up, through the host's dispatcher as the window would deliver it.
  host.keyboard.OnKeyDown(VK_UP);
  EXPECT_CALL(renderer, SetCamera(FloatEq(0.0f), _, FloatEq(-1.5f), FloatEq(0.0f), 0u, 0u));
  module->Update(8, &renderer);
  EXPECT_EQ(cameraX, 0.0f);
  EXPECT_EQ(cameraZ, -1.5f);
  ::testing::Mock::VerifyAndClearExpectations(&renderer);
  host.keyboard.OnKeyUp(VK_UP);

  EXPECT_FALSE(module->Init(&renderer)) << "a second Init is refused";
  module->Release();
  EXPECT_EQ(Concrete()->script, nullptr);
  module->Release();
  EXPECT_THAT(Messages(), ElementsAre("Initialising Vorrel...", "-> Open VM : OK",
                                      "-> Binding stuff to VM...", "Releasing Vorrel...",
                                      "-> Close VM", "Releasing Vorrel...", "-> Close VM"));
  module->Update(9, &renderer);  // after Release: still nothing to reach
}

TEST_F(NoInterpreter, InitBuildsWithoutScriptingAndReleaseClosesNothing) {
  lua40::SetAllocationFailure(true);
  EXPECT_TRUE(module->Init(&renderer));
  lua40::SetAllocationFailure(false);
  EXPECT_EQ(Concrete()->script, nullptr);
  EXPECT_THAT(Messages(), ElementsAre("Initialising Vorrel...", "-> Open VM : KO"));
  EXPECT_EQ(host.keyboard.listeners.size(), 1u);
  EXPECT_EQ(host.mouse.listeners.size(), 1u);
  module->Release();
  EXPECT_THAT(Messages(), ElementsAre("Initialising Vorrel...", "-> Open VM : KO",
                                      "Releasing Vorrel...", "-> Close VM"));
}

TEST_F(ModuleFixture, DestroyWritesNoLogLine) {
  DestroyDllInterface(&module);
  EXPECT_EQ(module, nullptr);
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
