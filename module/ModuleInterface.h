// What the host knows of the module object: the part it writes its Host into, and the
// interface it drives the module through.
#pragma once

#include <cstdint>

class Host;
class Renderer;

class ModuleBase {
 public:
  ModuleBase() : host(nullptr) {}
  virtual ~ModuleBase() {}

  Host* host;  // set by the host after creation, before Init
  uint32_t reserved;
};

class ModuleInterface : public ModuleBase {
 public:
  virtual ~ModuleInterface() {}
  virtual bool Init(Renderer* renderer) = 0;
  virtual void Release() = 0;
  virtual void Update(uint32_t frame, Renderer* renderer) = 0;
};
