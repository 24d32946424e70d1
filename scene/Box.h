// The box: eight vertices and twelve triangles in a ListMesh.
#pragma once

#include "scene/Model.h"

class Box : public Primitive {
 public:
  // The four floats are kept and never read.
  Box(Renderer* renderer, float param1, float param2, float param3, float param4);
  ~Box() override;

  float param1;
  float param2;
  float param3;
  float param4;
};
