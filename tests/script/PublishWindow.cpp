#include "PublishWindow.h"

#include "script/ScriptClass.h"

void PublishWindowClass(lua_State* L, Window* host) {
  ScriptClass<Window>::SetName("Window");
  ScriptClass<Window>::Register(L);
  ScriptClass<Window>::RegisterMethod(&Window::MoveWindow, SignatureTag<bool(int32_t, int32_t)>(),
                                      "MoveWindow");
  ScriptClass<Window>::RegisterMethod(&Window::PlaceWindow, SignatureTag<bool(int32_t, int32_t)>(),
                                      "PlaceWindow");
  ScriptClass<Window>::RegisterMethod(&Window::ResizeWindow, SignatureTag<bool(int32_t, int32_t)>(),
                                      "ResizeWindow");
  ScriptClass<Window>::RegisterMethod(&Window::ShowWindow, SignatureTag<bool(bool)>(),
                                      "ShowWindow");
  ScriptClass<Window>::RegisterMethod(&Window::HideWindow, SignatureTag<bool()>(), "HideWindow");
  ScriptClass<Window>::ExposeObject(L, host, "window");
}
