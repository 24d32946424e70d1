// The module and the heap: frames allocate nothing, and start-up survives every failure.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "lua40/lua40.h"
#include "module/SceneState.h"
#include "scene/Terrain.h"
#include "tests/support/HeapProbe.h"
#include "tests/support/LoadedModule.h"
#include "tests/support/MemoryRenderer.h"
#include "tests/support/TestFiles.h"

namespace {

using Messages = std::vector<std::string>;

// Texts that Init may log. The last one logged tells how far it got with scripting.
const char kStart[] = "Initialising Vorrel...";
const char kOpened[] = "-> Open VM : OK";
const char kBinding[] = "-> Binding stuff to VM...";
const char kNoScripting[] = "-> Open VM : KO";

TEST(UpdateAllocations, FramesAllocateNothing) {
  support::MemoryRenderer renderer;
  LoadedModule loaded;
  ASSERT_TRUE(loaded.module.Init(&renderer));
  loaded.module.OnKeyDown(VK_UP);
  // Counted after Init, whose own allocations are allowed. No key-up follows the key-down, so the
  // frames run with the key held.
  const long before = heap_probe::Allocations();
  for (uint32_t frame = 0; frame < 50; ++frame) loaded.module.Update(frame, &renderer);
  EXPECT_EQ(heap_probe::Allocations(), before);
}

struct Outcome {
  long allocations;  // that Init asked of operator new
  bool scripting;
  bool terrain;
  Messages logged;  // by Init
};

// Init after arm() has set up its failures, then a script, a frame and Release.
template <class Arm>
Outcome LiveThrough(Arm arm) {
  const std::string logPath = TempPath("sweep.log");
  std::remove(logPath.c_str());
  Outcome outcome{};
  // Taken after logPath has its memory, and compared before outcome.logged gets any, so neither
  // shifts the balance. The renderer and the module live in the inner block and are destroyed
  // before the comparison.
  const long blocksBefore = heap_probe::LiveBlocks();
  {
    support::MemoryRenderer renderer;
    LoadedModule loaded;
    loaded.host.log.fileName = logPath;
    const long before = heap_probe::Allocations();
    // Armed last, so the failures hit Init and not the set-up above.
    arm();
    const bool initialised = loaded.module.Init(&renderer);
    outcome.allocations = heap_probe::Allocations() - before;
    // Both kinds of failure end before the checks, the script and the frame, which need memory of
    // their own.
    heap_probe::FailAllocations(0, 0);
    lua40::SetAllocationFailure(false);
    // Without a file name the later messages stay out of the file, which keeps it to what Init
    // logged.
    loaded.host.log.fileName.clear();

    EXPECT_TRUE(initialised);
    outcome.scripting = loaded.module.script != nullptr;
    outcome.terrain = sceneTerrain && sceneTerrain->mesh;
    if (outcome.scripting) {  // all of it, or none
      // Uses both the Window constructor and the ready-made window object, so a state with only
      // part of the bindings fails the chunk.
      const char chunk[] = "w = Window() assert(w:HideWindow() + window:PlaceWindow(1, 2) == 2)";
      EXPECT_EQ(lua40::lua_dostring(loaded.module.script, chunk), 0);
    }
    loaded.module.Update(0, &renderer);
    EXPECT_EQ(lightTime, 0.015f);
  }
  EXPECT_EQ(heap_probe::LiveBlocks(), blocksBefore) << "a window or a part of the scene is left";
  outcome.logged = MessageTexts(ReadLines(logPath));
  std::remove(logPath.c_str());
  return outcome;
}

TEST(FailedAllocations, InitSurvivesEachOfTheInterpreters) {
  std::set<Messages> logs;
  bool scripting = false;
  for (int allowed = 0; !scripting; ++allowed) {
    // Ends the sweep if scripting never comes up, which would otherwise loop forever.
    ASSERT_LT(allowed, 1000);
    const Outcome outcome = LiveThrough([=] { lua40::SetAllocationFailure(true, allowed); });
    // Only the interpreter's allocations fail here, so the terrain must be complete in each round.
    EXPECT_TRUE(outcome.terrain) << allowed;
    scripting = outcome.scripting;
    EXPECT_EQ(outcome.logged.back(), scripting ? kBinding : kNoScripting) << allowed;
    logs.insert(outcome.logged);
  }
  // The set folds equal logs together, so many failure points leave four distinct ones: failure at
  // three successive stages, and success, the one that ends with kBinding.
  EXPECT_EQ(logs, (std::set<Messages>{{kStart, kNoScripting},
                                      {kStart, kOpened, kNoScripting},
                                      {kStart, kOpened, kBinding, kNoScripting},
                                      {kStart, kOpened, kBinding}}));
}

TEST(FailedAllocations, InitSurvivesEachOfItsOwn) {
  // A run without failures counts the allocations of Init, which gives the sweep its range. With a
  // count of 0 the loop would test nothing.
  const long allocations = LiveThrough([] {}).allocations;
  ASSERT_GT(allocations, 0);
  for (long allowed = 0; allowed < allocations; ++allowed) {
    const Outcome once = LiveThrough([=] { heap_probe::FailAllocations(allowed, 1); });
    EXPECT_TRUE(once.scripting || once.terrain) << "one failure costs one thing: " << allowed;
    EXPECT_EQ(once.logged.back() == kNoScripting, !once.scripting) << allowed;
    // From this point on every allocation fails, so scripting and terrain may both be lost; only
    // the checks inside LiveThrough apply.
    LiveThrough([=] { heap_probe::FailAllocations(allowed, LONG_MAX); });
  }
}

TEST(FailedAllocations, TheHostsOwnCallsRefuseOrDropWithoutThrowing) {
  const std::string logPath = TempPath("never-written.log");
  LoadedModule loaded;
  heap_probe::FailAllocations(0, LONG_MAX);
  // Results are kept in plain variables and checked after the failures are switched off, because a
  // failing check needs memory for its message.
  const bool keys = loaded.host.AddKeyboardListener(&loaded.module);
  const bool mouse = loaded.host.AddMouseListener(&loaded.module);
  loaded.host.log.Open(logPath.c_str(), false, 0);
  heap_probe::FailAllocations(0, 0);
  EXPECT_FALSE(keys);
  EXPECT_FALSE(mouse);
  EXPECT_THAT(loaded.host.keyboard.listeners, ::testing::IsEmpty());
  EXPECT_THAT(loaded.host.mouse.listeners, ::testing::IsEmpty());
  EXPECT_EQ(loaded.host.log.fileName, "");
}

}  // namespace
