// The frame budget and the gallery's loading, with the game's own pictures:
//   frame/*  the CPU time of composing one whole frame of the heaviest
//            states on the back buffer, from ClearScreen to the finished
//            picture (the present step is not counted);
//   entry/*  the gallery's entry (35 pictures, 5 waves, the music started,
//            and its one-second pause, which takes no real time here) and
//            the pause alone.
// The pictures are those beside the programs in the build tree, or the
// built-in ones; --app-dir=DIR points elsewhere.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "base/frame_clock.h"
#include "base/settings_file.h"
#include "base/shell_state.h"
#include "bench_display.h"
#include "game/digits.h"
#include "game/gallery_entry.h"
#include "game/gallery_images.h"
#include "game/gallery_layers.h"
#include "game/gallery_record.h"
#include "game/logo_scene.h"
#include "game/scene_draw.h"
#include "game/scenes.h"
#include "game/title_scene.h"
#include "graphics/blit.h"
#include "graphics/effects.h"
#include "graphics/object_table.h"
#include "platform/resources.h"

namespace {

// The title while it washes out to white: the picture, the prompt opaque,
// the high score, then the white sheet over everything (the title scene's
// own draw list).
void ComposeTitleWash() {
  TitleImages& images = TitleSprites();
  DrawWhole(images.TitleImage, 0, 0);
  DrawWhole(images.StartImage, 110, 175);
  int digits[3];
  ThreeDigits(HighScore, digits);
  for (int i = 0; i < 3; ++i)
    DrawDigit(images.TitleDigitStrip, TitleDigitWidth, digits[i], HighScoreX + TitleDigitWidth * i, HighScoreY);
  Sprite& sheet = images.TitleWhiteSheet;
  DrawObjectAlpha(0, 0, TitleFade, sheet.GetObjectNo(), 0, 0, 320, 240);
}

// The logo rising out of black (the logo scene's draw list).
void ComposeLogo() {
  ClearScreen();
  Sprite& image = LogoImage();
  const int w = image.GetWidth(), h = image.GetHeight();
  DrawObjectBright(160 - w / 2, 120 - h / 2, LogoBrightness, image.GetObjectNo(), 0, 0, w, h);
}

void ComposeGallery() {
  ClearScreen();
  DrawGalleryLayers();
}

void SetGalleryState(int state) {
  GalleryState = state;
  RoundNo = 3;
  Score = 123;
  AnimFrame = 0;
  TargetY = TargetRowTop;
  TimeLeft = 4.5f;
  CursorX = 160;
  FadeLevel = 0.5f;
  const int holes[ShotCount] = {40, 95, 150, 205, 260, 300};
  for (int i = 0; i < ShotCount; ++i) HoleX[i] = state == Shooting ? holes[i] : 0;
  ShotsLeft = state == Shooting ? 0 : ShotCount;
}

template <typename Compose>
void Frame(benchmark::State& state, Compose compose) {
  for (auto _ : state) {
    compose();
    benchmark::ClobberMemory();
  }
}

bool missingPictures = false;

// A picture that did not load leaves its handle empty; the frames would
// then be cheaper than the game's.
void Require(Sprite& sprite, const char* name) {
  if (sprite.GetObjectNo() == 0 || sprite.GetWidth() == 0) {
    std::fprintf(stderr, "missing picture: %s\n", name);
    missingPictures = true;
  }
}

std::string TakeAppDir(int* argc, char** argv) {
  std::string dir = KESTRAVO_BENCH_APP_DIR;
  int out = 1;
  for (int i = 1; i < *argc; ++i) {
    if (std::strncmp(argv[i], "--app-dir=", 10) == 0) {
      dir = argv[i] + 10;
    } else {
      argv[out++] = argv[i];
    }
  }
  *argc = out;
  return dir;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string appDir = TakeAppDir(&argc, argv);
  if (!StartBenchDisplay(appDir)) {
    std::fprintf(stderr, "the display did not come up\n");
    return 1;
  }
  HighScore = 188;  // three digits on the title

  // Every scene's pictures, loaded as the scenes load them.
  LogoImage().Load("Bmp\\Logo.bmp", 1);
  LogoBrightness = 0.6f;
  SceneNo = 1;
  SceneEntry = 1;
  SceneTitle();  // the title's entry: its pictures, a black frame, the pause
  SceneEntry = 0;
  TitleState = TitleWashing;
  TitleFade = 0.75f;
  EnterGallery();

  TitleImages& title = TitleSprites();
  GalleryImages& gallery = Gallery();
  Require(LogoImage(), "Logo");
  Require(title.TitleImage, "Title");
  Require(title.StartImage, "Start");
  Require(gallery.TargetImages[TargetFrameCount - 1], "Target009");
  Require(gallery.CursorImage, "Cursor");
  Require(gallery.HoleImage, "Hole");
  Require(gallery.GunSetImages[0], "GunSet000");
  if (missingPictures) std::fprintf(stderr, "the frame figures below leave out what is missing\n");

  benchmark::RegisterBenchmark("frame/logo-fade", [](benchmark::State& s) { Frame(s, ComposeLogo); })
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("frame/title-wash", [](benchmark::State& s) { Frame(s, ComposeTitleWash); })
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("frame/gallery-fade-in",
                               [](benchmark::State& s) {
                                 SetGalleryState(FadeIn);
                                 Frame(s, ComposeGallery);
                               })
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("frame/gallery-shooting-6-holes",
                               [](benchmark::State& s) {
                                 SetGalleryState(Shooting);
                                 Frame(s, ComposeGallery);
                               })
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("entry/EnterGallery",
                               [](benchmark::State& s) {
                                 for (auto _ : s) EnterGallery();
                               })
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("entry/WaitTime-1000-virtual",
                               [](benchmark::State& s) {
                                 for (auto _ : s) WaitTime(1000);
                               })
      ->Unit(benchmark::kMillisecond);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  StopBenchDisplay();
  return missingPictures ? 3 : 0;
}
