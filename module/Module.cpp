/*
 * Builds a terrain scene, steers a camera over it with the arrow keys and opens a script state
 * that can drive the host's window. Init does the setup, Update advances camera and light and
 * draws one frame, and Release closes the script state and deletes the scene. The key handlers
 * only change heading and speed in the shared scene variables, and the next Update turns those
 * into movement. Parts that could not be made stay null, and the rest runs without them.
 */
#include "module/Module.h"

#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <new>
#include <string>

#include "host/Host.h"
#include "host/Renderer.h"
#include "lua40/lua40.h"
#include "module/SceneState.h"
#include "scene/Box.h"
#include "scene/HeightmapGenerator.h"
#include "scene/Terrain.h"
#include "script/ScriptClass.h"

namespace {

// Publishes Window with its five operations, and the host's own window as "window"; false
// when memory runs out. The registries throw and the interpreter longjmps, and neither may
// cross the other's frames: only the interpreter's steps run under its protection.
bool BindWindowClass(lua_State* L, Window* mainWindow) {
  using WindowClass = ScriptClass<Window>;
  const SignatureTag<bool(int32_t, int32_t)> twoIntegers;
  try {
    WindowClass::SetName("Window");
    if (!lua40::Protected(L, [L] { WindowClass::Register(L); })) return false;
    WindowClass::RegisterMethod(&Window::MoveWindow, twoIntegers, "MoveWindow");
    WindowClass::RegisterMethod(&Window::PlaceWindow, twoIntegers, "PlaceWindow");
    WindowClass::RegisterMethod(&Window::ResizeWindow, twoIntegers, "ResizeWindow");
    WindowClass::RegisterMethod(&Window::ShowWindow, SignatureTag<bool(bool)>(), "ShowWindow");
    WindowClass::RegisterMethod(&Window::HideWindow, SignatureTag<bool()>(), "HideWindow");
    // Built outside the protected step and captured by reference: a longjmp out of the step would
    // skip the string's destructor.
    const std::string global = "window";
    return lua40::Protected(L, [&] { WindowClass::ExposeObject(L, mainWindow, global); });
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// The interpreter state, ready for scripts; null when any step of that fails.
lua_State* OpenScripting(Host* host) {
  Log* log = host->GetLog();
  if (lua_State* L = lua40::lua_open(0)) {
    LogPrintf(log, "-> Open VM : OK");
    if (lua40::Protected(L, [L] { lua40::lua_baselibopen(L); })) {
      LogPrintf(log, "-> Binding stuff to VM...");
      if (BindWindowClass(L, host->GetMainWindow())) return L;
    }
    // Reached when the base library or the binding failed, so the caller gets either a fully
    // prepared state or null.
    lua40::lua_close(L);
  }
  // May follow an earlier OK line in the log, when the state opened but a later step failed.
  LogPrintf(log, "-> Open VM : KO");
  return nullptr;
}

// A failed allocation leaves its object null; everything after it skips what is missing.
void BuildScene(Renderer* renderer) {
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
}

}  // namespace

Module::Module() : script(nullptr) {}

Module::~Module() {}

bool Module::Init(Renderer* renderer) {
  if (moduleInitialised) return false;
  // Set before any work and not cleared by Release, so a later Init is refused even after a
  // Release.
  moduleInitialised = true;
  LogPrintf(host->GetLog(), "Initialising Vorrel...");
  script = OpenScripting(host);
  // Must precede BuildScene, so that the heightmap is generated from this run's seed.
  srand(timeGetTime());
  BuildScene(renderer);
  host->AddKeyboardListener(this);
  host->AddMouseListener(this);
  return true;
}

void Module::Update(uint32_t, Renderer* renderer) {
  renderer->SetClearColor(0xBBCCDDEE);
  // An angle in radians: at 0.015 per call the light completes a circle in about 419 calls.
  lightTime = lightTime + 0.015f;
  // Heading 0 points along negative Z: speed 1.5 then lowers cameraZ by 1.5 and leaves cameraX
  // alone.
  cameraX = cameraX + std::sin(cameraHeading) * cameraSpeed;
  cameraZ = cameraZ - std::cos(cameraHeading) * cameraSpeed;
  // Before Init and after Release there is no terrain: the camera then stands on height 0.
  float height = sceneTerrain ? sceneTerrain->HeightAt(-cameraZ, -cameraX) : 0.0f;
  // The height is negated, like the coordinates given to HeightAt, and offset by 8: a height of 20
  // gives -28.
  renderer->SetCamera(cameraX, -height - 8.0f, cameraZ, cameraHeading, 0, 0);
  if (sceneTerrain) {
    // The first and third values circle with radius 45 while the second stays put: lightTime 0
    // gives (0, -15, 45).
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
    // Cleared, like the scene pointers below, so that a repeated Release closes and deletes
    // nothing twice.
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
      // Each key-down, repeats included, adds about 8.6 degrees, so some 42 make a full turn.
      cameraHeading = cameraHeading + 0.15f;
      break;
    case VK_UP:
      // Assigned, not added, so key repeats do not accelerate the camera.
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
  // Either key's release stops the camera, even while the other is held; it moves again at the
  // next key-down.
  if (key == VK_UP || key == VK_DOWN) cameraSpeed = 0.0f;
  return true;
}

bool Module::OnMouseMove(uint32_t, uint32_t) { return true; }
