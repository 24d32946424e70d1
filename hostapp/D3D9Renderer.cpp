// The Windows build's device: Direct3D 9 on the host's window. The module's records go to
// the device as they are, with their own vertex-format flags.
#include <d3d9.h>

#include <cstdio>
#include <cstring>

#include "hostapp/DeviceRenderer.h"

namespace {

// For E_OUTOFMEMORY from CreateDevice this gives "IDirect3D9::CreateDevice failed (0x8007000e)";
// snprintf cuts a longer text at 95 characters.
std::string Failure(const char* what, HRESULT result) {
  char text[96];
  std::snprintf(text, sizeof text, "%s failed (0x%08lx)", what, static_cast<unsigned long>(result));
  return text;
}

// Takes the pointer by reference and leaves it null, so a second call does nothing. Accepting null
// lets callers clean up after a sequence that stopped halfway.
template <class T>
void ReleaseCom(T*& object) {
  if (object) object->Release();
  object = nullptr;
}

// Open must succeed before the frame, texture, view and draw operations run, since they all go
// through device_.
class D3D9Renderer : public DeviceRenderer {
 public:
  D3D9Renderer(int width, int height, const std::string& assetsFolder)
      : DeviceRenderer(width, height, assetsFolder) {}

  ~D3D9Renderer() override {
    // The textures go before the device that made them, and the device before the Direct3D object.
    // After a failed Open the pointers that were never filled are null, and ReleaseCom skips them.
    for (IDirect3DTexture9*& texture : textures_) ReleaseCom(texture);
    ReleaseCom(device_);
    ReleaseCom(d3d_);
  }

  bool Open(HWND window, std::string* error) {
    d3d_ = Direct3DCreate9(D3D_SDK_VERSION);
    if (!d3d_) {
      *error = "Direct3DCreate9 gave no Direct3D 9";
      return false;
    }
    // The braces zero every field not set below. That leaves multisampling off, which
    // GetRenderTargetData in ReadFrame depends on.
    D3DPRESENT_PARAMETERS params{};
    params.BackBufferWidth = static_cast<UINT>(width());
    params.BackBufferHeight = static_cast<UINT>(height());
    params.BackBufferFormat = D3DFMT_X8R8G8B8;
    params.BackBufferCount = 1;
    // With DISCARD the back buffer's contents are undefined after Present, so a frame has to be
    // read before it is shown.
    params.SwapEffect = D3DSWAPEFFECT_DISCARD;
    params.hDeviceWindow = window;
    params.Windowed = TRUE;
    params.EnableAutoDepthStencil = TRUE;
    params.AutoDepthStencilFormat = D3DFMT_D24S8;
    // Present does not wait for the display's vertical retrace, so the caller sets the frame rate.
    params.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
    HRESULT result = d3d_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window,
                                        D3DCREATE_SOFTWARE_VERTEXPROCESSING, &params, &device_);
    if (FAILED(result)) {
      *error = Failure("IDirect3D9::CreateDevice", result);
      return false;
    }
    // The module's colours show as they are: no lighting, the texture modulated by them.
    device_->SetRenderState(D3DRS_LIGHTING, FALSE);
    // Direct3D culls counterclockwise triangles by default; with culling off, the winding of the
    // module's triangles does not matter.
    device_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    device_->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
    // Modulating multiplies the two colours channel by channel: a texel of 200 under a diffuse of
    // 128 shows as about 100.
    device_->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    device_->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    device_->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    device_->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    device_->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
    // The default mip filter is none, which would sample level 0 alone and ignore the smaller
    // levels that LoadTexture prepares.
    device_->SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_LINEAR);
    D3DMATRIX projection;
    // Both types are sixteen floats, rows first, so the bytes copy straight over. The cast comes
    // before the division because 800 / 600 in integers would give an aspect of 1.
    std::memcpy(&projection,
                ProjectionMatrix(static_cast<float>(width()) / height(), ClipDepth::ZeroToOne).m,
                sizeof projection);
    device_->SetTransform(D3DTS_PROJECTION, &projection);
    return true;
  }

  bool BeginFrame(uint32_t) override {
    // A depth of 1.0 is the far plane in the zero-to-one range chosen in Open, so whatever is
    // drawn first passes the depth test.
    device_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, clearColor, 1.0f, 0);
    return SUCCEEDED(device_->BeginScene());
  }

  bool EndFrame(uint32_t) override { return SUCCEEDED(device_->EndScene()); }

  bool SetTexture(int texture, uint32_t stage) override {
    // Handles run from 1 to textures_.size(), one above the position in the vector: handle 1 is
    // textures_[0], and 0 unbinds the texture.
    if (stage != 0 || texture < 0 || texture > static_cast<int>(textures_.size())) return false;
    return SUCCEEDED(device_->SetTexture(0, texture == 0 ? nullptr : textures_[texture - 1]));
  }

  // Copies the back buffer to a surface in system memory, locks that and repacks it as three bytes
  // a pixel, top row first. The frame is written only once the lock has succeeded; on false it is
  // as the caller left it.
  bool ReadFrame(Image* frame) override {
    IDirect3DSurface9* backBuffer = nullptr;
    IDirect3DSurface9* copy = nullptr;
    bool done = false;
    D3DSURFACE_DESC desc;
    // The chain stops at the first failure. GetRenderTargetData needs a system-memory surface of
    // the same size and format, hence the values from desc; the format check guarantees the
    // four-byte pixels that the loop below assumes.
    if (SUCCEEDED(device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer)) &&
        SUCCEEDED(backBuffer->GetDesc(&desc)) &&
        (desc.Format == D3DFMT_X8R8G8B8 || desc.Format == D3DFMT_A8R8G8B8) &&
        SUCCEEDED(device_->CreateOffscreenPlainSurface(desc.Width, desc.Height, desc.Format,
                                                       D3DPOOL_SYSTEMMEM, &copy, nullptr)) &&
        SUCCEEDED(device_->GetRenderTargetData(backBuffer, copy))) {
      D3DLOCKED_RECT locked;
      if (SUCCEEDED(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY))) {
        frame->width = static_cast<int>(desc.Width);
        frame->height = static_cast<int>(desc.Height);
        frame->channels = 3;
        frame->pixels.resize(static_cast<size_t>(desc.Width) * desc.Height * 3);
        for (UINT y = 0; y < desc.Height; ++y) {
          // Pitch is the distance between rows in bytes and may exceed Width * 4, so each row's
          // start is worked out from it.
          const uint8_t* row = static_cast<const uint8_t*>(locked.pBits) + y * locked.Pitch;
          uint8_t* out = &frame->pixels[static_cast<size_t>(y) * desc.Width * 3];
          for (UINT x = 0; x < desc.Width; ++x) {  // bytes b, g, r, x
            // The pixel 0x00112233 lies in memory as 33 22 11 00 and comes out as 11 22 33.
            out[x * 3 + 0] = row[x * 4 + 2];
            out[x * 3 + 1] = row[x * 4 + 1];
            out[x * 3 + 2] = row[x * 4 + 0];
          }
        }
        copy->UnlockRect();
        done = true;
      }
    }
    // Reached on success and failure alike; a surface that was never made is still null.
    ReleaseCom(copy);
    ReleaseCom(backBuffer);
    return done;
  }

  bool Present() override {
    return SUCCEEDED(device_->Present(nullptr, nullptr, nullptr, nullptr));
  }

 protected:
  // Expects at least one level, with four bytes r, g, b, a to the pixel.
  int CreateTexture(const std::vector<Image>& levels) override {
    IDirect3DTexture9* texture = nullptr;
    // A managed texture can be locked and filled directly, and Direct3D restores it by itself
    // after a device reset.
    if (FAILED(device_->CreateTexture(static_cast<UINT>(levels[0].width),
                                      static_cast<UINT>(levels[0].height),
                                      static_cast<UINT>(levels.size()), 0, D3DFMT_A8R8G8B8,
                                      D3DPOOL_MANAGED, &texture, nullptr)))
      return 0;
    for (size_t level = 0; level < levels.size(); ++level) {
      const Image& image = levels[level];
      D3DLOCKED_RECT locked;
      if (FAILED(texture->LockRect(static_cast<UINT>(level), &locked, nullptr, 0))) {
        // A texture with only some of its levels filled is dropped whole; it has not entered
        // textures_, so no handle refers to it.
        ReleaseCom(texture);
        return 0;
      }
      for (int y = 0; y < image.height; ++y) {
        uint8_t* row = static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch;
        const uint8_t* in = &image.pixels[static_cast<size_t>(y) * image.width * 4];
        for (int x = 0; x < image.width; ++x) {  // bytes b, g, r, a
          row[x * 4 + 0] = in[x * 4 + 2];
          row[x * 4 + 1] = in[x * 4 + 1];
          row[x * 4 + 2] = in[x * 4 + 0];
          row[x * 4 + 3] = in[x * 4 + 3];
        }
      }
      texture->UnlockRect(static_cast<UINT>(level));
    }
    textures_.push_back(texture);
    // The size after the push is the new texture's position plus one, so a valid handle is never
    // 0.
    return static_cast<int>(textures_.size());
  }

  void SetView(const Matrix4& view) override {
    D3DMATRIX matrix;
    std::memcpy(&matrix, view.m, sizeof matrix);
    device_->SetTransform(D3DTS_VIEW, &matrix);
  }

  bool DrawPrimitives(const DrawCall& call) override {
    if (FAILED(device_->SetFVF(call.formatFlags))) return false;
    // The UP call reads vertices and indices from the caller's memory during the call, so the
    // buffers may change right afterwards. The primitive type needs only a cast, as the module's 4
    // and 5 are Direct3D's own values.
    return SUCCEEDED(device_->DrawIndexedPrimitiveUP(
        static_cast<D3DPRIMITIVETYPE>(call.primitiveType), 0, static_cast<UINT>(call.vertexCount),
        static_cast<UINT>(call.primitiveCount), call.indices, D3DFMT_INDEX16, call.vertices,
        static_cast<UINT>(call.stride)));
  }

 private:
  IDirect3D9* d3d_ = nullptr;
  IDirect3DDevice9* device_ = nullptr;
  // Owned here until the destructor. Entries are never removed or reordered, because handles are
  // positions in it.
  std::vector<IDirect3DTexture9*> textures_;
};

}  // namespace

std::unique_ptr<DeviceRenderer> CreateDeviceRenderer(HWND window, int width, int height,
                                                     const std::string& assetsFolder,
                                                     std::string* error) {
  auto renderer = std::make_unique<D3D9Renderer>(width, height, assetsFolder);
  // On failure the unique_ptr destroys the half-opened renderer, and error already holds the
  // reason.
  if (!renderer->Open(window, error)) return nullptr;
  return renderer;
}
