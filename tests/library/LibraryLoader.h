// Loads the module library by file name and takes its exports by name, as a host does.
#pragma once

#include "module/Exports.h"

#include <windows.h>

#include <string>

#ifndef _WIN32
#include <dlfcn.h>
#endif

// Owns one open library for its own lifetime. Pointers obtained from Symbol must not be used after
// the loader is destroyed, since the destructor gives up the handle.
class LibraryLoader {
 public:
  explicit LibraryLoader(const std::string& path) {
#ifdef _WIN32
    handle = LoadLibraryA(path.c_str());
#else
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
#endif
  }
  ~LibraryLoader() {
#ifdef _WIN32
    if (handle) FreeLibrary(static_cast<HMODULE>(handle));
#else
    if (handle) dlclose(handle);
#endif
  }
  // A copy would hold the same handle and release it a second time.
  LibraryLoader(const LibraryLoader&) = delete;
  LibraryLoader& operator=(const LibraryLoader&) = delete;

  bool loaded() const { return handle != nullptr; }

  // Fn is the function pointer type to cast to. Nothing checks it against the export, so the
  // caller must name the right signature and calling convention.
  template <class Fn>
  Fn Symbol(const char* name) const {
#ifdef _WIN32
    return reinterpret_cast<Fn>(
        reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name)));
#else
    return reinterpret_cast<Fn>(dlsym(handle, name));
#endif
  }

 private:
  void* handle = nullptr;
};

// The folder of the running executable, with its separator.
inline std::string ExecutableFolder() {
  char path[1024];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  std::string s(path, n);
  size_t cut = s.find_last_of("/\\");
  return cut == std::string::npos ? std::string() : s.substr(0, cut + 1);
}

inline std::string ModuleLibraryPath() {
#ifdef _WIN32
  return ExecutableFolder() + "vorrel.dll";
#else
  return ExecutableFolder() + "vorrel.so";
#endif
}
