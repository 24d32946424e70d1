// What the host knows of the module object: the part it writes its Host into, and the
// interface it drives the module through. The host is compiled apart, so the order of fields
// and virtual operations is fixed. Every call comes on the host's one thread, and none throws.
#pragma once

#include <cstdint>

class Host;
class Renderer;

class ModuleBase {
 public:
  ModuleBase() : host(nullptr) {}
  // Releases nothing. The host ends a module with Release, then DestroyDllInterface.
  virtual ~ModuleBase() {}

  Host* host;         // the host sets it before Init and keeps the Host alive through Release
  uint32_t reserved;  // neither set nor read by the module
};

class ModuleInterface : public ModuleBase {
 public:
  virtual ~ModuleInterface() {}

  // Once per library load, after `host` is set. Keep the renderer alive until Release.
  // Opens scripting, builds the scene and adds the module's listeners to the host. True even
  // when memory ran out and parts are missing; a second call does nothing and gives false.
  virtual bool Init(Renderer* renderer) = 0;

  // Once, after the last Update. Closes scripting and deletes the scene with its buffers. The
  // texture stays the renderer's, and the listeners stay in the host's dispatchers.
  virtual void Release() = 0;

  // Once per frame between Init and Release, with Init's renderer; `frame` is ignored. Camera
  // and light move one step per call, so the host's frame rate sets their speed.
  virtual void Update(uint32_t frame, Renderer* renderer) = 0;
};
