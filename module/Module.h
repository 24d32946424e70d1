// The module object that the host creates through CreateDllInterface.
#pragma once

#include "module/Listeners.h"
#include "module/ModuleInterface.h"

struct lua_State;

// The host's dispatchers keep plain pointers to its two listener bases, even after Release.
class Module : public ModuleInterface, public KeyboardListener, public MouseListener {
 public:
  Module();
  ~Module() override;

  bool Init(Renderer* renderer) override;
  void Release() override;
  void Update(uint32_t frame, Renderer* renderer) override;

  bool OnKeyUp(int key) override;
  bool OnKeyDown(int key) override;
  bool OnMouseMove(uint32_t x, uint32_t y) override;

  // Closed by Release, not the destructor; null when scripting could not be opened.
  lua_State* script;
};
