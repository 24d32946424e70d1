// What Window asks of USER32, where a real window would not show it: the system calls are
// replaced by ones that record their arguments.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "module/Dispatchers.h"
#include "module/Window.h"
#include "tests/support/SystemCall.h"

namespace {

using Move = std::tuple<HWND, int, int, int, int, BOOL>;
using Message = std::tuple<HWND, UINT, WPARAM, LPARAM>;

// An answer the real procedure is unlikely to give, so finding it shows that WndProc passes the
// result on.
constexpr LRESULT kDefaultAnswer = 4711;
// Not a real window; it only has to come back unchanged in the recorded arguments.
const HWND kHandle = reinterpret_cast<HWND>(0x1234);

std::vector<Move> moves;
std::vector<int> showCommands;
std::vector<Message> defaultProcessed;

}  // namespace

REPLACE_SYSTEM_CALL(BOOL, MoveWindow, 24, (HWND hwnd, int x, int y, int w, int h, BOOL repaint)) {
  // Records the call and reports failure. The tests still expect true from Window, so its answer
  // does not depend on the system's.
  moves.emplace_back(hwnd, x, y, w, h, repaint);
  return FALSE;
}

REPLACE_SYSTEM_CALL(BOOL, ShowWindow, 8, (HWND, int command)) {
  showCommands.push_back(command);
  return FALSE;
}

REPLACE_SYSTEM_CALL(LRESULT, DefWindowProcA, 16, (HWND hwnd, UINT message, WPARAM w, LPARAM l)) {
  defaultProcessed.emplace_back(hwnd, message, w, l);
  return kDefaultAnswer;
}

namespace {

// The position starts at 0, 0. PlaceWindow sets 1, 2 and MoveWindow adds to it, giving 11, 22,
// while the size 30 by 40 from the resize is sent along each time.
TEST(WindowCalls, MovesAskForARepaintAndShowingLeavesTheSizeAlone) {
  Window window;
  window.hwnd = kHandle;
  EXPECT_TRUE(window.ResizeWindow(30, 40));
  EXPECT_TRUE(window.PlaceWindow(1, 2));
  EXPECT_TRUE(window.MoveWindow(10, 20));
  EXPECT_EQ(moves, (std::vector<Move>{{kHandle, 0, 0, 30, 40, TRUE},
                                      {kHandle, 1, 2, 30, 40, TRUE},
                                      {kHandle, 11, 22, 30, 40, TRUE}}));
  EXPECT_TRUE(window.ShowWindow(true));
  EXPECT_TRUE(window.HideWindow());
  EXPECT_EQ(showCommands, (std::vector<int>{SW_SHOW, SW_HIDE}));
}

// Handling a key or mouse message must not replace default processing. Four messages run without
// dispatchers and again with them, and each must reach DefWindowProcA exactly once with unchanged
// arguments.
TEST(WindowCalls, EveryMessageGetsDefaultProcessingWithOrWithoutADispatcher) {
  KeyboardDispatcher keyboard;
  MouseDispatcher mouse;
  Window window;
  window.hwnd = kHandle;
  for (bool dispatchers : {false, true}) {
    window.keyboard = dispatchers ? &keyboard : nullptr;
    window.mouse = dispatchers ? &mouse : nullptr;
    for (UINT message : {WM_KEYDOWN, WM_KEYUP, WM_MOUSEMOVE, WM_CLOSE}) {
      // Emptied per message, so the comparison covers a single WndProc call.
      defaultProcessed.clear();
      EXPECT_EQ(window.WndProc(message, VK_UP, 7), kDefaultAnswer);
      EXPECT_EQ(defaultProcessed, (std::vector<Message>{{kHandle, message, VK_UP, 7}}));
    }
  }
}

}  // namespace
