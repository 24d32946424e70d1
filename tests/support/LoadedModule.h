// A module as in a freshly loaded library, with a host of its own. A load serves one Init, so
// making one of these, and ending it, puts the library's variables back to their state at load.
// One at a time.
#pragma once

#include "host/Host.h"
#include "module/Module.h"

struct LoadedModule {
  LoadedModule();
  ~LoadedModule();  // releases the module

  Host host;  // its log has no file until a test opens one
  Module module;
};
