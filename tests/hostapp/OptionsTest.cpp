/*
 * Pins down what ParseOptions accepts: the defaults, the syntax of each option's value and the
 * exact wording of refusals. The tests go through Parse, which builds the argument vector, and
 * then inspect the Options and the error string they passed in. Each parse starts from fresh
 * Options, so nothing carries over from an earlier one.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "hostapp/Options.h"

namespace {

bool Parse(std::vector<const char*> args, Options* options, std::string* error) {
  // The program name takes index 0, as in a real argv: {"--frames", "40"} becomes argc 3, with the
  // option at index 1. args is a copy, so the caller's list stays as it was.
  args.insert(args.begin(), "hostapp");
  return ParseOptions(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(Options, DefaultsWithoutArguments) {
  Options options;
  std::string error;
  ASSERT_TRUE(Parse({}, &options, &error)) << error;
  EXPECT_EQ(options.frames, 300);
  EXPECT_EQ(options.outFolder, "out");
  EXPECT_TRUE(options.saveFrames.empty());
  EXPECT_TRUE(options.keys.empty());
  EXPECT_TRUE(options.modulePath.empty());
  EXPECT_TRUE(options.assetsFolder.empty());
  EXPECT_EQ(options.width, 640);
  EXPECT_EQ(options.height, 480);
  EXPECT_FALSE(options.help);
}

TEST(Options, EveryOptionTakesItsValue) {
  Options options;
  std::string error;
  ASSERT_TRUE(Parse({"--frames", "40", "--out", "pictures", "--save", "3,1,40", "--keys",
                     "2+up,9-up,10+left,10-left,11+right,12+down", "--module", "lib/m.dll",
                     "--assets", "a", "--size", "320x200"},
                    &options, &error))
      << error;
  EXPECT_EQ(options.frames, 40);
  EXPECT_EQ(options.outFolder, "pictures");
  // The set holds the frames in ascending order, so the order 3,1,40 on the command line leaves no
  // trace.
  EXPECT_EQ(options.saveFrames, (std::set<int>{1, 3, 40}));
  // An item is a frame, a sign and a key name, where + is a press and - a release: 9-up gives {9,
  // VK_UP, false}. The order given must be kept, since frame 10 has both a press and a release of
  // the same key.
  const KeyEvent expected[] = {{2, VK_UP, true},     {9, VK_UP, false},    {10, VK_LEFT, true},
                               {10, VK_LEFT, false}, {11, VK_RIGHT, true}, {12, VK_DOWN, true}};
  // Fatal on a mismatch, because the loop below indexes six entries.
  ASSERT_EQ(options.keys.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(options.keys[i].frame, expected[i].frame) << i;
    EXPECT_EQ(options.keys[i].key, expected[i].key) << i;
    EXPECT_EQ(options.keys[i].down, expected[i].down) << i;
  }
  EXPECT_EQ(options.modulePath, "lib/m.dll");
  EXPECT_EQ(options.assetsFolder, "a");
  EXPECT_EQ(options.width, 320);
  EXPECT_EQ(options.height, 200);
}

TEST(Options, HelpIsRecognised) {
  for (const char* flag : {"--help", "-h"}) {
    Options options;
    std::string error;
    ASSERT_TRUE(Parse({flag}, &options, &error)) << flag;
    EXPECT_TRUE(options.help);
  }
}

TEST(Options, BadCommandLinesAreRefusedWithTheReason) {
  // The last three rows break rules between options whose values are fine on their own. In the
  // final one --keys comes before --frames, so the key at frame 9 can be held against the limit of
  // 5 only once both have been read.
  struct Case {
    std::vector<const char*> args;
    const char* reason;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"frames"}, "unknown option 'frames'"},
      {{"--frames"}, "option --frames needs a value"},
      {{"--frames", "abc"}, "bad value 'abc' for --frames"},
      {{"--frames", "0"}, "bad value '0' for --frames"},
      {{"--frames", "12x"}, "bad value '12x' for --frames"},
      {{"--frames", "-5"}, "bad value '-5' for --frames"},
      {{"--save", "1,,2"}, "bad value '1,,2' for --save"},
      {{"--save", "0"}, "bad value '0' for --save"},
      {{"--keys", "5*up"}, "bad value '5*up' for --keys"},
      {{"--keys", "5+jump"}, "bad value '5+jump' for --keys"},
      {{"--keys", "+up"}, "bad value '+up' for --keys"},
      {{"--size", "320"}, "bad value '320' for --size"},
      {{"--size", "8x8"}, "bad value '8x8' for --size"},
      {{"--out", ""}, "bad value '' for --out"},
      {{"--frames", "3", "--play"}, "--play does not go with --frames"},
      {{"--frames", "3", "--save", "4"}, "frame 4 to save lies beyond the 3 frames"},
      {{"--keys", "9+up", "--frames", "5"}, "key at frame 9 lies beyond the 5 frames"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    Options options;
    // 77 is neither the default of 300 nor a value in the table. A parser that stored --frames 3
    // before it met the conflict with --play would leave 3 here and fail the check.
    options.frames = 77;
    std::string error;
    EXPECT_FALSE(Parse(c.args, &options, &error));
    EXPECT_EQ(error, c.reason);
    EXPECT_EQ(options.frames, 77) << "a refused command line leaves the options alone";
  }
}

}  // namespace
