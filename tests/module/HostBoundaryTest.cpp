// A host is compiled apart and knows the boundary by slot numbers and byte offsets alone. Every
// other test shares the headers with the module and would follow a change of order, so the
// orders are written out again here.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "host/Host.h"
#include "host/IndexBuffer.h"
#include "host/Renderer.h"
#include "host/VertexBuffer.h"
#include "module/Module.h"

namespace {

// In GCC's ABI on both builds, a pointer to a virtual member starts with 1 + its byte offset
// in the virtual table.
template <class Member>
size_t SlotOf(Member member) {
  size_t word;
  std::memcpy(&word, &member, sizeof word);
  return (word - 1) / sizeof(void*);
}

// The destructor takes slots 0 and 1; these follow it without a gap.
template <class... Members>
void ExpectSlots(const char* name, Members... members) {
  size_t expected = 2;
  for (size_t slot : {SlotOf(members)...}) EXPECT_EQ(slot, expected++) << name;
}

TEST(HostBoundary, VirtualTablesKeepTheirOrder) {
  ExpectSlots("ModuleInterface", &ModuleInterface::Init, &ModuleInterface::Release,
              &ModuleInterface::Update);
  ExpectSlots("KeyboardListener", &KeyboardListener::OnKeyUp, &KeyboardListener::OnKeyDown);
  ExpectSlots("MouseListener", &MouseListener::OnMouseMove, &MouseListener::OnMouseEventA,
              &MouseListener::OnMouseEventB);
  ExpectSlots("Window", &Window::WndProc, &Window::PumpMessage);
  ExpectSlots("Renderer", &Renderer::BeginFrame, &Renderer::EndFrame, &Renderer::LoadTexture,
              &Renderer::SetTexture, &Renderer::CreateVertexBuffer, &Renderer::CreateIndexBuffer,
              &Renderer::SetCamera);
  ExpectSlots("VertexBuffer", &VertexBuffer::Create, &VertexBuffer::Release, &VertexBuffer::Add,
              &VertexBuffer::Set, &VertexBuffer::Draw, &VertexBuffer::Get);
  ExpectSlots("IndexBuffer", &IndexBuffer::Create, &IndexBuffer::Release, &IndexBuffer::Add,
              &IndexBuffer::Get, &IndexBuffer::Select);
}

// GCC gives offsets in classes with a virtual table too.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

TEST(HostBoundary, FieldsKeepTheirPlaces) {
  constexpr size_t P = sizeof(void*);
  constexpr size_t kWindow = 4 * P + 24 + P;  // `visible` is padded to a pointer
  constexpr size_t kDispatcher = P + sizeof(std::vector<void*>);
  constexpr size_t kString = sizeof(std::string);
#define EXPECT_AT(Class, field, offset) EXPECT_EQ(offsetof(Class, field), size_t{offset})
  EXPECT_AT(ModuleBase, host, P);
  EXPECT_AT(ModuleBase, reserved, 2 * P);
  EXPECT_AT(Host, window, 0);
  EXPECT_AT(Host, keyboard, kWindow);
  EXPECT_AT(Host, mouse, kWindow + kDispatcher);
  EXPECT_AT(Host, log, kWindow + 2 * kDispatcher);
  EXPECT_AT(Window, hwnd, P);
  EXPECT_AT(Window, x, 2 * P + 8);
  EXPECT_AT(Window, y, 2 * P + 12);
  EXPECT_AT(Window, width, 2 * P + 16);
  EXPECT_AT(Window, height, 2 * P + 20);
  EXPECT_AT(Window, visible, 2 * P + 24);
  EXPECT_AT(Window, keyboard, 3 * P + 24);
  EXPECT_AT(Window, mouse, 4 * P + 24);
  EXPECT_AT(KeyboardDispatcher, listeners, P);
  EXPECT_AT(MouseDispatcher, listeners, P);
  EXPECT_AT(Log, fileName, 0);
  EXPECT_AT(Log, modulePath, kString);
  EXPECT_AT(Log, append, 2 * kString);
  EXPECT_AT(Log, extra, 2 * kString + 4);
  EXPECT_AT(Renderer, clearColor, P);
  EXPECT_AT(VertexBuffer, count, P);
  EXPECT_AT(IndexBuffer, count, P);
  EXPECT_AT(IndexBuffer, addedCount, P + 4);

  Module module;
  const char* start = reinterpret_cast<char*>(&module);
  EXPECT_EQ(static_cast<const void*>(start), static_cast<ModuleInterface*>(&module));
  EXPECT_EQ(static_cast<const void*>(start + 3 * P), static_cast<KeyboardListener*>(&module));
  EXPECT_EQ(static_cast<const void*>(start + 4 * P), static_cast<MouseListener*>(&module));
}

}  // namespace
