/*
 * Reads textures, creates the module's buffers and checks draws before a device sees them.
 * LoadTexture, SetCamera and DrawIndexed do the common part and end in the virtual CreateTexture,
 * SetView and DrawPrimitives, which each device supplies. The state they share is the selected
 * index buffer: Select has to come before DrawIndexed, and Forget clears it.
 */
#include "hostapp/DeviceRenderer.h"

#include <cstdio>
#include <new>
#include <utility>

#include "hostapp/MemoryBuffers.h"

DeviceRenderer::DeviceRenderer(int width, int height, std::string assetsFolder)
    : width_(width), height_(height), assetsFolder_(std::move(assetsFolder)) {}

int DeviceRenderer::LoadTexture(const char* fileName) try {
  const std::string path = assetsFolder_ + "/" + (fileName ? fileName : "");
  std::vector<Image> levels(1);
  std::string error;
  if (!ReadImageFile(path, &levels[0], &error)) {
    std::fprintf(stderr, "hostapp: no texture from '%s': %s\n", path.c_str(), error.c_str());
    return 0;
  }
  // Goes on until both sides are 1, so an oblong image keeps getting levels after its shorter side
  // has reached 1. Mipmapped sampling in OpenGL needs the complete chain.
  while (levels.back().width > 1 || levels.back().height > 1)
    levels.push_back(HalfSize(levels.back()));
  int texture = CreateTexture(levels);
  if (texture == 0)
    std::fprintf(stderr, "hostapp: the device refused the texture '%s'\n", path.c_str());
  return texture;
} catch (const std::bad_alloc&) {  // no exception may reach the module
  std::fprintf(stderr, "hostapp: no texture from '%s': out of memory\n", fileName ? fileName : "");
  return 0;
}

bool DeviceRenderer::CreateVertexBuffer(VertexBuffer** buffer) {
  *buffer = new (std::nothrow) MemoryVertexBuffer(*this);
  return *buffer != nullptr;
}

bool DeviceRenderer::CreateIndexBuffer(IndexBuffer** buffer) {
  *buffer = new (std::nothrow) MemoryIndexBuffer(*this);
  return *buffer != nullptr;
}

bool DeviceRenderer::SetCamera(float x, float y, float z, float heading, uint32_t, uint32_t) {
  SetView(ViewMatrix(x, y, z, heading));
  return true;
}

// Keeps selected_ from pointing at a buffer that is gone; forgetting a buffer that is not the
// selected one changes nothing.
void DeviceRenderer::Forget(MemoryIndexBuffer* buffer) {
  if (selected_ == buffer) selected_ = nullptr;
}

// The device reads every vertex an index names: refuse a draw that would read past what the
// buffers hold.
bool DeviceRenderer::DrawIndexed(const MemoryVertexBuffer& vertices, int primitiveType,
                                 int vertexCount, int primitiveCount) {
  const int indexCount = IndexCountFor(primitiveType, primitiveCount);
  if (!selected_ || indexCount == 0 || vertexCount < 1 || vertexCount > vertices.held())
    return false;
  const std::vector<uint16_t>& indices = selected_->indices();
  if (indexCount > static_cast<int>(indices.size())) return false;
  // Indices count from 0, so with a vertexCount of 4 the highest one allowed is 3. One bad index
  // refuses the whole draw.
  for (int i = 0; i < indexCount; ++i)
    if (indices[static_cast<size_t>(i)] >= vertexCount) return false;
  DrawCall call{primitiveType,     primitiveCount,         vertices.data(),
                vertices.stride(), vertices.formatFlags(), vertices.layout(),
                vertexCount,       indices.data(),         indexCount};
  try {
    return DrawPrimitives(call);
  } catch (const std::bad_alloc&) {
    return false;
  }
}
