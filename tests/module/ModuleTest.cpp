/*
 * Takes the module through its exported functions, its key handling and its life from Init over
 * Update to Release. Results are read from three places: the scene's global camera and light
 * values, the calls made on a mock renderer, and the messages in the host's log file. Init also
 * enters the module in the host's keyboard and mouse dispatchers and opens a Lua state, so both
 * are checked through the host and by running a script. Update must work before Init and after
 * Release too, when there is no scene.
 */
#include <gtest/gtest.h>

#include "lua40/lua40.h"
#include "module/Exports.h"
#include "module/Module.h"
#include "module/SceneState.h"
#include "scene/Terrain.h"
#include "tests/support/HeapProbe.h"
#include "tests/support/LoadedModule.h"
#include "tests/support/MemoryRenderer.h"
#include "tests/support/MockRenderer.h"
#include "tests/support/TestFiles.h"

namespace {

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::NiceMock;

// Points the host's log at a file of its own, so that a test can compare the exact sequence of
// messages with Messages(), which leaves the banners out.
class ModuleFixture : public ::testing::Test, protected LoadedModule {
 protected:
  void SetUp() override { host.log.Open(logPath.c_str(), false, 0); }
  void TearDown() override { std::remove(logPath.c_str()); }
  std::vector<std::string> Messages() { return MessageTexts(ReadLines(logPath)); }

  NiceMock<MockRenderer> renderer;
  const std::string logPath = TempPath("module.log");
};

TEST(Exports, CreateReportsAFailedAllocationAsNull) {
  // A non-null start value, so that the null found afterwards must have been written by the
  // failing call.
  ModuleInterface* module = reinterpret_cast<ModuleInterface*>(0x1);
  heap_probe::FailAllocations(0, 1);
  EXPECT_FALSE(CreateDllInterface(&module));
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

// Each part is a separate base at its own place in the object. Deleting through it must run the
// whole destructor and free the address of the complete Module, which takes a virtual destructor
// in every base.
TEST(Exports, DeletingThroughAnyPartFreesTheWholeModule) {
  // The generic parameter keeps the static type of the part, so the delete really goes through
  // that base.
  const auto expectFreed = [](Module* whole, auto* part) {
    const void* volatile address = whole;  // volatile: the allocation must really happen
    heap_probe::Watch(address);
    delete part;
    EXPECT_TRUE(heap_probe::Deleted(address));
  };
  Module* module = new Module;
  expectFreed(module, static_cast<KeyboardListener*>(module));
  module = new Module;
  expectFreed(module, static_cast<MouseListener*>(module));
  module = new Module;
  expectFreed(module, static_cast<ModuleBase*>(module));
}

// Left and Right change the heading by 0.15 on each press and it stays when they are released. Up
// and Down set the speed, and releasing either one zeroes it, even if the other was pressed: Up
// gives 1.5, then the release of Down gives 0.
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
      {true, VK_LEFT, left, 0.0f},   {true, VK_LEFT, left + left, 0.0f},
      {true, VK_RIGHT, left, 0.0f},  {true, VK_RIGHT, 0.0f, 0.0f},
      {true, VK_UP, 0.0f, 1.5f},     {false, VK_LEFT, 0.0f, 1.5f},
      {false, VK_RIGHT, 0.0f, 1.5f}, {true, 0x24, 0.0f, 1.5f},
      {true, 0x29, 0.0f, 1.5f},      {false, 0x24, 0.0f, 1.5f},
      {false, VK_DOWN, 0.0f, 0.0f},  {true, VK_DOWN, 0.0f, -1.5f},
      {false, VK_UP, 0.0f, 0.0f},
  };
  for (const Step& s : steps) {
    // Unknown keys are answered with true as well and change nothing.
    EXPECT_TRUE(s.down ? module.OnKeyDown(s.key) : module.OnKeyUp(s.key));
    EXPECT_EQ(cameraHeading, s.heading) << s.key;
    EXPECT_EQ(cameraSpeed, s.speed) << s.key;
  }
  EXPECT_TRUE(module.OnMouseMove(5, 6));
  EXPECT_EQ(cameraHeading, 0.0f) << "the mouse does not steer";
  EXPECT_EQ(cameraSpeed, 0.0f);
}

TEST_F(ModuleFixture, InitFramesAndRelease) {
  EXPECT_CALL(renderer, SetCamera(FloatEq(0.0f), _, FloatEq(0.0f), FloatEq(0.0f), 0u, 0u));
  module.Update(0, &renderer);  // before Init: no scene to reach
  ::testing::Mock::VerifyAndClearExpectations(&renderer);

  // The frame before Init may have moved these globals, and the numbers below count from zero.
  cameraX = cameraZ = cameraHeading = cameraSpeed = lightTime = 0.0f;
  ASSERT_TRUE(module.Init(&renderer));
  EXPECT_THAT(Messages(), ElementsAre("Initialising Vorrel...", "-> Open VM : OK",
                                      "-> Binding stuff to VM..."));
  ASSERT_NE(module.script, nullptr);
  // The state holds the class constructor and the host's own window.
  EXPECT_EQ(lua40::lua_dostring(module.script,
                                "assert(type(Window) == 'function')\n"
                                "assert(window:PlaceWindow(10, 20) == 1)\n"
                                "assert(type(Window().HideWindow) == 'function')"),
            0);
  // The script's global moved the host's own window and not a copy.
  EXPECT_EQ(host.window.x, 10);
  EXPECT_EQ(host.window.y, 20);
  EXPECT_THAT(host.keyboard.listeners, ElementsAre(static_cast<KeyboardListener*>(&module)));
  EXPECT_THAT(host.mouse.listeners, ElementsAre(static_cast<MouseListener*>(&module)));

  {
    ::testing::InSequence frame;
    // The sequence fixes the order of camera, begin and end. The ground counts as 0 here, so the
    // camera height is -0 - 8 = -8.
    EXPECT_CALL(renderer,
                SetCamera(FloatEq(0.0f), FloatEq(-8.0f), FloatEq(0.0f), FloatEq(0.0f), 0u, 0u));
    EXPECT_CALL(renderer, BeginFrame(1u));
    EXPECT_CALL(renderer, EndFrame(1u));
  }
  renderer.clearColor = 0;
  module.Update(7, &renderer);
  EXPECT_EQ(renderer.clearColor, 0xBBCCDDEEu);
  EXPECT_EQ(lightTime, 0.015f);
  ::testing::Mock::VerifyAndClearExpectations(&renderer);

  // Up, through the host's dispatcher as the window would deliver it.
  host.keyboard.OnKeyDown(VK_UP);
  EXPECT_CALL(renderer, SetCamera(FloatEq(0.0f), _, FloatEq(-1.5f), FloatEq(0.0f), 0u, 0u));
  module.Update(8, &renderer);
  EXPECT_EQ(cameraX, 0.0f);
  EXPECT_EQ(cameraZ, -1.5f);
  ::testing::Mock::VerifyAndClearExpectations(&renderer);
  host.keyboard.OnKeyUp(VK_UP);

  // The refused call also leaves no trace in the log, as the full list of messages below shows.
  EXPECT_FALSE(module.Init(&renderer)) << "a second Init is refused";
  module.Release();
  EXPECT_EQ(module.script, nullptr);
  // A second Release finds no script state any more but still writes its two lines.
  module.Release();
  EXPECT_THAT(Messages(), ElementsAre("Initialising Vorrel...", "-> Open VM : OK",
                                      "-> Binding stuff to VM...", "Releasing Vorrel...",
                                      "-> Close VM", "Releasing Vorrel...", "-> Close VM"));
  module.Update(9, &renderer);  // after Release: still nothing to reach
}

// A missing Lua state is no reason for Init to fail: scene, lighting and listeners are set up all
// the same, and only the binding step is left out.
TEST_F(ModuleFixture, InitBuildsWithoutScriptingAndReleaseClosesNothing) {
  support::MemoryRenderer memory;
  lua40::SetAllocationFailure(true);
  EXPECT_TRUE(module.Init(&memory));
  // Switched back at once, so the failure reaches nothing but this Init.
  lua40::SetAllocationFailure(false);
  EXPECT_NE(sceneHeightmap, nullptr);
  EXPECT_NE(sceneBox, nullptr);
  ASSERT_NE(sceneTerrain, nullptr);
  EXPECT_EQ(sceneTerrain->Texture(), 1);
  TerrainVertex corner;
  ASSERT_TRUE(sceneTerrain->mesh && sceneTerrain->mesh->GetVertex(0, &corner));
  // A quarter of 255 is 63.75, cut to 63 = 0x3F, in all four bytes.
  EXPECT_EQ(corner.diffuse, 0x3F3F3F3Fu) << "lit: the border gets the ambient quarter";
  EXPECT_EQ(module.script, nullptr);
  EXPECT_THAT(Messages(), ElementsAre("Initialising Vorrel...", "-> Open VM : KO"));
  EXPECT_EQ(host.keyboard.listeners.size(), 1u);
  EXPECT_EQ(host.mouse.listeners.size(), 1u);
  module.Release();
  EXPECT_THAT(Messages(), ElementsAre("Initialising Vorrel...", "-> Open VM : KO",
                                      "Releasing Vorrel...", "-> Close VM"));
}

// Destroying without Release writes nothing, even with a host whose log is open.
TEST_F(ModuleFixture, DestroyWritesNoLogLine) {
  ModuleInterface* created = nullptr;
  ASSERT_TRUE(CreateDllInterface(&created));
  created->host = &host;
  DestroyDllInterface(&created);
  EXPECT_EQ(created, nullptr);
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
