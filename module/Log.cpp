#include "module/Log.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <fstream>

namespace {

const char kStartBanner[] = "=============== Log Start ===============";
const char kEndBanner[] = "================ Log End ================";

std::string ExecutablePath() {
  char path[1024];
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  if (length == 0) return std::string();
  path[sizeof path - 1] = '\0';  // older systems leave a cut path unterminated
  return std::string(path);
}

void WriteStartBanner(const Log& log, bool withModuleLine) {
  std::ofstream out(log.fileName, log.append ? std::ios::app : std::ios::trunc);
  if (!out.is_open()) return;
  out << kStartBanner << '\n';
  if (withModuleLine) out << "MODULE : " << log.modulePath << '\n';
}

}  // namespace

Log::Log() : modulePath(ExecutablePath()), append(false), extra(0) {}

Log::Log(const char* name, bool appendFlag, int32_t extraValue)
    : fileName(name ? name : ""), modulePath(ExecutablePath()), append(appendFlag), extra(extraValue) {
  WriteStartBanner(*this, false);
}

Log::~Log() {
  std::ofstream out(fileName, std::ios::app);
  if (out.is_open()) out << kEndBanner << '\n';
}

void Log::Open(const char* name, bool appendFlag, int32_t extraValue) {
  extra = extraValue;
  fileName = name ? name : "";
  append = appendFlag;
  modulePath = ExecutablePath();
  WriteStartBanner(*this, true);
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

  std::ofstream out(log->fileName, std::ios::app);
  if (out.is_open()) out << line;
}
