/*
 * Loads DLLs through the ANSI Win32 calls, passes the module handle to callers as a plain void
 * pointer, and turns a failed load into one line of text.
 */
#include <windows.h>

#include <cstdio>

#include "hostapp/SharedLibrary.h"

void* OpenSharedLibrary(const std::string& path, std::string* error) {
  HMODULE library = LoadLibraryA(path.c_str());
  if (!library) {
    DWORD code = GetLastError();
    // Starts empty so that when FormatMessageA finds no message, reason is empty and the number
    // alone is reported.
    char text[256] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                   text, sizeof text, nullptr);
    std::string reason = text;
    // System messages usually end in a line break, which would separate the text from the number
    // added below.
    while (!reason.empty() &&
           (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
      reason.pop_back();
    char number[32];
    std::snprintf(number, sizeof number, "error %lu", static_cast<unsigned long>(code));
    *error = reason.empty() ? std::string(number) : reason + " (" + number + ")";
  }
  return reinterpret_cast<void*>(library);
}

void* FindSharedLibrarySymbol(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void CloseSharedLibrary(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }
