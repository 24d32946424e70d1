#include "module/Module.h"

#include "host/Host.h"
#include "host/Renderer.h"
#include "lua40/lua40.h"
#include "module/SceneState.h"

#include <windows.h>

#include <cmath>
#include <cstdlib>

namespace {
// The script bridge's class registry is process-wide, so a library load serves one Init.
bool initialised = false;
}  // namespace

Module::Module() : script(nullptr) {}

Module::~Module() {}

bool Module::Init(Renderer* renderer) {
  if (initialised) return false;
  initialised = true;
  (void)renderer;
  Log* log = host->GetLog();
  LogPrintf(log, "Initialising Vorrel...");
  script = lua40::lua_open(0);
  if (script) {
    LogPrintf(log, "-> Open VM : OK");
    lua40::lua_baselibopen(script);
    LogPrintf(log, "-> Binding stuff to VM...");
  } else {
    LogPrintf(log, "-> Open VM : KO");
  }
  srand(timeGetTime());
  host->AddKeyboardListener(this);
  host->AddMouseListener(this);
  return true;
}

void Module::Update(uint32_t, Renderer* renderer) {
  renderer->SetClearColor(0xBBCCDDEE);
  lightTime = lightTime + 0.015f;
  cameraX = cameraX + std::sin(cameraHeading) * cameraSpeed;
  cameraZ = cameraZ - std::cos(cameraHeading) * cameraSpeed;
  float height = 0.0f;
  renderer->SetCamera(cameraX, -height - 8.0f, cameraZ, cameraHeading, 0, 0);
  renderer->BeginFrame(1);
  renderer->EndFrame(1);
}

void Module::Release() {
  Log* log = host->GetLog();
  LogPrintf(log, "Releasing Vorrel...");
  LogPrintf(log, "-> Close VM");
  if (script) {
    lua40::lua_close(script);
    script = nullptr;
  }
}

bool Module::OnKeyDown(int key) {
  switch (key) {
    case VK_LEFT:
      cameraHeading = cameraHeading + 0.15f;
      break;
    case VK_UP:
      cameraSpeed = 1.5f;
      break;
    case VK_RIGHT:
      cameraHeading = cameraHeading - 0.15f;
      break;
    case VK_DOWN:
      cameraSpeed = -1.5f;
      break;
    default:
      break;
  }
  return true;
}

bool Module::OnKeyUp(int key) {
  if (key == VK_UP || key == VK_DOWN) cameraSpeed = 0.0f;
  return true;
}

bool Module::OnMouseMove(uint32_t, uint32_t) { return true; }
