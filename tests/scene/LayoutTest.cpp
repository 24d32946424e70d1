// Virtual-table order and field layout, seen as a party compiled apart sees them: through
// mirror classes that declare the same slots in the interface's order and nothing else.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "scene/Box.h"
#include "scene/HeightmapGenerator.h"
#include "scene/Meshes.h"
#include "scene/Terrain.h"
#include "tests/support/RecordingRenderer.h"

using support::RecordingRenderer;
using Calls = std::vector<std::string>;

namespace {

// Through a volatile pointer, so that the compiler sees only an object of unknown type.
void* volatile opaque = nullptr;

// Views an object through a mirror class, so that a call picks its function by slot position and
// not by name. The address is taken exactly as passed: a caller that wants the table of a base
// must convert to that base first. Writing to the volatile pointer and reading it back hides the
// real type, which would otherwise let the compiler bind the call itself.
template <class Mirror, class T>
Mirror* AsMirror(T* object) {
  opaque = object;
  return reinterpret_cast<Mirror*>(opaque);
}

// Subtracts addresses within a live object, because offsetof is only conditionally supported for
// classes with virtual functions.
template <class T, class F>
ptrdiff_t OffsetOf(const T& object, const F& field) {
  return reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&object);
}

}  // namespace

// Outside the anonymous namespace: the compiler must not conclude from a closed hierarchy that
// a mirror's slots can only be its own pure ones.
namespace layout_mirrors {

// There is no virtual destructor here, so Create takes the very first slot; adding one would shift
// the four others. The names carry the argument count, as only position and signature matter.
struct GeneratorSlots {
  virtual Heightmap* Create() = 0;
  virtual Heightmap* Generate5(int, int, int, float, float) = 0;
  virtual Heightmap* Generate2(int, int) = 0;
  virtual Heightmap* Generate0() = 0;
};

template <class Vertex>
struct StoreSlots {
  // Declared as a virtual destructor and not as an ordinary slot, since the number of table
  // entries it takes depends on the ABI: two under Itanium, one under MSVC.
  virtual ~StoreSlots() = default;
  virtual bool CreateVertexBuffer(Renderer*, int) = 0;
  virtual void ReleaseBuffer() = 0;
  virtual bool Draw() = 0;
  virtual bool AddVertex(const Vertex*) = 0;
  virtual bool GetVertex(int, Vertex*) = 0;
  virtual bool SetVertex(int, const Vertex*) = 0;
  virtual bool Create(Renderer*, int, int) = 0;
  virtual bool AddIndex(uint16_t) = 0;
};

struct ModelSlots {
  virtual ~ModelSlots() = default;
  virtual Material* GetMaterial() = 0;
  // The const belongs to the signature but not to the position: this is the slot after
  // GetMaterial, and both must give the same address.
  virtual const Material* GetMaterialReadOnly() const = 0;
  virtual bool Render() = 0;
};

struct TerrainSlots {
  virtual ~TerrainSlots() = default;
  virtual void Render(Renderer*) = 0;
};

}  // namespace layout_mirrors

using namespace layout_mirrors;

TEST(Layout, GeneratorSlotsAreCreateThenTheThreeGenerates) {
  GeneratorSlots* slots = AsMirror<GeneratorSlots>(&heightmapGenerator);
  // Each overload is recognised by the size it returns: 3 by 7, 4 by 5, or the default 50 by 50.
  // The raw pointers are owned here and deleted below.
  Heightmap* a = slots->Generate5(3, 7, 0, 1.0f, 1.0f);
  Heightmap* b = slots->Generate2(4, 5);
  Heightmap* c = slots->Generate0();
  Heightmap* d = slots->Create();
  EXPECT_EQ(3, a->width);
  EXPECT_EQ(7, a->height);
  EXPECT_EQ(4, b->width);
  EXPECT_EQ(5, b->height);
  EXPECT_EQ(50, c->width);
  EXPECT_EQ(50, d->height);
  delete a;
  delete b;
  delete c;
  delete d;
}

TEST(Layout, StoreSlotsInInterfaceOrder) {
  RecordingRenderer renderer;
  ListMesh mesh;
  StoreSlots<BoxVertex>* slots = AsMirror<StoreSlots<BoxVertex>>(&mesh);
  // An indexed store refuses this call, and the empty log shows that the refusal comes before any
  // call to the renderer.
  EXPECT_FALSE(slots->CreateVertexBuffer(&renderer, 8));
  EXPECT_EQ(Calls{}, renderer.Calls());
  EXPECT_TRUE(slots->Create(&renderer, 8, 36));
  const BoxVertex v(1, 2, 3, 4, 5);
  EXPECT_TRUE(slots->AddVertex(&v));
  EXPECT_TRUE(slots->SetVertex(0, &v));
  BoxVertex out(0, 0, 0, 0, 0);
  EXPECT_TRUE(slots->GetVertex(0, &out));
  EXPECT_EQ(3.0f, out.z);
  EXPECT_TRUE(slots->AddIndex(7));
  EXPECT_TRUE(slots->Draw());
  // This releases the index buffer alone. The vertex buffer goes with the mesh at the end of the
  // test, after the log has been compared, so its release is not in the list. The 12 in Draw is 36
  // / 3, from the size given to Create, though just one index was added.
  slots->ReleaseBuffer();
  EXPECT_EQ(
      (Calls{"Renderer::CreateVertexBuffer -> VertexBuffer#1",
             "VertexBuffer#1::Create(8, 20, 0, 0x102)",
             "Renderer::CreateIndexBuffer -> IndexBuffer#2", "IndexBuffer#2::Create(36, 2, 0)",
             "VertexBuffer#1::Add(0)", "VertexBuffer#1::Set(0)", "VertexBuffer#1::Get(0)",
             "IndexBuffer#2::Add(7)", "IndexBuffer#2::Select()", "VertexBuffer#1::Draw(4, 8, 12)",
             "IndexBuffer#2::Release()", "IndexBuffer#2::~IndexBuffer()"}),
      renderer.Calls());
}

TEST(Layout, StripMeshSlotsAndFields) {
  RecordingRenderer renderer;
  StripMesh* mesh = new StripMesh;
  StoreSlots<TerrainVertex>* slots = AsMirror<StoreSlots<TerrainVertex>>(mesh);
  EXPECT_TRUE(slots->Create(&renderer, 4, 4));
  // With 8-byte pointers the table pointer fills bytes 0 to 7, vertexBuffer starts at 8 and
  // indexBuffer at 16, making 24 bytes in all. The size check rules out any further field.
  EXPECT_EQ(static_cast<ptrdiff_t>(sizeof(void*)), OffsetOf(*mesh, mesh->vertexBuffer));
  EXPECT_EQ(static_cast<ptrdiff_t>(2 * sizeof(void*)), OffsetOf(*mesh, mesh->indexBuffer));
  EXPECT_EQ(3 * sizeof(void*), sizeof(StripMesh));
  renderer.Log().Clear();
  delete slots;  // the destructor's slot is first
  EXPECT_EQ((Calls{"IndexBuffer#2::Release()", "IndexBuffer#2::~IndexBuffer()",
                   "VertexBuffer#1::Release()", "VertexBuffer#1::~VertexBuffer()"}),
            renderer.Calls());
}

TEST(Layout, ModelSlotsAndFields) {
  RecordingRenderer renderer;
  Box* box = new Box(&renderer, 1, 2, 3, 4);
  // The cast to Model comes first so that the address handed over is that of the Model part, whose
  // table the mirror describes.
  ModelSlots* slots = AsMirror<ModelSlots>(static_cast<Model*>(box));
  EXPECT_EQ(&box->material, slots->GetMaterial());
  EXPECT_EQ(&box->material, slots->GetMaterialReadOnly());
  renderer.Log().Clear();
  EXPECT_TRUE(slots->Render());
  EXPECT_EQ("Renderer::SetTexture(0, 0)", renderer.Calls().front());
  const ptrdiff_t p = sizeof(void*);
  EXPECT_EQ(p, OffsetOf(*box, box->material));
  EXPECT_EQ(0, OffsetOf(box->material, box->material.texture));
  EXPECT_EQ(4, OffsetOf(box->material, box->material.param1));
  EXPECT_EQ(16, OffsetOf(box->material, box->material.flag));
  EXPECT_EQ(20, OffsetOf(box->material, box->material.param4));
  // The middle fields are checked for order alone, which leaves room for padding between them; the
  // four-byte steps among the params are exact.
  EXPECT_LT(OffsetOf(*box, box->material), OffsetOf(*box, box->mesh));
  EXPECT_LT(OffsetOf(*box, box->mesh), OffsetOf(*box, box->renderer));
  EXPECT_LT(OffsetOf(*box, box->renderer), OffsetOf(*box, box->param1));
  EXPECT_EQ(4, OffsetOf(*box, box->param2) - OffsetOf(*box, box->param1));
  EXPECT_EQ(12, OffsetOf(*box, box->param4) - OffsetOf(*box, box->param1));
  // Deleting through the mirror must run the real Box destructor: the mirror's own would leave the
  // buffers alive and the count below above 0.
  delete slots;
  EXPECT_EQ("", renderer.BufferProblems());
  EXPECT_EQ(0, renderer.LiveBuffers());
}

TEST(Layout, TerrainSlotsAndFields) {
  RecordingRenderer renderer;
  Terrain* terrain = new Terrain;
  // Texture() returns a reference to the field. The terrain has not been built, so Render sets
  // this texture and makes no draw call, which keeps the log to one entry.
  terrain->Texture() = 6;
  TerrainSlots* slots = AsMirror<TerrainSlots>(terrain);
  slots->Render(&renderer);
  EXPECT_EQ(Calls{"Renderer::SetTexture(6, 0)"}, renderer.Calls());
  const ptrdiff_t p = sizeof(void*);
  // With 8-byte pointers: mesh at 8, texture at 16, gridWidth at 20, gridHeight at 24, sizeX at 28
  // and sizeZ at 32.
  EXPECT_EQ(p, OffsetOf(*terrain, terrain->mesh));
  EXPECT_EQ(2 * p, OffsetOf(*terrain, terrain->texture));
  EXPECT_EQ(2 * p + 4, OffsetOf(*terrain, terrain->gridWidth));
  EXPECT_EQ(2 * p + 8, OffsetOf(*terrain, terrain->gridHeight));
  EXPECT_EQ(2 * p + 12, OffsetOf(*terrain, terrain->sizeX));
  EXPECT_EQ(2 * p + 16, OffsetOf(*terrain, terrain->sizeZ));
  delete slots;
}

TEST(Layout, HeightmapFields) {
  Heightmap map(3, 2);
  const ptrdiff_t p = sizeof(void*);
  // With 8-byte pointers: cells at 8 after the table pointer, width at 16, height at 20.
  EXPECT_EQ(p, OffsetOf(map, map.cells));
  EXPECT_EQ(2 * p, OffsetOf(map, map.width));
  EXPECT_EQ(2 * p + 4, OffsetOf(map, map.height));
}
