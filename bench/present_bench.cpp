// The SDL present path of the real game, platform/sdl/display.cpp itself:
// the 320 x 240 frame into the streaming texture, the screen cleared, the
// texture drawn scaled by the largest whole factor, the renderer presented.
// The window is the game's: borderless over the whole desktop. Run under an
// X server (Xvfb in bench/run.sh); SDL_RENDER_DRIVER=software picks SDL's
// software renderer, unset leaves SDL its default.
//
// present/ShowFrame counts the whole process's CPU time (a renderer may
// work on threads of its own) and the real time per frame; the wait for
// the vertical blank is left out (the game spends it asleep). Each frame
// differs from the one before: a frame the same as the last one is not
// presented at all, which present/unchanged-frame measures.
// present/native-format-texture is not the game's path but a measure of an
// alternative to it: the frame converted by a table into a texture of the
// renderer's own first format (no conversion left to SDL), then drawn the
// same way.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string>
#include <random>
#include <vector>

#include "platform/display.h"
#include "platform/sdl/sdl_window.h"

namespace platform::sdl {
namespace {
SDL_Window* window = nullptr;
}  // namespace

// What the display needs from the game's window and event pump.
SDL_Window* GameSdlWindow() { return window; }
bool GameWindowHasFocus() { return true; }
void AddEventHandler(EventHandler) {}
void SetBeforeMessageBox(BeforeMessageBox) {}
bool FullScreenWanted() { return true; }
bool WindowManagerRunning() { return true; }

bool OpenBenchWindow() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) desktop.w = 640, desktop.h = 480;
  // As the game makes it: for OpenGL from the start unless another renderer
  // is asked for.
  const Uint32 flags = SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (!driver || !*driver || SDL_strcasecmp(driver, "opengl") == 0)
    window = SDL_CreateWindow("KESTRAVO", 0, 0, desktop.w, desktop.h, flags | SDL_WINDOW_OPENGL);
  if (!window) window = SDL_CreateWindow("KESTRAVO", 0, 0, desktop.w, desktop.h, flags);
  return window != nullptr;
}

}  // namespace platform::sdl

namespace {

std::vector<std::uint16_t> frame(320 * 240);

void ShowFrame(benchmark::State& state) {
  for (auto _ : state) {
    frame[0] ^= 1;  // a new picture every time
    platform::ShowFrame(frame.data(), 320, 240, 320);
    SDL_PumpEvents();
  }
  state.SetItemsProcessed(state.iterations());
}

// The same frame again: compared with the one on the screen and dropped.
void ShowFrameUnchanged(benchmark::State& state) {
  platform::ShowFrame(frame.data(), 320, 240, 320);
  for (auto _ : state) {
    platform::ShowFrame(frame.data(), 320, 240, 320);
  }
  state.SetItemsProcessed(state.iterations());
}

// The alternative: a texture in the renderer's own format, filled through
// a table of all 65536 pixel values.
void NativeFormatTexture(benchmark::State& state) {
  SDL_Renderer* renderer = SDL_GetRenderer(platform::sdl::GameSdlWindow());
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const Uint32 format =
      info.num_texture_formats > 0 ? info.texture_formats[0] : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, 320, 240);
  SDL_PixelFormat* pf = SDL_AllocFormat(format);
  if (!texture || !pf || pf->BytesPerPixel != 4) {
    state.SkipWithError("no 32-bit texture format");
    return;
  }
  std::vector<Uint32> table(65536);
  for (Uint32 p = 0; p < 65536; ++p) {
    const Uint32 r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
    table[p] = SDL_MapRGB(pf, static_cast<Uint8>(r << 3 | r >> 2), static_cast<Uint8>(g << 2 | g >> 4),
                          static_cast<Uint8>(b << 3 | b >> 2));
  }
  state.SetLabel(SDL_GetPixelFormatName(format));
  for (auto _ : state) {
    void* pixels = nullptr;
    int pitch = 0;
    SDL_LockTexture(texture, nullptr, &pixels, &pitch);
    for (int y = 0; y < 240; ++y) {
      Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
      const std::uint16_t* src = frame.data() + y * 320;
      for (int x = 0; x < 320; ++x) row[x] = table[src[x]];
    }
    SDL_UnlockTexture(texture);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    const int factor = std::max(1, std::min(w / 320, h / 240));
    const SDL_Rect target{(w - 320 * factor) / 2, (h - 240 * factor) / 2, 320 * factor, 240 * factor};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &target);
    SDL_RenderPresent(renderer);
    SDL_PumpEvents();
  }
  SDL_FreeFormat(pf);
  SDL_DestroyTexture(texture);
}

}  // namespace

int main(int argc, char** argv) {
  if (!platform::sdl::OpenBenchWindow()) {
    std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    return 1;
  }
  if (platform::OpenDisplay(320, 240) != platform::DisplayOpenResult::kOk) {
    std::fprintf(stderr, "the display did not open: %s\n", SDL_GetError());
    return 1;
  }
  std::mt19937 random(5);
  for (auto& p : frame) p = static_cast<std::uint16_t>(random());

  SDL_Renderer* renderer = SDL_GetRenderer(platform::sdl::GameSdlWindow());
  SDL_RendererInfo info{};
  int w = 0, h = 0;
  if (renderer) {
    SDL_GetRendererInfo(renderer, &info);
    SDL_GetRendererOutputSize(renderer, &w, &h);
  }
  std::printf("renderer: %s%s, output %d x %d, frame scaled x%d\n", info.name ? info.name : "?",
              info.flags & SDL_RENDERER_PRESENTVSYNC ? " (vsync)" : "", w, h, std::max(1, std::min(w / 320, h / 240)));
  std::fflush(stdout);

  benchmark::RegisterBenchmark((std::string("present/ShowFrame:") + (info.name ? info.name : "?")).c_str(), ShowFrame)
      ->MeasureProcessCPUTime()
      ->UseRealTime()
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("present/unchanged-frame", ShowFrameUnchanged)
      ->MeasureProcessCPUTime()
      ->UseRealTime()
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("present/native-format-texture", NativeFormatTexture)
      ->MeasureProcessCPUTime()
      ->UseRealTime()
      ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  platform::CloseDisplay();
  SDL_Quit();
  return 0;
}
