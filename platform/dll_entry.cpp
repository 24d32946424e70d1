// The loader's calls of the library entry point, at load and at unload.
#include <dlfcn.h>
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

namespace {

HINSTANCE ThisLibrary() {
  Dl_info info{};
  dladdr(reinterpret_cast<void*>(&ThisLibrary), &info);
  return static_cast<HINSTANCE>(info.dli_fbase);
}

__attribute__((constructor(65535))) void OnLoad() {
  DllMain(ThisLibrary(), DLL_PROCESS_ATTACH, nullptr);
}

__attribute__((destructor(65535))) void OnUnload() {
  DllMain(ThisLibrary(), DLL_PROCESS_DETACH, nullptr);
}

}  // namespace
