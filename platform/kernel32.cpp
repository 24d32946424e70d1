// Local time, the executable's path and the millisecond timer.
#include <unistd.h>
#include <windows.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

#include "PlatformTesting.h"

namespace {
bool timeOverridden = false;
SYSTEMTIME timeOverride;
bool pathOverridden = false;
std::string pathOverride;
}  // namespace

void platform_testing::OverrideLocalTime(const SYSTEMTIME* time) {
  timeOverridden = time != nullptr;
  // Copied, so the caller's structure need not outlive the call.
  if (time) timeOverride = *time;
}

void platform_testing::OverrideModulePath(const char* path) {
  pathOverridden = path != nullptr;
  pathOverride = path ? path : "";
}

void GetLocalTime(SYSTEMTIME* out) {
  if (timeOverridden) {
    *out = timeOverride;
    return;
  }
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // Taken from the same clock reading as the seconds, so both describe one instant: 5250 ms since
  // the epoch leaves 250.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  out->wYear = static_cast<WORD>(local.tm_year + 1900);
  out->wMonth = static_cast<WORD>(local.tm_mon + 1);
  out->wDayOfWeek = static_cast<WORD>(local.tm_wday);
  out->wDay = static_cast<WORD>(local.tm_mday);
  out->wHour = static_cast<WORD>(local.tm_hour);
  out->wMinute = static_cast<WORD>(local.tm_min);
  out->wSecond = static_cast<WORD>(local.tm_sec);
  out->wMilliseconds = static_cast<WORD>(ms.count());
}

// Like Windows: the length copied, cut to size - 1 and terminated; 0 on failure.
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
  if (module != nullptr || size == 0) return 0;
  std::string_view path = pathOverride;  // a view: a system call throws nothing
  // Declared outside the if, because path may still view it at the copy below.
  char link[4096];
  if (!pathOverridden) {
    ssize_t n = readlink("/proc/self/exe", link, sizeof link);
    if (n <= 0) return 0;
    // readlink writes no terminator, so the length must come from its result.
    path = std::string_view(link, static_cast<size_t>(n));
  }
  // A 10-character path needs size 11 to fit whole; size 4 copies 3 characters and returns 3. Size
  // 0 was refused above, so size - 1 cannot wrap.
  size_t copied = path.size() < size ? path.size() : size - 1;
  std::memcpy(buffer, path.data(), copied);
  buffer[copied] = '\0';
  return static_cast<DWORD>(copied);
}

// The steady clock does not jump when the system time is set. The cast keeps the low 32 bits, so
// the value wraps after about 49.7 days.
DWORD timeGetTime() {
  auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}
