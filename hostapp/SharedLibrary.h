// The system's run-time loader, one small file per platform.
#pragma once

#include <string>

// Null when the library cannot be loaded; error then says why.
void* OpenSharedLibrary(const std::string& path, std::string* error);
void* FindSharedLibrarySymbol(void* library, const char* name);
void CloseSharedLibrary(void* library);
