#include "scene/Box.h"

#include <new>

#include "scene/Meshes.h"

Box::Box(Renderer* renderer, float param1, float param2, float param3, float param4)
    : Primitive(renderer), param1(param1), param2(param2), param3(param3), param4(param4) {
  ListMesh* list = new (std::nothrow) ListMesh;
  if (!list) return;  // a box without a mesh: Render draws nothing
  list->Create(renderer, 8, 36);
  // Top (y = 1) then bottom (y = -1), corner for corner.
  const BoxVertex vertices[8] = {
      BoxVertex(0.0f, 1.0f, 0.0f, 0.0f, 0.0f),  BoxVertex(1.0f, 1.0f, 0.0f, 0.0f, 1.0f),
      BoxVertex(1.0f, 1.0f, 1.0f, 1.0f, 0.0f),  BoxVertex(0.0f, 1.0f, 1.0f, 1.0f, 1.0f),
      BoxVertex(0.0f, -1.0f, 0.0f, 0.0f, 0.0f), BoxVertex(1.0f, -1.0f, 0.0f, 0.0f, 1.0f),
      BoxVertex(1.0f, -1.0f, 1.0f, 1.0f, 0.0f), BoxVertex(0.0f, -1.0f, 1.0f, 1.0f, 1.0f),
  };
  for (const BoxVertex& vertex : vertices) list->AddVertex(&vertex);
  static const uint16_t indices[36] = {
      0, 1, 2, 0, 2, 3,  // top
      0, 1, 5, 0, 5, 4,  // side z = 0
      1, 2, 6, 1, 6, 5,  // side x = 1
      4, 5, 6, 4, 6, 7,  // bottom
      2, 6, 7, 2, 7, 3,  // side z = 1
      3, 7, 4, 3, 4, 0,  // side x = 0
  };
  for (uint16_t index : indices) list->AddIndex(index);
  mesh = list;
}

Box::~Box() {}
