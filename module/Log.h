// The log file: each write opens the file, writes one line and closes it again.
#pragma once

#include <cstdint>
#include <string>

class Log {
 public:
  Log();
  Log(const char* fileName, bool append, int32_t extra);
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  void Open(const char* fileName, bool append, int32_t extra);

  std::string fileName;
  std::string modulePath;
  bool append;
  int32_t extra;
};

void LogPrintf(Log* log, const char* format, ...) __attribute__((format(printf, 2, 3)));
