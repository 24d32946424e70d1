#include "tests/support/LoadedModule.h"

#include "module/SceneState.h"
#include "script/ScriptClass.h"

namespace {

// Gives the memory back too, so that the next Init allocates as the first one does.
template <class List>
void Empty(List& list) {
  List().swap(list);
}

void ResetLibrary() {
  moduleInitialised = false;
  gridTexture = 0;
  cameraX = cameraZ = cameraHeading = cameraSpeed = lightTime = 0.0f;
  ScriptClass<Window>::tag = 0;
  Empty(ScriptClass<Window>::className);
  Empty(ScriptClass<Window>::methods);
  Empty(MethodBinder<Window, bool(int32_t, int32_t)>::Members());
  Empty(MethodBinder<Window, bool(bool)>::Members());
  Empty(MethodBinder<Window, bool()>::Members());
}

}  // namespace

LoadedModule::LoadedModule() {
  ResetLibrary();
  module.host = &host;
}

LoadedModule::~LoadedModule() {
  host.log.fileName.clear();  // the test may have removed the file
  module.Release();
  ResetLibrary();
}
