// A library that is not a module: built once without the two exports, once with
// CreateDllInterface alone, for the host's error on a wrong library.
class ModuleInterface;

extern "C" int VorrelStubMarker() { return 1; }

#ifdef STUB_WITH_CREATE
extern "C" bool CreateDllInterface(ModuleInterface** module) {
  *module = nullptr;
  return false;
}
#endif
