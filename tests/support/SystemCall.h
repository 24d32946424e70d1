// Opens a definition that takes the place of a system call in the binary that links it.
// On Windows, code calls through the import's pointer, named with the bytes of its arguments.
#pragma once

#include <windows.h>

#ifdef _WIN32
#define REPLACE_SYSTEM_CALL(Result, name, bytes, parameters)                           \
  static Result WINAPI Replaced##name parameters;                                      \
  decltype(&name) importOf##name __asm__("__imp__" #name "@" #bytes) = Replaced##name; \
  static Result WINAPI Replaced##name parameters
#else
#define REPLACE_SYSTEM_CALL(Result, name, bytes, parameters) Result name parameters
#endif
