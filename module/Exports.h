// The two functions the host takes from the library by their plain names (cdecl).
#pragma once

class ModuleInterface;

// Once per library load. Stores a new module, which the host owns until it hands it back to
// DestroyDllInterface; without memory it stores null and gives false.
extern "C" bool CreateDllInterface(ModuleInterface** module);

// Deletes the module, if any, and clears the pointer. It does not call Release: do that first,
// and stop dispatching to the module's listeners. Then the library may be unloaded.
extern "C" void DestroyDllInterface(ModuleInterface** module);

// Their types, for GetProcAddress.
typedef bool (*CreateDllInterfaceFn)(ModuleInterface** module);
typedef void (*DestroyDllInterfaceFn)(ModuleInterface** module);
