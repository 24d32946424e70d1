// Hooks of the native Windows layer that only tests use.
#pragma once

#include <windows.h>

namespace platform_testing {

// While set, GetLocalTime answers this time instead of the clock's; null restores the clock.
void OverrideLocalTime(const SYSTEMTIME* time);

// While set, GetModuleFileNameA answers this path; null restores the real one.
void OverrideModulePath(const char* path);

}  // namespace platform_testing
