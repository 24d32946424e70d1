#include "hostapp/HostApp.h"

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/Host.h"
#include "hostapp/DeviceRenderer.h"
#include "hostapp/HostWindow.h"
#include "hostapp/ModuleLibrary.h"
#include "module/ModuleInterface.h"

namespace {

#ifdef _WIN32
const char kModuleFile[] = "vorrel.dll";
#else
const char kModuleFile[] = "vorrel.so";
#endif

// One "hostapp: " line for each line of the message.
int Fail(const std::string& message) {
  size_t start = 0;
  for (size_t end; (end = message.find('\n', start)) != std::string::npos; start = end + 1)
    std::fprintf(stderr, "hostapp: %s\n", message.substr(start, end - start).c_str());
  std::fprintf(stderr, "hostapp: %s\n", message.substr(start).c_str());
  return 1;
}

void PostKeys(const Options& options, int frame, HWND hwnd) {
  for (const KeyEvent& event : options.keys) {
    if (event.frame != frame) continue;
    // lParam: repeat count 1; a release also carries the previous-state and transition bits
    const LPARAM bits = event.down ? 1 : static_cast<LPARAM>(0xC0000001u);
    PostMessageA(hwnd, event.down ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(event.key), bits);
  }
}

std::string PictureName(const std::string& folder, int frame) {
  char name[32];
  std::snprintf(name, sizeof name, "/frame-%04d.png", frame);
  return folder + name;
}

// Frames, from the first Update to the last Present; false when a picture could not be
// saved. The run ends early when the window is closed.
bool RunFrames(const Options& options, Host* host, DeviceRenderer* renderer,
               ModuleInterface* module, std::vector<std::string>* saved) {
  bool ok = true;
  const int last = options.frames;
  for (int frame = 1; frame <= last; ++frame) {
    PostKeys(options, frame, host->window.hwnd);
    if (!PumpAllMessages(&host->window)) {
      std::printf("\nhostapp: the window was closed at frame %d\n", frame);
      break;
    }
    module->Update(static_cast<uint32_t>(frame), renderer);
    const bool save =
        options.saveFrames.empty() ? frame == last : options.saveFrames.count(frame) > 0;
    if (save) {
      Image picture;
      const std::string path = PictureName(options.outFolder, frame);
      if (renderer->ReadFrame(&picture) && WritePng(path, picture)) {
        saved->push_back(path);
      } else {
        std::fprintf(stderr, "\nhostapp: cannot save frame %d as %s\n", frame, path.c_str());
        ok = false;
      }
    }
    renderer->Present();
    std::printf("\rframe %d/%d, %d saved", frame, last, static_cast<int>(saved->size()));
    std::fflush(stdout);
  }
  std::printf("\n");
  return ok;
}

}  // namespace

std::string ExecutableFolder() {
  char path[1024];
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder(path, length < sizeof path ? length : 0);
  size_t separator = folder.find_last_of("/\\");
  return separator == std::string::npos ? std::string(".") : folder.substr(0, separator);
}

int RunHost(const Options& options) {
  const std::string modulePath =
      options.modulePath.empty() ? ExecutableFolder() + "/" + kModuleFile : options.modulePath;
  const std::string assetsFolder =
      options.assetsFolder.empty() ? ExecutableFolder() + "/assets" : options.assetsFolder;
  const std::string logPath = options.outFolder + "/vorrel.log";

  std::error_code made;
  std::filesystem::create_directories(options.outFolder, made);
  if (made)
    return Fail("cannot make the output folder '" + options.outFolder + "': " + made.message());

  // Declared in the order of making, so that leaving early takes them apart in reverse:
  // the Host (and its log) last.
  Host host;
  host.log.Open(logPath.c_str(), false, 0);
  std::string error;
  std::unique_ptr<ModuleLibrary> library = ModuleLibrary::Open(modulePath, &error);
  if (!library) return Fail(error);
  if (!CreateHostWindow(&host, options.width, options.height, &error)) return Fail(error);
  std::unique_ptr<DeviceRenderer> renderer =
      CreateDeviceRenderer(host.window.hwnd, options.width, options.height, assetsFolder, &error);
  if (!renderer) {
    DestroyHostWindow(&host);
    return Fail("no render device: " + error);
  }

  ModuleInterface* module = nullptr;
  bool ok = library->create()(&module) && module;
  std::vector<std::string> saved;
  if (!ok) {
    Fail("CreateDllInterface gave no module");
  } else {
    module->host = &host;
    if (module->Init(renderer.get())) {
      ok = RunFrames(options, &host, renderer.get(), module, &saved);
      module->Release();
    } else {
      Fail("the module's Init failed");
      ok = false;
    }
  }
  // The dispatchers have no removal: empty them before the listeners go.
  host.keyboard.listeners.clear();
  host.mouse.listeners.clear();
  library->destroy()(&module);
  library.reset();
  renderer.reset();
  DestroyHostWindow(&host);

  std::printf("log: %s\n", logPath.c_str());
  for (const std::string& path : saved) std::printf("picture: %s\n", path.c_str());
  return ok ? 0 : 1;
}
