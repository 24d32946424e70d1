// The host application's command line.
#pragma once

#include <set>
#include <string>
#include <vector>

struct KeyEvent {
  int frame;  // posted before this frame's messages are pumped
  int key;    // virtual-key code
  bool down;
};

struct Options {
  int frames = 300;
  std::string outFolder = "out";
  std::set<int> saveFrames;    // empty: the last frame
  std::vector<KeyEvent> keys;  // in the order given
  std::string modulePath;      // empty: the module library next to the executable
  std::string assetsFolder;    // empty: the assets folder next to the executable
  int width = 640;
  int height = 480;
  bool play = false;  // paced frames until the window is closed, none saved
  bool help = false;
};

// False on a bad command line; error then says what is wrong.
bool ParseOptions(int argc, const char* const* argv, Options* options, std::string* error);

std::string UsageText(const std::string& program);
