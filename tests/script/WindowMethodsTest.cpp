// The five methods called from scripts, on the host's window (a real system window) and on
// a window that a script constructed, with the method syntax and through plain field access.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "Placement.h"
#include "ScriptTesting.h"
#include "WindowScripting.h"

namespace {

// The two differ in visibility alone, so the ShowWindow and HideWindow cases also check that
// position and size stay as they are.
constexpr Placement kShown{100, 100, 640, 480, true};
constexpr Placement kHidden{100, 100, 640, 480, false};

struct MethodCase {
  const char* method;
  const char* arguments;  // after self
  Placement before;
  Placement after;
};

// Positions and sizes come from the last two values: 1, 2, 3 places at 2, 3. Fractions are cut
// towards zero (-2.9 gives -2), and strings, nil and tables read as 0. ShowWindow and HideWindow
// ignore their arguments, so ShowWindow(false) shows too.
const MethodCase kCases[] = {
    {"MoveWindow", "10, 20", kShown, {110, 120, 640, 480, true}},
    {"MoveWindow", "10, -5", kShown, {110, 95, 640, 480, true}},
    {"PlaceWindow", "30, 40", kShown, {30, 40, 640, 480, true}},
    {"ResizeWindow", "320, 200", kShown, {100, 100, 320, 200, true}},
    // One argument: self is the first integer and reads as 0.
    {"PlaceWindow", "5", kShown, {0, 5, 640, 480, true}},
    // None: the first position lies below the call's values, the second is self.
    {"PlaceWindow", "", kShown, {0, 0, 640, 480, true}},
    {"PlaceWindow", "1, 2, 3", kShown, {2, 3, 640, 480, true}},
    {"PlaceWindow", "\"10\", \"20\"", kShown, {0, 0, 640, 480, true}},
    {"PlaceWindow", "2.9, -2.9", kShown, {2, -2, 640, 480, true}},
    {"PlaceWindow", "nil, {}", kShown, {0, 0, 640, 480, true}},
    {"ShowWindow", "", kHidden, kShown},
    {"ShowWindow", "0", kHidden, kShown},
    {"ShowWindow", "nil", kHidden, kShown},
    {"ShowWindow", "false", kHidden, kShown},
    {"HideWindow", "", kShown, kHidden},
    {"HideWindow", "1", kShown, kHidden},
};

enum class Target { Host, Constructed };
enum class Syntax { Method, Field };

class WindowMethodTest
    : public WindowScriptTest,
      public ::testing::WithParamInterface<std::tuple<Target, Syntax, MethodCase>> {
 protected:
  void SetUp() override {
    // The base comes first: it puts the host back to kHostPlacement, which would undo the
    // placement applied below.
    WindowScriptTest::SetUp();
    if (target() == Target::Host) {
      object = &host;
      self = "window";
    } else {
      ASSERT_TRUE(Runs(L, "target = Window()"));
      object = static_cast<Window*>(ObjectOf(L, "target"));
      // A fatal failure in SetUp keeps the test body from running, so the body can use object
      // without a check.
      ASSERT_NE(object, nullptr);
      self = "target";
    }
    Apply(*object, methodCase().before);
  }

  Target target() const { return std::get<0>(GetParam()); }
  Syntax syntax() const { return std::get<1>(GetParam()); }
  const MethodCase& methodCase() const { return std::get<2>(GetParam()); }

  // HideWindow without arguments gives window:HideWindow() or window.HideWindow(window); the comma
  // is added just when something follows self.
  std::string Call() const {
    const MethodCase& c = methodCase();
    std::string arguments = c.arguments;
    if (syntax() == Syntax::Method) return self + ":" + c.method + "(" + arguments + ")";
    return self + "." + c.method + "(" + self + (arguments.empty() ? "" : ", ") + arguments + ")";
  }

  Window* object = nullptr;
  std::string self;
};

TEST_P(WindowMethodTest, ReachesTheMemberAndAnswersOne) {
  // The comparison as text also checks how the result prints: one that prints as 1.0 would fail
  // although it equals 1.
  std::string chunk =
      "local r = " + Call() + "\nassert(type(r) == 'number' and 'r=' .. r == 'r=1')";
  EXPECT_EQ(OutputOf(L, chunk), "");
  EXPECT_EQ(FieldsOf(*object), methodCase().after) << chunk;
  // The fields alone would not show whether the change reached the system's window.
  if (target() == Target::Host) {
    EXPECT_EQ(SystemPlacementOf(object->hwnd), methodCase().after) << chunk;
  }
}

// 2 targets, 2 syntaxes and 16 cases make 64 tests.
INSTANTIATE_TEST_SUITE_P(Calls, WindowMethodTest,
                         ::testing::Combine(::testing::Values(Target::Host, Target::Constructed),
                                            ::testing::Values(Syntax::Method, Syntax::Field),
                                            ::testing::ValuesIn(kCases)));

}  // namespace
