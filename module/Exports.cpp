// The library's entry point and its two exports, under their plain names (cdecl).
#include "module/Exports.h"

#include <windows.h>

#include <new>

#include "module/Module.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

extern "C" bool CreateDllInterface(ModuleInterface** module) {
  *module = new (std::nothrow) Module;
  return *module != nullptr;
}

extern "C" void DestroyDllInterface(ModuleInterface** module) {
  delete *module;
  *module = nullptr;
}
