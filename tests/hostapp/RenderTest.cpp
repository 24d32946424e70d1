// The renderer draws what the module hands it: geometry with known vertices, built through
// the Renderer, VertexBuffer and IndexBuffer as the module builds its own, lands where the
// camera's projection puts it and carries the colours given.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "host/Host.h"
#include "host/IndexBuffer.h"
#include "host/VertexBuffer.h"
#include "hostapp/Camera.h"
#include "hostapp/DeviceRenderer.h"
#include "hostapp/HostApp.h"
#include "hostapp/HostWindow.h"
#include "hostapp/VertexLayout.h"
#include "tests/hostapp/Pictures.h"
#include "tests/support/LoadedModule.h"
#include "tests/support/MemoryRenderer.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr uint32_t kClear = 0xBBCCDDEE;
constexpr int kColourTolerance = 2;

// The module's two records.
struct LitVertex {  // format 0x152
  float x, y, z, nx, ny, nz;
  uint32_t diffuse;
  float u, v;
};
struct PlainVertex {  // format 0x102
  float x, y, z, u, v;
};

struct Vec {
  float x, y, z;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator*(float s, Vec a) { return {s * a.x, s * a.y, s * a.z}; }
float Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The camera as SetCamera receives it, and where it puts things, from its definition: the
// eye at minus the translation, looking along (-sin h, 0, cos h), (cos h, 0, sin h) to its
// right, the lens kFieldOfViewY high.
struct CameraArgs {
  float x, y, z, heading;

  Vec Eye() const { return {-x, -y, -z}; }
  Vec Ahead() const { return {-std::sin(heading), 0, std::cos(heading)}; }
  Vec Right() const { return {std::cos(heading), 0, std::sin(heading)}; }
  Vec Up() const { return {0, 1, 0}; }
  Vec At(float ahead, float right, float up) const {
    return Eye() + ahead * Ahead() + right * Right() + up * Up();
  }
  void Project(Vec p, float* px, float* py) const {
    Vec d = p + (-1.0f) * Eye();
    float focal = (kHeight / 2.0f) / std::tan(kFieldOfViewY / 2);
    *px = kWidth / 2.0f + focal * Dot(d, Right()) / Dot(d, Ahead());
    *py = kHeight / 2.0f - focal * Dot(d, Up()) / Dot(d, Ahead());
  }
};

// A square facing the eye, `half` to each side of its centre: its picture is an upright
// square, whatever the heading.
struct Square {
  float ahead, right, up, half;
  uint32_t diffuse;  // 0: a record without colour (format 0x102)
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;

  std::vector<Vec> Corners(
      const CameraArgs& camera) const {  // top left, top right, bottom left, bottom right
    return {camera.At(ahead, right - half, up + half), camera.At(ahead, right + half, up + half),
            camera.At(ahead, right - half, up - half), camera.At(ahead, right + half, up - half)};
  }
  PixelBox Picture(const CameraArgs& camera) const {
    float left = 1e9f, top = 1e9f, right_ = -1e9f, bottom = -1e9f;
    for (Vec c : Corners(camera)) {
      float px, py;
      camera.Project(c, &px, &py);
      left = std::min(left, px);
      right_ = std::max(right_, px);
      top = std::min(top, py);
      bottom = std::max(bottom, py);
    }
    return PixelBox{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                    static_cast<int>(std::lround(right_)), static_cast<int>(std::lround(bottom))};
  }
};

PixelBox Grown(PixelBox box, int by) {
  return PixelBox{box.left - by, box.top - by, box.right + by, box.bottom + by};
}

class RendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The renderer reads its textures from a folder of its own: the grid and a broken file.
    assets_ = (std::filesystem::temp_directory_path() / "vorrel_hostapp_assets").string();
    std::filesystem::create_directories(assets_);
    std::filesystem::copy_file(ExecutableFolder() + "/assets/grid.bmp", assets_ + "/grid.bmp",
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(assets_ + "/broken.bmp", std::ios::binary) << "BM, but not a picture";
    host_ = new Host;
    std::string error;
    ASSERT_TRUE(CreateHostWindow(host_, kWidth, kHeight, &error)) << error;
    renderer_ =
        CreateDeviceRenderer(host_->window.hwnd, kWidth, kHeight, assets_, &error).release();
    ASSERT_NE(renderer_, nullptr) << error;
  }

  static void TearDownTestSuite() {
    delete renderer_;
    renderer_ = nullptr;
    if (host_) DestroyHostWindow(host_);
    delete host_;
    host_ = nullptr;
  }

  void SetUp() override { ASSERT_NE(renderer_, nullptr); }

  // One frame as the module makes it: clear colour, camera, begin, draws, end; read back.
  template <class Draws>
  Image Frame(const CameraArgs& camera, Draws draws) {
    renderer_->SetClearColor(kClear);
    renderer_->SetCamera(camera.x, camera.y, camera.z, camera.heading, 0, 0);
    renderer_->BeginFrame(1);
    draws();
    renderer_->EndFrame(1);
    Image frame;
    EXPECT_TRUE(renderer_->ReadFrame(&frame));
    renderer_->Present();
    EXPECT_EQ(frame.width, kWidth);
    EXPECT_EQ(frame.height, kHeight);
    return frame;
  }

  // The square through host buffers, as a list of two triangles or a strip of two.
  void DrawSquare(const CameraArgs& camera, const Square& square, int primitiveType) {
    std::vector<Vec> c = square.Corners(camera);
    const float u[4] = {square.u0, square.u1, square.u0, square.u1};
    const float v[4] = {square.v0, square.v0, square.v1, square.v1};
    VertexBuffer* vertices = nullptr;
    IndexBuffer* indices = nullptr;
    ASSERT_TRUE(renderer_->CreateVertexBuffer(&vertices));
    ASSERT_TRUE(renderer_->CreateIndexBuffer(&indices));
    if (square.diffuse) {
      ASSERT_TRUE(vertices->Create(4, sizeof(LitVertex), 0, 0x152));
      for (int i = 0; i < 4; ++i) {
        LitVertex record{c[i].x, c[i].y, c[i].z, 0, 1, 0, square.diffuse, u[i], v[i]};
        ASSERT_TRUE(vertices->Add(&record));
      }
    } else {
      ASSERT_TRUE(vertices->Create(4, sizeof(PlainVertex), 0, 0x102));
      for (int i = 0; i < 4; ++i) {
        PlainVertex record{c[i].x, c[i].y, c[i].z, u[i], v[i]};
        ASSERT_TRUE(vertices->Add(&record));
      }
    }
    const std::vector<uint16_t> list = {0, 1, 2, 2, 1, 3};
    const std::vector<uint16_t> strip = {0, 1, 2, 3};
    const std::vector<uint16_t>& order = primitiveType == kTriangleList ? list : strip;
    ASSERT_TRUE(indices->Create(static_cast<int>(order.size()), 2, 0));
    for (uint16_t index : order) ASSERT_TRUE(indices->Add(&index));
    indices->Select();
    EXPECT_TRUE(vertices->Draw(primitiveType, 4, 2));
    indices->Release();
    delete indices;
    vertices->Release();
    delete vertices;
  }

  static Host* host_;
  static DeviceRenderer* renderer_;
  static std::string assets_;
};

Host* RendererTest::host_ = nullptr;
DeviceRenderer* RendererTest::renderer_ = nullptr;
std::string RendererTest::assets_;

struct SquareCase {
  const char* name;
  CameraArgs camera;
  Square square;
  int primitiveType;
};

const SquareCase kSquares[] = {
    {"straight ahead", {0, -8, 0, 0}, {60, 0, 0, 4, 0xFF808080}, kTriangleList},
    {"right and up", {0, -8, 0, 0}, {60, 20, 10, 3, 0xFFC8C8C8}, kTriangleStrip},
    {"turned, left and down, alpha not opaque",
     {30, -20, -40, 0.6f},
     {80, -25, -8, 5, 0x3C3C3C3C},
     kTriangleList},
    {"turned back, coloured",
     {-100, -50, 200, -2.0f},
     {40, 5, -3, 2.5f, 0xFF204080},
     kTriangleStrip},
    {"a quarter turn", {0, -8, 0, 1.5707964f}, {60, -15, 4, 4, 0xFF606060}, kTriangleStrip},
    {"record without colour", {12, -3, 7, 3.0f}, {50, -10, 6, 3, 0}, kTriangleList},
};

TEST_F(RendererTest, SquaresLandWhereTheProjectionPutsThemInTheirColour) {
  for (const SquareCase& c : kSquares) {
    SCOPED_TRACE(c.name);
    Image frame = Frame(c.camera, [&] { DrawSquare(c.camera, c.square, c.primitiveType); });
    const PixelBox box = c.square.Picture(c.camera);
    const Rgb colour = c.square.diffuse ? FromArgb(c.square.diffuse) : Rgb{255, 255, 255};
    ASSERT_GT(box.right - box.left, 8);
    ASSERT_GT(box.bottom - box.top, 8);
    // Two pixels of slack at the edges: pixel centres and Direct3D's half-pixel offset.
    const PixelBox inside = Grown(box, -2);
    EXPECT_EQ(CountOff(frame, inside, colour, kColourTolerance), 0)
        << "square expected at " << box.left << "," << box.top << " to " << box.right << ","
        << box.bottom;
    const int outside = CountOff(frame, {0, 0, kWidth, kHeight}, FromArgb(kClear), 1) -
                        CountOff(frame, Grown(box, 2), FromArgb(kClear), 1);
    EXPECT_EQ(outside, 0) << "pixels away from the square are not the clear colour";
  }
}

TEST_F(RendererTest, NearerSurfaceHidesFartherOneInEitherDrawingOrder) {
  const CameraArgs camera{5, -8, -5, 0.3f};
  const Square nearSquare{40, 0, 0, 3, 0xFFC8C8C8};
  const Square farSquare{80, 0, 0, 15, 0xFF505050};
  const PixelBox nearBox = Grown(nearSquare.Picture(camera), -2);
  for (bool nearFirst : {true, false}) {
    SCOPED_TRACE(nearFirst ? "near drawn first" : "far drawn first");
    Image frame = Frame(camera, [&] {
      DrawSquare(camera, nearFirst ? nearSquare : farSquare, kTriangleList);
      DrawSquare(camera, nearFirst ? farSquare : nearSquare, kTriangleList);
    });
    EXPECT_EQ(CountOff(frame, nearBox, FromArgb(nearSquare.diffuse), kColourTolerance), 0);
    EXPECT_TRUE(Near(PixelAt(frame, nearBox.left - 6, kHeight / 2), FromArgb(farSquare.diffuse),
                     kColourTolerance));
  }
}

// The texture shows modulated by the records' diffuse colour, or as it is in records
// without colour, in both records' layouts.
TEST_F(RendererTest, TextureIsModulatedByTheDiffuseColour) {
  Image grid;
  std::string error;
  ASSERT_TRUE(ReadImageFile(assets_ + "/grid.bmp", &grid, &error)) << error;
  const Rgb ground = PixelAt(grid, 8, 8);
  const Rgb line = PixelAt(grid, 16, 8);
  ASSERT_FALSE(Near(ground, line, 30)) << "the grid has lines on its ground";
  const int texture = renderer_->LoadTexture("grid.bmp");
  ASSERT_NE(texture, 0);

  struct Case {
    const char* name;
    uint32_t diffuse;
  } cases[] = {{"grey diffuse", 0xFFC8C8C8},
               {"half grey, alpha like the grey", 0x80808080},
               {"no colour", 0}};
  const CameraArgs camera{0, -8, 0, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two cells across, within one row of ground: a line runs down the middle.
    Square square{50, 0, 0, 20, c.diffuse, 4 / 256.0f, 4 / 256.0f, 36 / 256.0f, 12 / 256.0f};
    Image frame = Frame(camera, [&] {
      EXPECT_TRUE(renderer_->SetTexture(texture, 0));
      DrawSquare(camera, square, kTriangleStrip);
      EXPECT_TRUE(renderer_->SetTexture(0, 0));
    });
    const Rgb grey = c.diffuse ? FromArgb(c.diffuse) : Rgb{255, 255, 255};
    auto lit = [&](Rgb t) {
      return Rgb{t.r * grey.r / 255, t.g * grey.g / 255, t.b * grey.b / 255};
    };
    const PixelBox box = square.Picture(camera);
    const int width = box.right - box.left;
    auto at = [&](float fraction) {  // across the square, half way down
      return PixelAt(frame, box.left + static_cast<int>(fraction * width),
                     (box.top + box.bottom) / 2);
    };
    // Texel 16..17 of 4..36 lies at 0.375..0.44 of the way across.
    EXPECT_TRUE(Near(at(0.15f), lit(ground), 4));
    EXPECT_TRUE(Near(at(0.7f), lit(ground), 4));
    EXPECT_TRUE(Near(at(0.41f), lit(line), 12));
  }
}

TEST_F(RendererTest, LoadTextureGivesAHandleOnlyForAReadablePicture) {
  struct Case {
    const char* file;
    bool loads;
  } cases[] = {{"grid.bmp", true}, {"missing.bmp", false}, {"broken.bmp", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const int texture = renderer_->LoadTexture(c.file);
    EXPECT_EQ(texture != 0, c.loads);
    if (c.loads) {
      EXPECT_TRUE(renderer_->SetTexture(texture, 0));
    }
  }
  EXPECT_FALSE(renderer_->SetTexture(9999, 0)) << "a handle never given";
  EXPECT_TRUE(renderer_->SetTexture(0, 0)) << "0: no texture";
}

// The camera that the module sets after these keys and frames. Without Init it has no terrain,
// so the eye stays at one height.
CameraArgs SteeredCamera(const std::vector<int>& keys, int frames = 1) {
  struct CameraKeeper : support::MemoryRenderer {
    bool SetCamera(float x, float y, float z, float heading, uint32_t, uint32_t) override {
      camera = {x, y, z, heading};
      return true;
    }
    CameraArgs camera{};
  } keeper;
  LoadedModule loaded;
  for (int key : keys) loaded.module.OnKeyDown(key);
  for (int frame = 0; frame < frames; ++frame) loaded.module.Update(0, &keeper);
  return keeper.camera;
}

// The module's steering moves the picture the way its keys say.
TEST_F(RendererTest, ModuleSteeringTurnsAndMovesTheView) {
  const Square square{60, 0, 0, 4, 0xFF808080};
  struct Look {
    float centreX;
    int area;
  };
  using Keys = std::vector<int>;
  for (const Keys& turns : {Keys(), Keys(4, VK_LEFT), Keys(15, VK_RIGHT)}) {
    SCOPED_TRACE(turns.size());
    const CameraArgs start = SteeredCamera(turns);
    auto after = [&](int key, int frames) {
      Keys keys = turns;
      keys.push_back(key);
      return SteeredCamera(keys, frames);
    };
    auto look = [&](const CameraArgs& camera) {
      Image frame = Frame(camera, [&] { DrawSquare(start, square, kTriangleList); });
      long sum = 0;
      Look seen{-1, 0};
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
          if (Near(PixelAt(frame, x, y), FromArgb(square.diffuse), kColourTolerance)) {
            sum += x;
            ++seen.area;
          }
      if (seen.area) seen.centreX = static_cast<float>(sum) / seen.area;
      return seen;
    };
    const Look before = look(start);
    ASSERT_GT(before.area, 0);

    EXPECT_GT(look(after(VK_LEFT, 1)).centreX, before.centreX + 20)
        << "a left turn moves what lay ahead to the right";

    const Look nearer = look(after(VK_UP, 20));  // 30 of the 60 units
    EXPECT_GT(nearer.area, before.area * 3) << "half the distance, twice the size";
    EXPECT_LT(nearer.area, before.area * 5);
    EXPECT_NEAR(nearer.centreX, before.centreX, 2);
  }
}

}  // namespace
