/*
 * Runs Window against a real system window and checks that its fields, the system's rectangle and
 * the messages seen by listeners agree. Keys and mouse moves travel from the message queue or a
 * direct WndProc call through Window to a dispatcher, and from there to each listener in the order
 * of adding. Posted messages wait until the test pumps them. The last tests use a Window without a
 * handle and dispatchers on their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/Dispatchers.h"
#include "tests/support/SystemWindow.h"

namespace {

using ::testing::ElementsAre;

// Stores a key press as the key and a release as its negative, so one list keeps the order of
// both.
struct RecordingKeys : KeyboardListener {
  bool OnKeyUp(int key) override { return Record(-key); }
  bool OnKeyDown(int key) override { return Record(key); }
  bool Record(int event) {
    events.push_back(event);
    return true;
  }
  std::vector<int> events;
};

struct RecordingMouse : MouseListener {
  bool OnMouseMove(uint32_t x, uint32_t y) override {
    moves.push_back({x, y});
    return true;
  }
  std::vector<std::pair<uint32_t, uint32_t>> moves;
};

// Gives each test a Window bound to a system window at 100, 100 with size 640 by 480.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { hwnd = BindSystemWindow(window, 100, 100, 640, 480); }
  void TearDown() override {
    // Messages left in the thread's queue are drained first so they don't reach the next test. The
    // user data is cleared before DestroyWindow, which itself sends messages to the window
    // procedure.
    PumpAll(window);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    DestroyWindow(hwnd);
  }
  // Checks the fields and the system's rectangle together, since either could be updated without
  // the other. A RECT holds edges, so the size is the difference between them.
  void ExpectPlaced(int x, int y, int width, int height) {
    EXPECT_EQ(window.x, x);
    EXPECT_EQ(window.y, y);
    EXPECT_EQ(window.width, width);
    EXPECT_EQ(window.height, height);
    RECT r = RectOf(hwnd);
    EXPECT_EQ(r.left, x);
    EXPECT_EQ(r.top, y);
    EXPECT_EQ(r.right - r.left, width);
    EXPECT_EQ(r.bottom - r.top, height);
  }

  Window window;
  HWND hwnd = nullptr;
};

// MoveWindow is relative: 100 + 10 = 110 and 100 - 5 = 95. PlaceWindow is absolute, and neither
// touches the size.
TEST_F(WindowTest, MovePlaceAndResizeReachTheSystemWindow) {
  ASSERT_NE(hwnd, nullptr);
  EXPECT_TRUE(window.MoveWindow(10, -5));
  ExpectPlaced(110, 95, 640, 480);
  EXPECT_TRUE(window.PlaceWindow(0, 0));
  ExpectPlaced(0, 0, 640, 480);
  EXPECT_TRUE(window.ResizeWindow(320, 200));
  ExpectPlaced(0, 0, 320, 200);
  EXPECT_TRUE(window.MoveWindow(5, 5));
  EXPECT_TRUE(window.MoveWindow(5, 5));
  ExpectPlaced(10, 10, 320, 200);
  // A zero move still tells the system where the window is.
  MoveWindow(hwnd, 300, 300, 50, 50, TRUE);
  // The system window was moved behind the object's back, so the fields still say 10, 10 and 320
  // by 200. Moving by zero sends them again and brings the two back together.
  EXPECT_TRUE(window.MoveWindow(0, 0));
  ExpectPlaced(10, 10, 320, 200);
}

TEST_F(WindowTest, ShowAndHideSetVisibility) {
  EXPECT_TRUE(window.ShowWindow(true));
  EXPECT_TRUE(window.visible);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_TRUE(window.ShowWindow(false));
  EXPECT_FALSE(window.visible);
  EXPECT_FALSE(IsWindowVisible(hwnd));
  window.ShowWindow(true);
  EXPECT_TRUE(window.HideWindow());
  EXPECT_FALSE(window.visible);
  EXPECT_FALSE(IsWindowVisible(hwnd));
}

TEST_F(WindowTest, KeyMessagesReachTheKeyboardListenersThroughThePump) {
  KeyboardDispatcher keyboard;
  RecordingKeys first, second;
  keyboard.Add(&first);
  keyboard.Add(&second);
  window.keyboard = &keyboard;
  PostMessageA(hwnd, WM_KEYDOWN, VK_UP, 0);
  PostMessageA(hwnd, WM_KEYUP, VK_UP, 0);
  PostMessageA(hwnd, WM_KEYDOWN, VK_LEFT, 0);
  // Posting only queues the messages; the listeners hear of them here.
  PumpAll(window);
  EXPECT_THAT(first.events, ElementsAre(VK_UP, -VK_UP, VK_LEFT));
  EXPECT_EQ(second.events, first.events);
}

// The coordinates are the two 16-bit halves of LPARAM, widened without a sign: -3 is 0xFFFD and
// arrives as 65533, -7 is 0xFFF9 and arrives as 65529.
TEST_F(WindowTest, MouseMovesArriveAsUnsignedClientCoordinates) {
  MouseDispatcher mouse;
  RecordingMouse listener;
  mouse.Add(&listener);
  window.mouse = &mouse;
  window.WndProc(WM_MOUSEMOVE, 0, MAKELPARAM(50, 100));
  window.WndProc(WM_MOUSEMOVE, 0, MAKELPARAM(-3, -7));  // left of and above the client area
  using Move = std::pair<uint32_t, uint32_t>;
  EXPECT_THAT(listener.moves, ElementsAre(Move{50, 100}, Move{65533, 65529}));
}

TEST_F(WindowTest, PumpHandlesOneMessageACall) {
  KeyboardDispatcher keyboard;
  RecordingKeys keys;
  keyboard.Add(&keys);
  // Empties the queue of what creating the window left behind, so the next two PumpMessage calls
  // meet the two posted keys.
  PumpAll(window);
  window.keyboard = &keyboard;
  PostMessageA(hwnd, WM_KEYDOWN, VK_UP, 0);
  PostMessageA(hwnd, WM_KEYUP, VK_UP, 0);
  window.PumpMessage();
  EXPECT_THAT(keys.events, ElementsAre(VK_UP));
  window.PumpMessage();
  EXPECT_THAT(keys.events, ElementsAre(VK_UP, -VK_UP));
}

TEST_F(WindowTest, PumpNeverWaitsAndAnswersWhetherThereIsAHandle) {
  PumpAll(window);
  EXPECT_TRUE(window.PumpMessage());  // empty queue: at once
  Window scriptMade;
  PostMessageA(hwnd, WM_NULL, 0, 0);
  // False only says that this Window has no handle. The call still takes the message of the other
  // window from the thread's queue, as the peek below confirms.
  EXPECT_FALSE(scriptMade.PumpMessage());
  MSG msg;
  // WM_NULL is 0, and a range from 0 to 0 filters nothing, so this would find any message for
  // hwnd.
  EXPECT_FALSE(PeekMessageA(&msg, hwnd, WM_NULL, WM_NULL, PM_NOREMOVE)) << "message was handled";
}

// With a null handle the operations still update the fields and return true, so a script can use
// such an object like a shown one.
TEST(ScriptMadeWindow, OperationsWriteTheirFieldsWithoutASystemWindow) {
  Window window;
  EXPECT_EQ(window.hwnd, nullptr);
  EXPECT_EQ(window.keyboard, nullptr);
  EXPECT_EQ(window.mouse, nullptr);
  EXPECT_TRUE(window.MoveWindow(3, 4));
  EXPECT_EQ(window.x, 3);
  EXPECT_EQ(window.y, 4);
  EXPECT_TRUE(window.ResizeWindow(30, 40));
  EXPECT_EQ(window.width, 30);
  EXPECT_EQ(window.height, 40);
  EXPECT_TRUE(window.PlaceWindow(-1, -2));
  EXPECT_EQ(window.x, -1);
  EXPECT_EQ(window.y, -2);
  EXPECT_TRUE(window.ShowWindow(true));
  EXPECT_TRUE(window.visible);
  EXPECT_TRUE(window.HideWindow());
  EXPECT_FALSE(window.visible);
}

// The listeners return false, true, false, so a dispatcher that stopped at either answer would
// leave names out of the string. The dispatcher's own answer is true throughout, even with an
// empty list.
TEST(Dispatchers, CallEveryListenerInOrderWhateverTheyReturn) {
  struct Named : KeyboardListener, MouseListener {
    Named(const char* name, bool result, std::string* calls)
        : name(name), result(result), calls(calls) {}
    bool OnKeyUp(int) override { return Called("up"); }
    bool OnKeyDown(int) override { return Called("down"); }
    bool OnMouseMove(uint32_t, uint32_t) override { return Called("move"); }
    bool Called(const char* event) {
      *calls += name + ":" + event + " ";
      return result;
    }
    std::string name;
    bool result;
    std::string* calls;
  };
  KeyboardDispatcher keyboard;
  MouseDispatcher mouse;
  EXPECT_TRUE(keyboard.OnKeyDown(VK_UP));  // nobody listening
  std::string calls;
  Named listeners[] = {{"a", false, &calls}, {"b", true, &calls}, {"c", false, &calls}};
  for (Named& listener : listeners) {
    EXPECT_TRUE(keyboard.Add(&listener));
    EXPECT_TRUE(mouse.Add(&listener));
  }
  EXPECT_TRUE(keyboard.OnKeyDown(VK_DOWN));
  EXPECT_TRUE(keyboard.OnKeyUp(VK_DOWN));
  EXPECT_TRUE(mouse.OnMouseMove(1, 2));
  EXPECT_EQ(calls, "a:down b:down c:down a:up b:up c:up a:move b:move c:move ");
}

// The list grows while it is being walked, so a dispatcher's loop must look at the current size on
// each step and keep no iterator or reference across a listener call.
TEST(Dispatchers, AListenerAddedDuringADispatchIsCalledInThatDispatch) {
  struct Adding : KeyboardListener {
    KeyboardDispatcher* dispatcher = nullptr;
    KeyboardListener* next = nullptr;
    bool OnKeyUp(int) override { return true; }
    bool OnKeyDown(int) override {
      if (next) dispatcher->Add(next);
      // Cleared so that a later key press would not add the same listener twice.
      next = nullptr;
      return true;
    }
  };
  KeyboardDispatcher keyboard;
  RecordingKeys added;
  Adding adding;
  adding.dispatcher = &keyboard;
  adding.next = &added;
  keyboard.Add(&adding);
  keyboard.OnKeyDown(VK_LEFT);
  EXPECT_THAT(added.events, ElementsAre(VK_LEFT));

  MouseDispatcher mouse;
  EXPECT_TRUE(mouse.OnMouseMove(1, 2));
}

}  // namespace
