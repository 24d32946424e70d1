#include "module/Module.h"

#include "host/Host.h"
#include "host/Renderer.h"
#include "lua40/lua40.h"
#include "module/SceneState.h"
#include "scene/Box.h"
#include "scene/HeightmapGenerator.h"
#include "scene/Terrain.h"
#include "script/ScriptClass.h"

#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <new>

namespace {
// The script bridge's class registry is process-wide, so a library load serves one Init.
bool initialised = false;

// Publishes Window with its five operations, and the host's own window as "window".
void BindWindowClass(lua_State* L, Window* mainWindow) {
  typedef ScriptClass<Window> WindowClass;
  WindowClass::SetName("Window");
  WindowClass::Register(L);
  WindowClass::RegisterMethod(&Window::MoveWindow, SignatureTag<bool(int32_t, int32_t)>(),
                              "MoveWindow");
  WindowClass::RegisterMethod(&Window::PlaceWindow, SignatureTag<bool(int32_t, int32_t)>(),
                              "PlaceWindow");
  WindowClass::RegisterMethod(&Window::ResizeWindow, SignatureTag<bool(int32_t, int32_t)>(),
                              "ResizeWindow");
  WindowClass::RegisterMethod(&Window::ShowWindow, SignatureTag<bool(bool)>(), "ShowWindow");
  WindowClass::RegisterMethod(&Window::HideWindow, SignatureTag<bool()>(), "HideWindow");
  WindowClass::ExposeObject(L, mainWindow, "window");
}

}  // namespace

Module::Module() : script(nullptr) {}

Module::~Module() {}

bool Module::Init(Renderer* renderer) {
  if (initialised) return false;
  initialised = true;
  Log* log = host->GetLog();
  LogPrintf(log, "Initialising Vorrel...");
  script = lua40::lua_open(0);
  if (script) {
    LogPrintf(log, "-> Open VM : OK");
    lua40::lua_baselibopen(script);
    LogPrintf(log, "-> Binding stuff to VM...");
    BindWindowClass(script, host->GetMainWindow());
  } else {
    LogPrintf(log, "-> Open VM : KO");
  }
  srand(timeGetTime());

  // A failed allocation leaves its object null; everything after it skips what is missing.
  sceneHeightmap = heightmapGenerator.HeightmapGenerator::Generate();
  if (sceneHeightmap) {
    sceneHeightmap->Square();
    sceneHeightmap->Normalize();
    sceneHeightmap->Scale(250.0f);
  }
  sceneTerrain = new (std::nothrow) Terrain;
  if (sceneTerrain && sceneHeightmap) sceneTerrain->Build(renderer, sceneHeightmap);
  sceneBox = new (std::nothrow) Box(renderer, 1.0f, 0.0f, 0.0f, 0.0f);
  gridTexture = renderer->LoadTexture("grid.bmp");
  if (sceneTerrain) {
    sceneTerrain->Texture() = gridTexture;
    sceneTerrain->Relight(sceneHeightmap, 100.0f, -35.0f, 0.0f);
  }

  host->AddKeyboardListener(this);
  host->AddMouseListener(this);
  return true;
}

void Module::Update(uint32_t, Renderer* renderer) {
  renderer->SetClearColor(0xBBCCDDEE);
  lightTime = lightTime + 0.015f;
  cameraX = cameraX + std::sin(cameraHeading) * cameraSpeed;
  cameraZ = cameraZ - std::cos(cameraHeading) * cameraSpeed;
  // Before Init and after Release there is no terrain: the camera then stands on height 0.
  float height = sceneTerrain ? sceneTerrain->HeightAt(-cameraZ, -cameraX) : 0.0f;
  renderer->SetCamera(cameraX, -height - 8.0f, cameraZ, cameraHeading, 0, 0);
  if (sceneTerrain) {
    sceneTerrain->Relight(sceneHeightmap, 45.0f * std::sin(lightTime), -15.0f,
                          45.0f * std::cos(lightTime));
  }
  renderer->BeginFrame(1);
  if (sceneTerrain) sceneTerrain->Render(renderer);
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
  delete sceneBox;
  sceneBox = nullptr;
  delete sceneTerrain;
  sceneTerrain = nullptr;
  delete sceneHeightmap;
  sceneHeightmap = nullptr;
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
