// Stamps and executable paths, with the native layer's clock and path held still.
#include <gtest/gtest.h>

#include "PlatformTesting.h"
#include "module/Log.h"
#include "tests/support/TestFiles.h"

namespace {

TEST(LogClock, StampIsHourMinuteSecondMillisecondPadded) {
  struct Case {
    WORD hour, minute, second, millisecond;
    const char* stamp;
  };
  std::string path = TempPath("clock.log");
  for (Case c : {Case{9, 5, 3, 7, "09:05:03:007 \t"}, Case{23, 59, 59, 999, "23:59:59:999 \t"},
                 Case{0, 0, 0, 0, "00:00:00:000 \t"}}) {
    // SYSTEMTIME has the day of the week between month and day, so 6 is Saturday and 26 the day of
    // the month.
    SYSTEMTIME t{2026, 12, 6, 26, c.hour, c.minute, c.second, c.millisecond};
    platform_testing::OverrideLocalTime(&t);
    // The whole file is compared, so a line from the round before must not remain.
    std::remove(path.c_str());
    Log log;
    log.fileName = path;
    LogPrintf(&log, "msg");
    EXPECT_EQ(ReadFile(path), std::string(c.stamp) + "msg\n");
    log.fileName.clear();
  }
  platform_testing::OverrideLocalTime(nullptr);
  std::remove(path.c_str());
}

TEST(LogClock, ModulePathIsTheExecutableCutTo1023Characters) {
  Log plain;
  EXPECT_NE(plain.modulePath.find("module_test"), std::string::npos) << plain.modulePath;

  std::string longPath(2000, 'p');
  platform_testing::OverrideModulePath(longPath.c_str());
  // The path is read when a Log is constructed, so each override has to come before its Log. Of
  // the 2000 characters the first 1023 are kept.
  Log cut;
  EXPECT_EQ(cut.modulePath, longPath.substr(0, 1023));
  platform_testing::OverrideModulePath("");
  Log unknown;  // no path to be had: an empty one
  EXPECT_EQ(unknown.modulePath, "");
  // Null ends the override, so later tests get the real path again.
  platform_testing::OverrideModulePath(nullptr);
}

}  // namespace
