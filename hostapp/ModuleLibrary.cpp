/*
 * Loads the library and hands out a ModuleLibrary only when both exports were found, so its holder
 * need not check create() or destroy() for null. The object owns the handle, and its destructor
 * unloads the code behind both pointers, so a module has to be destroyed before it.
 */
#include "hostapp/ModuleLibrary.h"

#include "hostapp/SharedLibrary.h"

std::unique_ptr<ModuleLibrary> ModuleLibrary::Open(const std::string& path, std::string* error) {
  std::string reason;
  void* handle = OpenSharedLibrary(path, &reason);
  if (!handle) {
    *error = "cannot load the module library '" + path + "': " + reason;
    return nullptr;
  }
  void* create = FindSharedLibrarySymbol(handle, "CreateDllInterface");
  void* destroy = FindSharedLibrarySymbol(handle, "DestroyDllInterface");
  if (!create || !destroy) {
    const char* names[] = {"CreateDllInterface", "DestroyDllInterface"};
    const bool found[] = {create != nullptr, destroy != nullptr};
    error->clear();
    for (int i = 0; i < 2; ++i) {
      if (found[i]) continue;
      // Both exports may be missing; each then gets its own line.
      if (!error->empty()) *error += "\n";
      *error += "the module library '" + path + "' has no export '" + names[i] + "'";
    }
    // No ModuleLibrary exists yet to close the handle.
    CloseSharedLibrary(handle);
    return nullptr;
  }
  return std::unique_ptr<ModuleLibrary>(
      new ModuleLibrary(handle, reinterpret_cast<CreateDllInterfaceFn>(create),
                        reinterpret_cast<DestroyDllInterfaceFn>(destroy)));
}

ModuleLibrary::~ModuleLibrary() { CloseSharedLibrary(handle_); }
