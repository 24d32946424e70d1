// The native build's device: OpenGL 1.x fixed function, rendering off screen through OSMesa.
#include <GL/osmesa.h>

#include <cstring>

#include "hostapp/DeviceRenderer.h"

namespace {

// Direct3D's colours are ARGB words; OpenGL takes bytes in the order r, g, b, a.
void ArgbToRgba(uint32_t argb, uint8_t* rgba) {
  // 0xFF804020 becomes the bytes 80 40 20 FF; each cast keeps the low eight bits of the shifted
  // word.
  rgba[0] = static_cast<uint8_t>(argb >> 16);
  rgba[1] = static_cast<uint8_t>(argb >> 8);
  rgba[2] = static_cast<uint8_t>(argb);
  rgba[3] = static_cast<uint8_t>(argb >> 24);
}

// OSMesa draws straight into framebuffer_, so that vector must keep its size and place while the
// context lives. Open must succeed before any GL call is made through the other methods.
class GLRenderer : public DeviceRenderer {
 public:
  GLRenderer(int width, int height, const std::string& assetsFolder)
      : DeviceRenderer(width, height, assetsFolder),
        framebuffer_(static_cast<size_t>(width) * height * 4) {}

  ~GLRenderer() override {
    // Runs before the members are destroyed, so the context goes while the memory it draws into
    // still exists.
    if (context_) OSMesaDestroyContext(context_);
  }

  bool Open(std::string* error) {
    // Asks for 24 bits of depth and no stencil or accumulation buffer.
    context_ = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
    if (!context_) {
      *error = "OSMesa gave no context";
      return false;
    }
    if (!OSMesaMakeCurrent(context_, framebuffer_.data(), GL_UNSIGNED_BYTE, width(), height())) {
      *error = "OSMesa could not bind the frame buffer";
      return false;
    }
    glViewport(0, 0, width(), height());
    glMatrixMode(GL_PROJECTION);
    // The lens is set once, as the size is fixed. The matrix mode is switched to the model view
    // afterwards so that later loads do not overwrite it.
    glLoadMatrixf(
        ProjectionMatrix(static_cast<float>(width()) / height(), ClipDepth::MinusOneToOne).m);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Direct3D's defaults, which the module's pictures are made for.
    glEnable(GL_DEPTH_TEST);
    // OpenGL's own default is GL_LESS, which would reject a fragment at exactly the depth already
    // drawn.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // With the default alignment of 4, glReadPixels would pad rows: at a width of 5, a row of 15
    // bytes would take 16, and the row arithmetic in ReadFrame would be off.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    return true;
  }

  bool BeginFrame(uint32_t) override {
    uint8_t c[4];
    ArgbToRgba(clearColor, c);
    // glClearColor takes fractions, so a byte of 128 becomes about 0.502.
    glClearColor(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return true;
  }

  bool EndFrame(uint32_t) override {
    glFlush();
    return true;
  }

  bool SetTexture(int texture, uint32_t stage) override {
    if (stage != 0) return false;
    // Without a texture the unit is switched off, so the vertex colour shows unmodulated.
    if (texture == 0) {
      glDisable(GL_TEXTURE_2D);
      return true;
    }
    // glIsTexture knows a name only once it has been bound, which CreateTexture does. An unknown
    // handle leaves the previous texture state in place.
    if (!glIsTexture(static_cast<GLuint>(texture))) return false;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    glEnable(GL_TEXTURE_2D);
    return true;
  }

  bool ReadFrame(Image* frame) override {
    glFinish();
    frame->width = width();
    frame->height = height();
    frame->channels = 3;
    frame->pixels.resize(static_cast<size_t>(width()) * height() * 3);
    const size_t row = static_cast<size_t>(width()) * 3;
    std::vector<uint8_t> bottomUp(frame->pixels.size());
    glReadPixels(0, 0, width(), height(), GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    // OpenGL's first row is the bottom one, while Image is filled top row first, as in the
    // Direct3D renderer. At a height of 600, row 0 is copied from row 599.
    for (int y = 0; y < height(); ++y)
      std::memcpy(&frame->pixels[y * row], &bottomUp[(height() - 1 - y) * row], row);
    return glGetError() == GL_NO_ERROR;
  }

  bool Present() override {
    glFinish();  // off screen: the frame is done once it is in the buffer
    return true;
  }

 protected:
  // Returns OpenGL's own texture name as the handle; glGenTextures never gives 0, so 0 is free to
  // mean refusal. The new texture stays bound, but texturing is enabled only by SetTexture.
  int CreateTexture(const std::vector<Image>& levels) override {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    for (size_t level = 0; level < levels.size(); ++level) {
      const Image& image = levels[level];
      glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA, image.width, image.height, 0,
                   GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Texture coordinates beyond 0 to 1 repeat the image, which is also Direct3D's default
    // addressing.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    if (glGetError() != GL_NO_ERROR) {
      glDeleteTextures(1, &texture);
      return 0;
    }
    return static_cast<int>(texture);
  }

  void SetView(const Matrix4& view) override {
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(view.m);
  }

  // The gl...Pointer calls only record addresses; glDrawElements reads the data, so the vertices
  // and colours_ must stay put until it returns. Enabled arrays carry over to the next draw, which
  // is why each optional one is explicitly disabled when the layout lacks it.
  bool DrawPrimitives(const DrawCall& call) override {
    const VertexLayout& layout = call.layout;
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, call.stride, call.vertices);
    if (layout.diffuseOffset >= 0) {
      colours_.resize(static_cast<size_t>(call.vertexCount) * 4);
      for (int i = 0; i < call.vertexCount; ++i) {
        uint32_t argb;
        // memcpy reads the word without requiring the record to be aligned for it. A separate
        // colour array is needed because the bytes in the record are not in r, g, b, a order.
        std::memcpy(&argb, call.vertices + i * call.stride + layout.diffuseOffset, 4);
        ArgbToRgba(argb, &colours_[static_cast<size_t>(i) * 4]);
      }
      glEnableClientState(GL_COLOR_ARRAY);
      glColorPointer(4, GL_UNSIGNED_BYTE, 0, colours_.data());
    } else {
      glDisableClientState(GL_COLOR_ARRAY);
      glColor4ub(255, 255, 255, 255);  // Direct3D's diffuse when the record has none
    }
    if (layout.texCoordOffset >= 0) {
      glEnableClientState(GL_TEXTURE_COORD_ARRAY);
      glTexCoordPointer(2, GL_FLOAT, call.stride, call.vertices + layout.texCoordOffset);
    } else {
      glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    const GLenum mode = call.primitiveType == kTriangleList ? GL_TRIANGLES : GL_TRIANGLE_STRIP;
    glDrawElements(mode, call.indexCount, GL_UNSIGNED_SHORT, call.indices);
    return glGetError() == GL_NO_ERROR;
  }

 private:
  std::vector<uint8_t> framebuffer_;
  // Scratch space for DrawPrimitives, kept as a member so that its memory is reused from draw to
  // draw.
  std::vector<uint8_t> colours_;
  OSMesaContext context_ = nullptr;
};

}  // namespace

// The window is not used: frames stay in memory, and ReadFrame is the way to get them out.
std::unique_ptr<DeviceRenderer> CreateDeviceRenderer(HWND, int width, int height,
                                                     const std::string& assetsFolder,
                                                     std::string* error) {
  auto renderer = std::make_unique<GLRenderer>(width, height, assetsFolder);
  if (!renderer->Open(error)) return nullptr;
  return renderer;
}
