/*
 * Drives a Log against real files in the temporary folder and reads them back line by line.
 * Opening a log writes a start banner, LogPrintf adds stamped lines, and destruction writes the
 * end banner to whatever fileName holds at that moment. Tests that check an end banner therefore
 * put the Log in an inner scope, and tests that don't want one clear fileName first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "module/Log.h"
#include "tests/support/TestFiles.h"

namespace {

// Names the files after the running test, so two tests of this fixture never share one. Both files
// are removed before the test as well as after it, since leftovers of an aborted run would change
// the line counts.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = TempPath(::testing::UnitTest::GetInstance()->current_test_info()->name() +
                    std::string(".log"));
    second = path + ".2";
    std::remove(path.c_str());
    std::remove(second.c_str());
  }
  void TearDown() override {
    std::remove(path.c_str());
    std::remove(second.c_str());
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a Log
  // opens the file.
  void WriteFile(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

  std::string path;
  std::string second;
};

const std::string kStart = "=============== Log Start ===============";
const std::string kEnd = "================ Log End ================";

TEST_F(LogTest, ConstructorWritesTheStartBannerAndDestructorTheEnd) {
  { Log log(path.c_str(), false, 7); }
  EXPECT_EQ(ReadLines(path), (std::vector<std::string>{kStart, kEnd}));
}

TEST_F(LogTest, MessageLineCarriesStampAndFormattedText) {
  Log log(path.c_str(), false, 0);
  LogPrintf(&log, "Initialising Vorrel...");
  LogPrintf(&log, "value %d of %s", 42, "x");
  std::vector<std::string> lines = ReadLines(path);
  // The start banner and two messages; the log is still alive, so there is no end banner yet.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(MessageTexts(lines),
            (std::vector<std::string>{"Initialising Vorrel...", "value 42 of x"}));
  // Starts at 1 to skip the banner, which carries no stamp.
  for (int i = 1; i < 3; ++i) {
    const std::string& line = lines[i];
    for (int digit : {0, 1, 3, 4, 6, 7, 9, 10, 11}) EXPECT_TRUE(isdigit(line[digit])) << line;
    EXPECT_EQ(line[5], ':');
    EXPECT_EQ(line[8], ':');
  }
}

// At most 240 characters of the formatted text are written. A message of 241 loses its last
// character, but the line still ends in a newline.
TEST_F(LogTest, MessageOf240IsWholeAndLongerIsCutKeepingTheNewline) {
  struct Case {
    size_t length;
    size_t written;
  };
  for (Case c : {Case{239, 239}, Case{240, 240}, Case{241, 240}, Case{300, 240}}) {
    std::remove(path.c_str());
    Log log;
    log.fileName = path;
    std::string message(c.length, 'm');
    // The marked last character makes a cut visible: at length 241 the Z must be missing, at 240
    // it must be there.
    message.back() = 'Z';
    LogPrintf(&log, "%s", message.c_str());
    std::string text = ReadFile(path);
    ASSERT_GE(text.size(), 14u);
    EXPECT_EQ(text.back(), '\n') << c.length;
    // The text follows a 14-character stamp prefix; the line ending is stripped before comparing.
    std::string body = text.substr(14);
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.pop_back();
    EXPECT_EQ(body, message.substr(0, c.written)) << c.length;
    log.fileName.clear();  // no end banner in the way of the next case
  }
}

// LogPrintf needs only a fileName, not an earlier Open, and then writes no banner.
TEST_F(LogTest, PrintfCreatesAMissingFileWithJustThatLine) {
  Log log;
  log.fileName = path;
  LogPrintf(&log, "only");
  EXPECT_EQ(MessageTexts(ReadLines(path)), std::vector<std::string>{"only"});
  EXPECT_EQ(ReadLines(path).size(), 1u);
  log.fileName.clear();
}

TEST_F(LogTest, StartWithoutAppendEmptiesTheFileAndWithAppendKeepsIt) {
  WriteFile("earlier\n");
  { Log log(path.c_str(), true, 0); }
  EXPECT_EQ(ReadLines(path), (std::vector<std::string>{"earlier", kStart, kEnd}));
  { Log log(path.c_str(), false, 0); }
  EXPECT_EQ(ReadLines(path), (std::vector<std::string>{kStart, kEnd}));
}

TEST_F(LogTest, EndBannerFollowsTheMessagesOfANonAppendingLog) {
  {
    Log log(path.c_str(), false, 0);
    LogPrintf(&log, "one");
    LogPrintf(&log, "two");
  }
  std::vector<std::string> lines = ReadLines(path);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines.front(), kStart);
  EXPECT_EQ(MessageTexts(lines), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(lines.back(), kEnd);
}

TEST_F(LogTest, EachOpenWritesABannerAndTheModuleLine) {
  Log log;
  log.Open(path.c_str(), true, 1);
  log.Open(path.c_str(), true, 2);
  // The last Open wins, while the lines of both stay in the file.
  EXPECT_EQ(log.extra, 2);
  std::string moduleLine = "MODULE : " + log.modulePath;
  EXPECT_FALSE(log.modulePath.empty());
  EXPECT_EQ(ReadLines(path), (std::vector<std::string>{kStart, moduleLine, kStart, moduleLine}));
  log.fileName.clear();
}

TEST_F(LogTest, AfterOpeningASecondFileEverythingGoesThere) {
  {
    Log log(path.c_str(), false, 0);
    log.Open(second.c_str(), false, 0);
    LogPrintf(&log, "later");
  }
  // The first file gets no end banner, because the destructor knows only the current fileName.
  EXPECT_EQ(ReadLines(path), std::vector<std::string>{kStart});
  std::vector<std::string> lines = ReadLines(second);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], kStart);
  EXPECT_EQ(lines[1].rfind("MODULE : ", 0), 0u);
  EXPECT_EQ(MessageTexts(lines), std::vector<std::string>{"later"});
  EXPECT_EQ(lines[3], kEnd);
}

TEST_F(LogTest, UnwritableFilesAreSkippedQuietly) {
  std::string missingFolder = TempPath("no_such_folder/sub/x.log");
  {
    Log log(missingFolder.c_str(), false, 0);
    LogPrintf(&log, "dropped");
    log.Open(missingFolder.c_str(), true, 0);
    // The name is kept even though the file could not be created.
    EXPECT_EQ(log.fileName, missingFolder);
  }
  std::ifstream probe(missingFolder);
  EXPECT_FALSE(probe.is_open());

  Log unnamed;  // never opened: writes nothing anywhere, not even its end banner
  LogPrintf(&unnamed, "nowhere");
  EXPECT_TRUE(unnamed.fileName.empty());
  EXPECT_FALSE(unnamed.append);
  EXPECT_EQ(unnamed.extra, 0);
}

}  // namespace
