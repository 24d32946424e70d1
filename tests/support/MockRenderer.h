/*
 * Lets a test script the renderer through gMock: without an action set, these calls return false
 * or 0 and leave the output buffer pointers as they were.
 */
#pragma once

#include <gmock/gmock.h>

#include "host/Renderer.h"

class MockRenderer : public Renderer {
 public:
  MOCK_METHOD(bool, BeginFrame, (uint32_t), (override));
  MOCK_METHOD(bool, EndFrame, (uint32_t), (override));
  MOCK_METHOD(int, LoadTexture, (const char*), (override));
  MOCK_METHOD(bool, SetTexture, (int, uint32_t), (override));
  MOCK_METHOD(bool, CreateVertexBuffer, (VertexBuffer**), (override));
  MOCK_METHOD(bool, CreateIndexBuffer, (IndexBuffer**), (override));
  MOCK_METHOD(bool, SetCamera, (float, float, float, float, uint32_t, uint32_t), (override));
};
