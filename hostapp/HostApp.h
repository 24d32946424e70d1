// One run of the host: load the module, drive its lifecycle frame by frame, unload it.
#pragma once

#include "hostapp/Options.h"

// False when anything failed; standard error then says what.
bool RunHost(const Options& options);

// The folder of the running executable, without a trailing separator.
std::string ExecutableFolder();
