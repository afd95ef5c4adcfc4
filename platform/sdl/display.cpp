// The display on SDL: the game's 320 x 240 frame goes into a streaming
// texture (5-6-5, or the software renderer's own format) once per pass and
// is drawn scaled by the largest whole factor that fits the window (the
// whole monitor when full screen), centred on black, at the display's
// vertical blank.
// A frame that is the same as the one on the screen is not presented again
// (the title and the gallery's waits change a few times a second): the
// pass then sleeps to the next blank instead of waiting in the present.
#include "platform/display.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_mode.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
int frameWidth = 0;
int frameHeight = 0;
bool madeFullScreen = false;  // the window was windowed until the display took it
bool rebuildNeeded = false;
bool hooksInstalled = false;

// Pacing. With vsync the present itself waits for the blank; without it (a
// virtual X server, some drivers) the wait sleeps to the next refresh
// interval of the display's rate, so the loop never spins.
bool softwarePacing = false;
Clock::duration refreshPeriod = std::chrono::microseconds(16667);
Clock::time_point paceOrigin;
Clock::time_point lastPresent;
int quickPresents = 0;
constexpr int kQuickPresentsBeforePacing = 10;
// Waking this long before a blank leaves the pass time to present its frame
// at that blank when the picture has changed.
constexpr Clock::duration kWakeBeforeBlank = std::chrono::milliseconds(2);

// The frame on the screen, row after row, when it is known to be there.
std::vector<std::uint16_t> shownFrame;
bool shownValid = false;
bool lastFrameSkipped = false;

Clock::duration RefreshPeriodOf(SDL_Window* window) {
  SDL_DisplayMode mode;
  const int index = SDL_GetWindowDisplayIndex(window);
  int rate = 60;
  if (index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0) rate = mode.refresh_rate;
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

void DestroyRenderer() {
  if (texture) SDL_DestroyTexture(texture);
  if (renderer) SDL_DestroyRenderer(renderer);
  texture = nullptr;
  renderer = nullptr;
}

bool CreateRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return false;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_PRESENTVSYNC)) softwarePacing = true;
  return true;
}

// On SDL's software renderer a 5-6-5 texture goes through SDL's generic
// per-pixel conversion and scaler every frame; a texture in the renderer's
// own 32-bit format is scaled by its fast same-format stretch. The frame is
// converted into it through a table of every pixel value, each field widened
// by repeating its top bits as SDL's own conversion does.
Uint32 textureFormat = SDL_PIXELFORMAT_RGB565;
std::vector<std::uint32_t> toTexture;  // 65536 entries, empty: the frame goes in as it is
std::vector<std::uint32_t> converted;  // one frame in the texture's format

void ChooseTextureFormat() {
  textureFormat = SDL_PIXELFORMAT_RGB565;
  toTexture.clear();
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE) ||
      info.num_texture_formats == 0)
    return;
  const Uint32 native = info.texture_formats[0];
  SDL_PixelFormat* f = SDL_AllocFormat(native);
  if (!f) return;
  if (f->BytesPerPixel == 4 && !SDL_ISPIXELFORMAT_INDEXED(native)) {
    toTexture.resize(65536);
    for (std::uint32_t p = 0; p < 65536; ++p) {
      const std::uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
      const std::uint32_t r8 = r << 3 | r >> 2, g8 = g << 2 | g >> 4, b8 = b << 3 | b >> 2;
      toTexture[p] = (r8 >> f->Rloss) << f->Rshift | (g8 >> f->Gloss) << f->Gshift | (b8 >> f->Bloss) << f->Bshift |
                     f->Amask;
    }
    converted.resize(std::size_t(frameWidth) * frameHeight);
    textureFormat = native;
  }
  SDL_FreeFormat(f);
}

bool CreateTexture() {
  ChooseTextureFormat();
  texture = SDL_CreateTexture(renderer, textureFormat, SDL_TEXTUREACCESS_STREAMING, frameWidth, frameHeight);
  if (!texture && !toTexture.empty()) {
    toTexture.clear();
    textureFormat = SDL_PIXELFORMAT_RGB565;
    texture = SDL_CreateTexture(renderer, textureFormat, SDL_TEXTUREACCESS_STREAMING, frameWidth, frameHeight);
  }
  return texture != nullptr;
}

void UpdateTexture(const std::uint16_t* pixels, int width, int height, int pitch) {
  if (toTexture.empty()) {
    SDL_UpdateTexture(texture, nullptr, pixels, pitch * static_cast<int>(sizeof(std::uint16_t)));
    return;
  }
  for (int y = 0; y < height; ++y) {
    const std::uint16_t* from = pixels + std::size_t(y) * pitch;
    std::uint32_t* to = converted.data() + std::size_t(y) * width;
    for (int x = 0; x < width; ++x) to[x] = toTexture[from[x]];
  }
  SDL_UpdateTexture(texture, nullptr, converted.data(), width * static_cast<int>(sizeof(std::uint32_t)));
}

// A lost device takes the renderer's textures with it; both are made anew
// before the next frame. The game's own pictures live in memory and stay.
void OnRenderEvent(const SDL_Event& event) {
  if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) rebuildNeeded = true;
  // Whatever uncovers, resizes or brings back the window needs the frame
  // drawn again even if the game's picture did not change (a rebuilt
  // renderer starts without a frame too).
  if (event.type == SDL_WINDOWEVENT) shownValid = false;
}

bool SameAsShown(const std::uint16_t* pixels, int width, int height, int pitch) {
  if (!shownValid) return false;
  const std::size_t rowBytes = sizeof(std::uint16_t) * std::size_t(width);
  for (int y = 0; y < height; ++y) {
    if (std::memcmp(shownFrame.data() + std::size_t(y) * width, pixels + std::size_t(y) * pitch, rowBytes) != 0)
      return false;
  }
  return true;
}

void KeepShown(const std::uint16_t* pixels, int width, int height, int pitch) {
  shownFrame.resize(std::size_t(width) * height);
  for (int y = 0; y < height; ++y)
    std::memcpy(shownFrame.data() + std::size_t(y) * width, pixels + std::size_t(y) * pitch,
                sizeof(std::uint16_t) * std::size_t(width));
  shownValid = true;
}

void Rebuild() {
  rebuildNeeded = false;
  shownValid = false;
  SDL_Window* window = sdl::GameSdlWindow();
  DestroyRenderer();
  if (!window || !CreateRenderer(window) || !CreateTexture()) DestroyRenderer();
}

// Message boxes must be visible: a window that holds the screen exclusively
// shares it with the desktop while a box is up.
void BeforeMessageBox() {
  SDL_Window* window = sdl::GameSdlWindow();
  if (!window) return;
  const Uint32 flags = SDL_GetWindowFlags(window);
  if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN)
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Sleeps to EARLY before the next refresh interval's start after now.
void SleepUntilNextInterval(Clock::duration early = Clock::duration::zero()) {
  const Clock::time_point now = Clock::now();
  const auto elapsed = now - paceOrigin + early;
  const auto intervals = elapsed / refreshPeriod + 1;
  std::this_thread::sleep_until(paceOrigin + intervals * refreshPeriod - early);
}

}  // namespace

DisplayOpenResult OpenDisplay(int width, int height) {
  SDL_Window* window = sdl::GameSdlWindow();
  if (!window) return DisplayOpenResult::kNoDevice;
  frameWidth = width;
  frameHeight = height;
  softwarePacing = false;
  quickPresents = 0;
  shownValid = false;
  lastFrameSkipped = false;
  if (!CreateRenderer(window)) return DisplayOpenResult::kNoDevice;

  // Without a window manager the borderless window over the monitor is the
  // full screen already.
  if (sdl::FullScreenWanted() && sdl::WindowManagerRunning() && !(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN)) {
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return DisplayOpenResult::kNoFullScreen;
    madeFullScreen = true;
  }
  if (!CreateTexture()) return DisplayOpenResult::kNoScreen;

  if (!hooksInstalled) {
    sdl::AddEventHandler(OnRenderEvent);
    sdl::SetBeforeMessageBox(BeforeMessageBox);
    hooksInstalled = true;
  }
  refreshPeriod = RefreshPeriodOf(window);
  paceOrigin = Clock::now();
  lastPresent = paceOrigin;

  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  return DisplayOpenResult::kOk;
}

void CloseDisplay() {
  DestroyRenderer();
  shownValid = false;
  SDL_Window* window = sdl::GameSdlWindow();
  if (window && madeFullScreen) SDL_SetWindowFullscreen(window, 0);
  madeFullScreen = false;
}

bool WaitForVerticalBlank() {
  if (rebuildNeeded) Rebuild();
  if (!renderer || !texture) return false;
  if (softwarePacing) {
    SleepUntilNextInterval();
  } else if (lastFrameSkipped) {
    // No present waited for the last blank: sleep to just before the next
    // one, whose phase the last real present gave.
    SleepUntilNextInterval(kWakeBeforeBlank);
  }
  return true;
}

void ShowFrame(const std::uint16_t* pixels, int width, int height, int pitch) {
  if (!renderer || !texture || width != frameWidth || height != frameHeight) return;
  lastFrameSkipped = SameAsShown(pixels, width, height, pitch);
  if (lastFrameSkipped) return;
  KeepShown(pixels, width, height, pitch);
  UpdateTexture(pixels, width, height, pitch);

  int outWidth = 0, outHeight = 0;
  if (SDL_GetRendererOutputSize(renderer, &outWidth, &outHeight) != 0) {
    outWidth = width;
    outHeight = height;
  }
  const int factor = std::max(1, std::min(outWidth / width, outHeight / height));
  const SDL_Rect target{(outWidth - width * factor) / 2, (outHeight - height * factor) / 2, width * factor,
                        height * factor};
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, &target);
  SDL_RenderPresent(renderer);

  // A present that keeps coming back far sooner than one refresh interval
  // is not waiting for the blank: pace by the clock from then on.
  const Clock::time_point now = Clock::now();
  if (!softwarePacing) {
    quickPresents = now - lastPresent < refreshPeriod / 2 ? quickPresents + 1 : 0;
    if (quickPresents >= kQuickPresentsBeforePacing) softwarePacing = true;
    // A present that waited returns just after a blank; one that did not
    // starts the clock's own intervals from here.
    paceOrigin = now;
  }
  lastPresent = now;
}

bool FramesSeen() { return true; }

}  // namespace platform
