// One run of the host: load the module, drive its lifecycle frame by frame, unload it.
#pragma once

#include "hostapp/Options.h"

// The process's exit status: 0 when the run went through.
int RunHost(const Options& options);

// The folder of the running executable, without a trailing separator.
std::string ExecutableFolder();
