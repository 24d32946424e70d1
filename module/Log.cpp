#include "module/Log.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <new>

namespace {

const char kStartBanner[] = "=============== Log Start ===============\n";
const char kEndBanner[] = "================ Log End ================\n";

// What cannot be written is dropped, be it for the file or for want of memory.
void Write(const Log& log, bool append, std::initializer_list<const char*> texts) {
  try {
    std::ofstream out(log.fileName, append ? std::ios::app : std::ios::trunc);
    for (const char* text : texts) out << text;
  } catch (const std::bad_alloc&) {
  }
}

// Without memory for its names a log has no file, and writes nothing.
void SetNames(Log& log, const char* fileName) {
  char path[1024];
  if (GetModuleFileNameA(nullptr, path, sizeof path) == 0) path[0] = '\0';
  path[sizeof path - 1] = '\0';  // older systems leave a cut path unterminated
  try {
    log.fileName = fileName ? fileName : "";
    log.modulePath = path;
  } catch (const std::bad_alloc&) {
    log.fileName.clear();
  }
}

}  // namespace

Log::Log() : append(false), extra(0) { SetNames(*this, ""); }

Log::Log(const char* name, bool appendFlag, int32_t extraValue)
    : append(appendFlag), extra(extraValue) {
  SetNames(*this, name);
  Write(*this, append, {kStartBanner});
}

Log::~Log() { Write(*this, true, {kEndBanner}); }

void Log::Open(const char* name, bool appendFlag, int32_t extraValue) {
  extra = extraValue;
  append = appendFlag;
  SetNames(*this, name);
  Write(*this, append, {kStartBanner, "MODULE : ", modulePath.c_str(), "\n"});
}

void LogPrintf(Log* log, const char* format, ...) {
  char message[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(message, sizeof message, format, args);
  va_end(args);

  SYSTEMTIME now;
  GetLocalTime(&now);

  // 16 bytes of stamp, newline and terminator leave 240 for the message: cut it there so
  // that the line keeps its newline. The moduli only bound the widths for the compiler.
  char line[256];
  std::snprintf(line, sizeof line, "%02d:%02d:%02d:%03d \t%.240s\n", now.wHour % 100,
                now.wMinute % 100, now.wSecond % 100, now.wMilliseconds % 1000, message);

  Write(*log, true, {line});
}
