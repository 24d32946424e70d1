/*
 * Sets a material's texture and draws the owned mesh, which starts null until a subclass such as
 * Box supplies one.
 */
#include "scene/Model.h"

#include "host/Renderer.h"

Model::Model(Renderer* renderer) : mesh(nullptr), renderer(renderer) {}

Model::~Model() {
  if (mesh) delete mesh;
}

Material* Model::GetMaterial() { return &material; }

const Material* Model::GetMaterial() const { return &material; }

bool Model::Render() {
  if (!mesh) return false;
  // Handle 0 is passed on too, unlike in Terrain::Render.
  if (renderer) renderer->SetTexture(material.texture, 0);
  mesh->Draw();
  return true;
}

Primitive::Primitive(Renderer* renderer) : Model(renderer) {}

Primitive::~Primitive() {}
