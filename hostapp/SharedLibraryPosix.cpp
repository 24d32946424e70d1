#include <dlfcn.h>

#include "hostapp/SharedLibrary.h"

void* OpenSharedLibrary(const std::string& path, std::string* error) {
  // A path without a slash would send dlopen searching the system's folders.
  const std::string target = path.find('/') == std::string::npos ? "./" + path : path;
  void* library = dlopen(target.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* reason = dlerror();
    *error = reason ? reason : "unknown reason";
  }
  return library;
}

void* FindSharedLibrarySymbol(void* library, const char* name) { return dlsym(library, name); }

void CloseSharedLibrary(void* library) { dlclose(library); }
