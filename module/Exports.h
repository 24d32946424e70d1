// The two functions the host takes from the library by name.
#pragma once

class ModuleInterface;

extern "C" bool CreateDllInterface(ModuleInterface** module);
extern "C" void DestroyDllInterface(ModuleInterface** module);

typedef bool (*CreateDllInterfaceFn)(ModuleInterface** module);
typedef void (*DestroyDllInterfaceFn)(ModuleInterface** module);
