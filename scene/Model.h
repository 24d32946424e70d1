// Renderable models: Model holds a material, an owned mesh of BoxVertex and its renderer.
#pragma once

#include <cstdint>

#include "scene/VertexStores.h"
#include "scene/Vertices.h"

class Renderer;

struct Material {
  Material() : texture(0), param1(1.0f), param2(1.0f), param3(1.0f), flag(false), param4(1.0f) {}

  int32_t texture;  // host texture handle, 0 = none; belongs to the device
  float param1;
  float param2;
  float param3;
  bool flag;
  float param4;
};

class Model {
 public:
  explicit Model(Renderer* renderer);
  // Deletes the mesh, which releases its host buffers.
  virtual ~Model();
  virtual Material* GetMaterial();
  virtual const Material* GetMaterial() const;
  // Draws the mesh with the material's texture; false when there is no mesh.
  virtual bool Render();

  Material material;
  VertexStore<BoxVertex>* mesh;
  Renderer* renderer;  // not owned

 private:
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;
};

class Primitive : public Model {
 public:
  explicit Primitive(Renderer* renderer);
  ~Primitive() override;
};
