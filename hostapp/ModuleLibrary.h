// The module library, loaded by file name at run time, with its two exports.
#pragma once

#include <memory>
#include <string>

#include "module/Exports.h"

class ModuleLibrary {
 public:
  // Null when the file does not load or lacks an export; error then names the file and
  // what is missing.
  static std::unique_ptr<ModuleLibrary> Open(const std::string& path, std::string* error);
  ~ModuleLibrary();  // unloads
  ModuleLibrary(const ModuleLibrary&) = delete;
  ModuleLibrary& operator=(const ModuleLibrary&) = delete;

  CreateDllInterfaceFn create() const { return create_; }
  DestroyDllInterfaceFn destroy() const { return destroy_; }

 private:
  ModuleLibrary(void* handle, CreateDllInterfaceFn create, DestroyDllInterfaceFn destroy)
      : handle_(handle), create_(create), destroy_(destroy) {}

  void* handle_;
  CreateDllInterfaceFn create_;
  DestroyDllInterfaceFn destroy_;
};
