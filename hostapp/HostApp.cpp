#include "hostapp/HostApp.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/Host.h"
#include "hostapp/DeviceRenderer.h"
#include "hostapp/HostWindow.h"
#include "hostapp/ModuleLibrary.h"
#include "module/ModuleInterface.h"

namespace {

#ifdef _WIN32
const char kModuleFile[] = "vorrel.dll";
constexpr bool kWindowShows = true;
#else
const char kModuleFile[] = "vorrel.so";
constexpr bool kWindowShows = false;
#endif

// One "hostapp: " line for each line of the message.
bool Fail(const std::string& message) {
  size_t start = 0;
  for (size_t end; (end = message.find('\n', start)) != std::string::npos; start = end + 1)
    std::fprintf(stderr, "hostapp: %s\n", message.substr(start, end - start).c_str());
  std::fprintf(stderr, "hostapp: %s\n", message.substr(start).c_str());
  return false;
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

// The unattended flight; false when a picture could not be saved. It ends early when the
// window is closed.
bool Fly(const Options& options, Host* host, DeviceRenderer* renderer, ModuleInterface* module,
         std::vector<std::string>* saved) {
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
      std::string error = "the device gave no frame";
      if (renderer->ReadFrame(&picture) && WritePng(path, picture, &error)) {
        saved->push_back(path);
      } else {
        std::fputc('\n', stderr);  // off the progress line
        ok = Fail("cannot save the picture '" + path + "': " + error);
      }
    }
    renderer->Present();
    std::printf("\rframe %d/%d, %d saved", frame, last, static_cast<int>(saved->size()));
    std::fflush(stdout);
  }
  std::printf("\n");
  return ok;
}

// Frames until the window is closed. The module moves its camera and its light per frame,
// so the frame rate is the scene's speed.
void Play(Host* host, DeviceRenderer* renderer, ModuleInterface* module) {
  using Clock = std::chrono::steady_clock;
  constexpr std::chrono::microseconds kFrameTime(16667);
  std::printf("The arrow keys steer; close the window to end.\n");
  std::fflush(stdout);
  Clock::time_point due = Clock::now();
  for (uint32_t frame = 1; PumpAllMessages(&host->window); ++frame) {
    module->Update(frame, renderer);
    renderer->Present();
    due = std::max(due + kFrameTime, Clock::now());  // a late frame is not made up for
    std::this_thread::sleep_until(due);
  }
}

// Create, Init, the frames, Release, destroy.
bool DriveModule(const Options& options, const ModuleLibrary& library, Host* host,
                 DeviceRenderer* renderer, std::vector<std::string>* saved) {
  ModuleInterface* module = nullptr;
  if (!library.create()(&module) || !module) return Fail("CreateDllInterface gave no module");
  module->host = host;
  bool ok = module->Init(renderer) || Fail("the module's Init failed");
  if (ok) {
    if (options.play) {
      Play(host, renderer, module);
    } else {
      ok = Fly(options, host, renderer, module, saved);
    }
    module->Release();
  }
  // The dispatchers have no removal: empty them before the listeners go.
  host->keyboard.listeners.clear();
  host->mouse.listeners.clear();
  library.destroy()(&module);
  return ok;
}

// Makes what the module needs (library, window, device), runs it and takes them apart.
bool RunModule(const Options& options, Host* host, std::vector<std::string>* saved) {
  const std::string modulePath =
      options.modulePath.empty() ? ExecutableFolder() + "/" + kModuleFile : options.modulePath;
  const std::string assetsFolder =
      options.assetsFolder.empty() ? ExecutableFolder() + "/assets" : options.assetsFolder;
  std::string error;
  std::unique_ptr<ModuleLibrary> library = ModuleLibrary::Open(modulePath, &error);
  if (!library) return Fail(error);
  if (!CreateHostWindow(host, options.width, options.height, &error)) return Fail(error);
  std::unique_ptr<DeviceRenderer> renderer =
      CreateDeviceRenderer(host->window.hwnd, options.width, options.height, assetsFolder, &error);
  const bool ok = renderer ? DriveModule(options, *library, host, renderer.get(), saved)
                           : Fail("no render device: " + error);
  library.reset();
  renderer.reset();
  DestroyHostWindow(host);
  return ok;
}

// 0 for a file that cannot be written to.
std::uintmax_t WritableSize(const std::string& path) {
  std::error_code failed;
  const std::uintmax_t size = std::filesystem::file_size(path, failed);
  return !failed && std::ofstream(path, std::ios::app).is_open() ? size : 0;
}

// Log drops what it cannot write without a word, so the host sees for itself that the file
// takes the first lines and the last.
bool RunWithLog(const Options& options) {
  const std::string logPath = options.outFolder + "/vorrel.log";
  const std::string logFailure = "cannot write the log '" + logPath + "'";
  auto host = std::make_unique<Host>();
  host->log.Open(logPath.c_str(), false, 0);
  if (WritableSize(logPath) == 0) return Fail(logFailure);

  std::vector<std::string> saved;
  bool ok = RunModule(options, host.get(), &saved);

  const std::uintmax_t beforeEndBanner = WritableSize(logPath);
  host.reset();
  if (WritableSize(logPath) > beforeEndBanner) {
    std::printf("log: %s\n", logPath.c_str());
  } else {
    ok = Fail(logFailure);
  }
  for (const std::string& path : saved) std::printf("picture: %s\n", path.c_str());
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

bool RunHost(const Options& options) {
  if (options.play && !kWindowShows) return Fail("--play needs the Windows build's window");
  std::error_code made;
  std::filesystem::create_directories(options.outFolder, made);
  if (made)
    return Fail("cannot make the output folder '" + options.outFolder + "': " + made.message());
  return RunWithLog(options);
}
