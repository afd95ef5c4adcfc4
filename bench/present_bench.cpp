// The SDL present path of the real game, platform/sdl/display.cpp itself:
// the 320 x 240 frame into the streaming texture, the screen cleared, the
// texture drawn scaled by the largest whole factor, the renderer presented.
// The window is the game's: borderless over the whole desktop. Run under an
// X server (Xvfb in bench/run.sh); SDL_RENDER_DRIVER=software picks SDL's
// software renderer, unset leaves SDL its default.
//
// present/ShowFrame counts the whole process's CPU time (a renderer may
// work on threads of its own) and the real time per frame; the wait for
// the vertical blank is left out (the game spends it asleep).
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

bool OpenBenchWindow() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) desktop.w = 640, desktop.h = 480;
  window = SDL_CreateWindow("KESTRAVO", 0, 0, desktop.w, desktop.h, SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
  return window != nullptr;
}

}  // namespace platform::sdl

namespace {

std::vector<std::uint16_t> frame(320 * 240);

void ShowFrame(benchmark::State& state) {
  for (auto _ : state) {
    platform::ShowFrame(frame.data(), 320, 240, 320);
    SDL_PumpEvents();
  }
  state.SetItemsProcessed(state.iterations());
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
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  platform::CloseDisplay();
  SDL_Quit();
  return 0;
}
