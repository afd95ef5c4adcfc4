/*
 * Makes a Direct3D 11 device and a two-buffer swap chain for one window, scales each frame on the
 * CPU and copies the result into the back buffer. A non-null SwapChain is what counts as open, and
 * PresentWithFlip refits the buffers to the client area before it draws. Once device creation has
 * been tried, a failure in opening, resizing or presenting ends in CloseFlipPresenter, which copes
 * with a half-made state and leaves the presenter ready to be opened again.
 */
#include "platform/win32/flip_presenter.h"

#include <algorithm>
#include <vector>

#include <d3d11.h>
#include <dxgi1_2.h>

namespace platform::win32 {
namespace {

// Nulls the pointer as well, so releasing one that was never set, or twice, does nothing; the
// teardown depends on that.
template <typename T>
void Release(T*& p) {
  if (p) p->Release();
  p = nullptr;
}

using CreateDeviceFn = decltype(&D3D11CreateDevice);

// Loaded at run time and kept through CloseFlipPresenter, so opening again reuses it.
HMODULE Library = nullptr;
HWND Window = nullptr;
ID3D11Device* Device = nullptr;
ID3D11DeviceContext* Context = nullptr;
IDXGISwapChain1* SwapChain = nullptr;
ID3D11Texture2D* BackBuffer = nullptr;
ID3D11RenderTargetView* Target = nullptr;
int BufferWidth = 0, BufferHeight = 0;
std::vector<std::uint32_t> Scaled;  // the frame at its factor, rows of width * factor

void ReleaseTarget() {
  Release(Target);
  Release(BackBuffer);
}

bool MakeTarget() {
  // In Direct3D 11 buffer 0 stays the one to draw into after each Present, so one texture and view
  // serve until the next resize.
  if (FAILED(SwapChain->GetBuffer(0, __uuidof(ID3D11Texture2D), reinterpret_cast<void**>(&BackBuffer)))) return false;
  return SUCCEEDED(Device->CreateRenderTargetView(BackBuffer, nullptr, &Target));
}

// The buffers follow the client area (a window the player resizes, a
// monitor of another resolution).
bool FitBuffers(int width, int height) {
  if (width == BufferWidth && height == BufferHeight && Target) return true;
  // ResizeBuffers fails while a reference to a back buffer is held, so the view and texture must
  // go first.
  ReleaseTarget();
  // The 0 and DXGI_FORMAT_UNKNOWN keep the buffer count and format as they are.
  if (FAILED(SwapChain->ResizeBuffers(0, static_cast<UINT>(width), static_cast<UINT>(height), DXGI_FORMAT_UNKNOWN, 0)))
    return false;
  BufferWidth = width;
  BufferHeight = height;
  return MakeTarget();
}

// Walks from device to adapter to factory, because the swap chain must come from the factory the
// device was made with. Null when a step fails; otherwise the caller releases the result.
IDXGIFactory2* FactoryOf(ID3D11Device* device) {
  IDXGIDevice* dxgiDevice = nullptr;
  IDXGIAdapter* adapter = nullptr;
  IDXGIFactory2* factory = nullptr;
  if (SUCCEEDED(device->QueryInterface(__uuidof(IDXGIDevice), reinterpret_cast<void**>(&dxgiDevice))) &&
      SUCCEEDED(dxgiDevice->GetAdapter(&adapter)))
    adapter->GetParent(__uuidof(IDXGIFactory2), reinterpret_cast<void**>(&factory));
  Release(adapter);
  Release(dxgiDevice);
  return factory;
}

}  // namespace

FramePlace PlaceFrame(int width, int height, int clientWidth, int clientHeight) {
  // A 320 x 240 frame in 1920 x 1080 gets min(6, 4) = 4, so 1280 x 960 at left 320, top 60. In a
  // smaller client area the factor stays 1 and the offsets go negative. Width and height must not
  // be 0.
  const int factor = std::max(1, std::min(clientWidth / width, clientHeight / height));
  return {factor, (clientWidth - width * factor) / 2, (clientHeight - height * factor) / 2};
}

bool OpenFlipPresenter(HWND hwnd) {
  if (SwapChain) return true;
  if (!Library) Library = LoadLibraryW(L"d3d11.dll");
  auto create = Library ? reinterpret_cast<CreateDeviceFn>(
                              reinterpret_cast<void*>(GetProcAddress(Library, "D3D11CreateDevice")))
                        : nullptr;
  if (!create) return false;
  if (FAILED(create(nullptr, D3D_DRIVER_TYPE_HARDWARE, nullptr, D3D11_CREATE_DEVICE_BGRA_SUPPORT, nullptr, 0,
                    D3D11_SDK_VERSION, &Device, nullptr, &Context))) {
    CloseFlipPresenter();
    return false;
  }
  IDXGIFactory2* factory = FactoryOf(Device);
  if (!factory) {
    CloseFlipPresenter();
    return false;
  }
  // Width and Height stay 0, which makes DXGI take the window's client size; GetDesc1 below reads
  // back what it chose.
  DXGI_SWAP_CHAIN_DESC1 desc{};
  desc.Format = DXGI_FORMAT_B8G8R8A8_UNORM;
  // Flip-model chains allow no multisampling and need at least two buffers.
  desc.SampleDesc.Count = 1;
  desc.BufferUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT;
  desc.BufferCount = 2;
  desc.Scaling = DXGI_SCALING_NONE;  // the buffers always have the client's size
  desc.AlphaMode = DXGI_ALPHA_MODE_IGNORE;
  // Flip-discard from Windows 10 on, flip-sequential on Windows 8.
  for (DXGI_SWAP_EFFECT effect : {DXGI_SWAP_EFFECT_FLIP_DISCARD, DXGI_SWAP_EFFECT_FLIP_SEQUENTIAL}) {
    desc.SwapEffect = effect;
    if (SUCCEEDED(factory->CreateSwapChainForHwnd(Device, hwnd, &desc, nullptr, nullptr, &SwapChain))) break;
    SwapChain = nullptr;
  }
  // Alt+Enter is the game's own (a window and back), never DXGI's exclusive
  // full screen.
  if (SwapChain) factory->MakeWindowAssociation(hwnd, DXGI_MWA_NO_ALT_ENTER | DXGI_MWA_NO_WINDOW_CHANGES);
  Release(factory);
  if (!SwapChain) {
    CloseFlipPresenter();
    return false;
  }
  // One frame queued at most: a frame shows at the refresh after it is made.
  IDXGIDevice1* dxgiDevice = nullptr;
  if (SUCCEEDED(Device->QueryInterface(__uuidof(IDXGIDevice1), reinterpret_cast<void**>(&dxgiDevice)))) {
    dxgiDevice->SetMaximumFrameLatency(1);
    dxgiDevice->Release();
  }
  DXGI_SWAP_CHAIN_DESC1 made{};
  SwapChain->GetDesc1(&made);
  BufferWidth = static_cast<int>(made.Width);
  BufferHeight = static_cast<int>(made.Height);
  if (!MakeTarget()) {
    CloseFlipPresenter();
    return false;
  }
  Window = hwnd;
  return true;
}

void CloseFlipPresenter() {
  ReleaseTarget();
  Release(SwapChain);
  if (Context) Context->ClearState();
  Release(Context);
  Release(Device);
  Window = nullptr;
  BufferWidth = BufferHeight = 0;
  Scaled.clear();
  Scaled.shrink_to_fit();
}

bool FlipPresenterOpen() { return SwapChain != nullptr; }

// A true result also covers a client area too small for the frame, where nothing is drawn, so the
// caller does not turn to GDI for it.
bool PresentWithFlip(const std::uint32_t* pixels, int width, int height) {
  if (!SwapChain || !Window) return false;
  RECT client{};
  GetClientRect(Window, &client);
  const int clientWidth = client.right - client.left, clientHeight = client.bottom - client.top;
  // Minimised, or smaller than one picture: nothing to show.
  if (clientWidth < width || clientHeight < height) return true;
  if (!FitBuffers(clientWidth, clientHeight)) {
    CloseFlipPresenter();
    return false;
  }
  const FramePlace place = PlaceFrame(width, height, clientWidth, clientHeight);
  const int f = place.factor, outWidth = width * f, outHeight = height * f;
  // Each pixel f times across, each row f times down.
  Scaled.resize(std::size_t(outWidth) * outHeight);
  for (int y = 0; y < height; ++y) {
    // At factor 4 a 320-pixel row is 1280 wide, so source row 2 starts at 2 * 4 * 1280 = 10240.
    std::uint32_t* out = Scaled.data() + std::size_t(y) * f * outWidth;
    const std::uint32_t* in = pixels + std::size_t(y) * width;
    for (int x = 0; x < width; ++x) std::fill_n(out + std::size_t(x) * f, f, in[x] | 0xFF000000u);
    // The first output row is complete by now; the other f - 1 are copies of it.
    for (int copy = 1; copy < f; ++copy) std::copy_n(out, outWidth, out + std::size_t(copy) * outWidth);
  }
  const float black[4] = {0, 0, 0, 1};
  // Cleared for every frame, as flip-discard does not keep a buffer's old contents and the picture
  // covers only its own box.
  Context->ClearRenderTargetView(Target, black);
  // The size check above keeps left and top from being negative, which the casts to UINT rely on.
  const D3D11_BOX box{static_cast<UINT>(place.left), static_cast<UINT>(place.top), 0,
                      static_cast<UINT>(place.left + outWidth), static_cast<UINT>(place.top + outHeight), 1};
  Context->UpdateSubresource(BackBuffer, 0, &box, Scaled.data(), static_cast<UINT>(outWidth) * 4, 0);
  // Success codes such as DXGI_STATUS_OCCLUDED count as shown; only failures close the presenter.
  const HRESULT shown = SwapChain->Present(1, 0);
  if (shown == DXGI_ERROR_DEVICE_REMOVED || shown == DXGI_ERROR_DEVICE_RESET || FAILED(shown)) {
    CloseFlipPresenter();
    return false;
  }
  return true;
}

}  // namespace platform::win32
