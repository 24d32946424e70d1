// The two drawable meshes: the box's triangle list and the terrain's triangle strip.
#pragma once

#include "scene/VertexStores.h"
#include "scene/Vertices.h"

class ListMesh : public Mesh<BoxVertex> {
 public:
  static constexpr int kPrimitiveType = 4;  // D3DPT_TRIANGLELIST

  bool Draw() override {
    if (!Mesh::Draw()) return false;
    indexBuffer->Select();
    const int indexCount = indexBuffer->GetCount();
    vertexBuffer->Draw(kPrimitiveType, vertexBuffer->GetCount(), indexCount / 3);
    return true;
  }
};

// Final, so that the lighting's four reads a sample cost the host's virtual call and no other.
class StripMesh final : public Mesh<TerrainVertex> {
 public:
  static constexpr int kPrimitiveType = 5;  // D3DPT_TRIANGLESTRIP

  bool Draw() override {
    if (!Mesh::Draw()) return false;
    indexBuffer->Select();
    const int indexCount = indexBuffer->GetCount();
    vertexBuffer->Draw(kPrimitiveType, vertexBuffer->GetCount(), indexCount - 2);
    return true;
  }
};
