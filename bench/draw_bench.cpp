// The game's four drawing operations side by side with SDL2's software
// blitters doing the nearest thing, over a whole 320 x 240 picture onto the
// 320 x 240 back buffer:
//   colorkey: DrawObject          / SDL_BlitSurface with a colour key
//   alpha:    DrawObjectAlpha     / SDL_SetSurfaceAlphaMod blend
//   half:     DrawObjectHalf      / the alpha-128 blend
//   bright:   DrawObjectBright    / SDL_SetSurfaceColorMod
// Both sides get the same source and destination pixels, RGB565 on both. The
// table at the end gives each of ours over SDL2's, from the same run, and
// how many pixels SDL2 gets different from the game's exact arithmetic.
//   pictures: DrawObject of each of the game's own pictures (those beside
//             the programs, or --app-dir=DIR), centred on the back buffer /
//             SDL_BlitSurface with the colour key and RLE (SDL_SetSurfaceRLE),
//             SDL's fastest colour-keyed blit, which gives exactly our pixels;
//   colorkey-rle: the noise picture the same way.
// After the table, each picture on its own, ours against SDL's RLE, at each
// version of the row kernels: how many are slower, and whether the pixels
// are the same.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench_display.h"
#include "graphics/blit.h"
#include "graphics/display.h"
#include "graphics/effects.h"
#include "graphics/object_table.h"
#include "graphics/key_spans.h"
#include "graphics/pixel_rows.h"
#include "pair_reporter.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr long kPixels = static_cast<long>(kWidth) * kHeight;
constexpr std::uint16_t kKey565 = 0x0420;  // RGB(0, 135, 0) on 5-6-5
constexpr float kAlpha = 0.7f;             // SDL2: alpha mod 178, blended as 22 / 32
constexpr float kBright = 0.6f;            // SDL2: colour mod 153

int keyedObject = 0;  // random colours, a quarter of them the colour key
int blackObject = 0;  // random colours, a quarter of them 0
SDL_Surface* sdlKeyed = nullptr;
SDL_Surface* sdlBlack = nullptr;
SDL_Surface* sdlDest = nullptr;
SDL_Surface* sdlKeyedRle = nullptr;

// The game's pictures, each as the game loads it and as an SDL surface with
// the colour key and RLE, and where both draw it.
struct Picture {
  std::string name;
  int object = 0;
  int w = 0, h = 0, x = 0, y = 0;
  SDL_Surface* sdl = nullptr;
};
std::vector<Picture> pictures;

SDL_Surface* CopyToSdl(int object, int width = kWidth, int height = kHeight) {
  const Surface* s = ObjectTable[object].surface;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 16, SDL_PIXELFORMAT_RGB565);
  for (int y = 0; y < height; ++y)
    std::memcpy(static_cast<std::uint8_t*>(out->pixels) + y * out->pitch, s->Row(y), width * 2);
  return out;
}

SDL_Surface* WithRle(SDL_Surface* s) {
  SDL_SetColorKey(s, SDL_TRUE, kKey565);
  SDL_SetSurfaceRLE(s, 1);
  return s;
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

// Every picture in the program directory's Bmp folder, loaded by the game.
void LoadPictures(const std::string& appDir) {
  std::vector<std::string> names;
  if (DIR* dir = opendir((appDir + "/Bmp").c_str())) {
    while (const dirent* e = readdir(dir)) {
      const std::string n = e->d_name;
      if (n.size() > 4 && n.compare(n.size() - 4, 4, ".bmp") == 0) names.push_back(n);
    }
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) {
    Picture p;
    p.name = n;
    p.object = LoadObject(("Bmp\\" + n).c_str(), 1);
    if (p.object == 0) continue;
    p.w = std::min<int>(ObjectTable[p.object].width, kWidth);
    p.h = std::min<int>(ObjectTable[p.object].height, kHeight);
    p.x = (kWidth - p.w) / 2;
    p.y = (kHeight - p.h) / 2;
    p.sdl = WithRle(CopyToSdl(p.object, ObjectTable[p.object].width, ObjectTable[p.object].height));
    pictures.push_back(p);
  }
}

void DrawPictureOurs(const Picture& p) { DrawObject(p.x, p.y, p.object, 0, 0, p.w, p.h, 0); }
void DrawPictureSdl(const Picture& p) {
  SDL_Rect from{0, 0, p.w, p.h}, where{p.x, p.y, p.w, p.h};
  SDL_BlitSurface(p.sdl, &from, sdlDest, &where);
}

void FillDest() {
  FillNoise(BackBuffer->pixels, kWidth, kHeight, BackBuffer->pitch, 0x1234, 99);
  for (int y = 0; y < kHeight; ++y)
    std::memcpy(static_cast<std::uint8_t*>(sdlDest->pixels) + y * sdlDest->pitch, BackBuffer->Row(y), kWidth * 2);
}

// The SDL2 source set up for one kind of blit, reset before each use.
SDL_Surface* SdlSource(char kind) {
  SDL_Surface* s = kind == 'k' ? sdlKeyed : sdlBlack;
  SDL_SetColorKey(s, kind == 'k' ? SDL_TRUE : SDL_FALSE, kKey565);
  SDL_SetSurfaceBlendMode(s, kind == 'a' || kind == 'h' ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetSurfaceAlphaMod(s, kind == 'a' ? static_cast<Uint8>(kAlpha * 255) : kind == 'h' ? 128 : 255);
  const Uint8 mod = kind == 'b' ? static_cast<Uint8>(kBright * 255) : 255;
  SDL_SetSurfaceColorMod(s, mod, mod, mod);
  return s;
}

const char* LevelName(PixelRowLevel level) {
  switch (level) {
    case PixelRowLevel::kPlain: return "plain";
    case PixelRowLevel::kSse2: return "sse2";
    case PixelRowLevel::kAvx2: return "avx2";
    case PixelRowLevel::kAvx512: return "avx512";
  }
  return "?";
}

long PicturePixels() {
  long n = 0;
  for (const Picture& p : pictures) n += static_cast<long>(p.w) * p.h;
  return n;
}

// The kernels the game would start with: the processor's best, or the level
// KESTRAVO_PIXEL_ROWS names.
PixelRowLevel inUse = PixelRowLevel::kPlain;

// level: the row kernels to use; those in use when absent.
void Ours(benchmark::State& state, char kind, const PixelRowLevel* level) {
  if (level) SelectPixelRows(*level);
  FillDest();
  for (auto _ : state) {
    switch (kind) {
      case 'p':
        for (const Picture& p : pictures) DrawPictureOurs(p);
        break;
      case 'r':
      case 'k': DrawObject(0, 0, keyedObject, 0, 0, kWidth, kHeight, 0); break;
      case 'a': DrawObjectAlpha(0, 0, kAlpha, blackObject, 0, 0, kWidth, kHeight); break;
      case 'h': DrawObjectHalf(0, 0, blackObject, 0, 0, kWidth, kHeight); break;
      case 'b': DrawObjectBright(0, 0, kBright, blackObject, 0, 0, kWidth, kHeight); break;
    }
    benchmark::DoNotOptimize(BackBuffer->pixels);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * (kind == 'p' ? PicturePixels() : kPixels));
  SelectPixelRows(inUse);
}

void Sdl(benchmark::State& state, char kind) {
  FillDest();
  SDL_Surface* source = kind == 'r' ? sdlKeyedRle : kind == 'p' ? nullptr : SdlSource(kind);
  SDL_Rect at{0, 0, kWidth, kHeight};
  for (auto _ : state) {
    if (kind == 'p') {
      for (const Picture& p : pictures) DrawPictureSdl(p);
    } else {
      SDL_Rect where = at;
      SDL_BlitSurface(source, nullptr, sdlDest, &where);
    }
    benchmark::DoNotOptimize(sdlDest->pixels);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * (kind == 'p' ? PicturePixels() : kPixels));
}

double NowNs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e9 + t.tv_nsec;
}

// One picture at a time, ours and SDL's RLE in turn, many times: the median
// time of each, per picture, for every version of the row kernels; and the
// pixels of one draw of each side compared.
void ReportPictures() {
  if (pictures.empty()) return;
  std::printf("\npictures one by one, ours against SDL_BlitSurface with the colour key and RLE:\n");
  for (PixelRowLevel level : {PixelRowLevel::kAvx512, PixelRowLevel::kAvx2, PixelRowLevel::kSse2,
                              PixelRowLevel::kPlain}) {
    if (static_cast<int>(level) > static_cast<int>(inUse) || !SelectPixelRows(level)) continue;
    int slower = 0, differ = 0;
    double oursTotal = 0, sdlTotal = 0;
    std::string slowest;
    double worst = 0;
    for (const Picture& p : pictures) {
      constexpr int kSamples = 101, kDraws = 20;
      std::vector<double> ours, sdl;
      for (int i = 0; i < kSamples; ++i) {
        double t0 = NowNs();
        for (int k = 0; k < kDraws; ++k) DrawPictureOurs(p);
        double t1 = NowNs();
        for (int k = 0; k < kDraws; ++k) DrawPictureSdl(p);
        double t2 = NowNs();
        ours.push_back((t1 - t0) / kDraws);
        sdl.push_back((t2 - t1) / kDraws);
      }
      std::nth_element(ours.begin(), ours.begin() + kSamples / 2, ours.end());
      std::nth_element(sdl.begin(), sdl.begin() + kSamples / 2, sdl.end());
      const double o = ours[kSamples / 2], s = sdl[kSamples / 2];
      oursTotal += o;
      sdlTotal += s;
      if (o > s) ++slower;
      if (std::getenv("KESTRAVO_BENCH_EACH")) {
        const KeySpans& k = ObjectTable[p.object].surface->keySpans;
        long mixed = 0, mixedPx = 0, copyPx = 0;
        for (const KeySpan& sp : k.spans) {
          mixed += sp.mixed;
          (sp.mixed ? mixedPx : copyPx) += sp.length;
        }
        std::printf("  %-16s %4dx%-4d ours %8.0f sdl %8.0f ns  spans %zu (mixed %ld: %ld px, copy %ld px)\n",
                    p.name.c_str(), p.w, p.h, o, s, k.spans.size(), mixed, mixedPx, copyPx);
      }
      if (o / s > worst) {
        worst = o / s;
        slowest = p.name;
      }
      FillDest();
      DrawPictureOurs(p);
      DrawPictureSdl(p);
      for (int y = 0; y < kHeight; ++y)
        if (std::memcmp(BackBuffer->Row(y), static_cast<std::uint8_t*>(sdlDest->pixels) + y * sdlDest->pitch,
                        kWidth * 2) != 0)
          ++differ;
    }
    std::printf("pictures level %-6s ratio %.3f (%.0f against %.0f ns for all %zu), slower on %d of %zu "
                "(worst %s %.2f), rows different from SDL's %d\n",
                LevelName(level), oursTotal / sdlTotal, oursTotal, sdlTotal, pictures.size(), slower,
                pictures.size(), slowest.c_str(), worst, differ);
  }
  SelectPixelRows(inUse);
}

// The game's arithmetic, one pixel at a time, for the exactness count.
std::uint16_t Exact(char kind, std::uint16_t s, std::uint16_t d) {
  if (kind == 'k') return s == kKey565 ? d : s;
  if (s == 0) return d;
  if (kind == 'h') return static_cast<std::uint16_t>(((s >> 1) & 0x7BEF) + ((d >> 1) & 0x7BEF));
  const int shift[3] = {11, 5, 0}, max[3] = {31, 63, 31};
  const float weight = 1.0 - kAlpha;
  std::uint32_t out = 0;
  for (int i = 0; i < 3; ++i) {
    const int sf = (s >> shift[i]) & max[i], df = (d >> shift[i]) & max[i];
    const double v = kind == 'a' ? df * static_cast<double>(weight) + sf * static_cast<double>(kAlpha)
                                 : sf * static_cast<double>(kBright);
    out |= static_cast<std::uint32_t>(static_cast<int>(v)) << shift[i];
  }
  return static_cast<std::uint16_t>(out);
}


void DrawOnce(char kind) {
  switch (kind) {
    case 'k': DrawObject(0, 0, keyedObject, 0, 0, kWidth, kHeight, 0); break;
    case 'a': DrawObjectAlpha(0, 0, kAlpha, blackObject, 0, 0, kWidth, kHeight); break;
    case 'h': DrawObjectHalf(0, 0, blackObject, 0, 0, kWidth, kHeight); break;
    case 'b': DrawObjectBright(0, 0, kBright, blackObject, 0, 0, kWidth, kHeight); break;
  }
}


// One draw of each side over the same destination; of the pixels the game
// draws, how many each side gets different from the exact result.
void ReportExactness() {
  std::printf("\nrow kernels in use: %s\n", LevelName(inUse));
  std::printf("%-10s %26s %26s\n", "operation", "ours off exact (pixels)", "SDL2 off exact (pixels)");
  const char* names[] = {"colorkey", "alpha", "half", "bright"};
  int n = 0;
  for (char kind : {'k', 'a', 'h', 'b'}) {
    FillDest();
    std::vector<std::uint16_t> before(BackBuffer->pixels, BackBuffer->pixels + kPixels);
    DrawOnce(kind);
    SDL_Rect where{0, 0, kWidth, kHeight};
    SDL_BlitSurface(SdlSource(kind), nullptr, sdlDest, &where);
    const Surface* src = ObjectTable[kind == 'k' ? keyedObject : blackObject].surface;
    long drawn = 0, oursOff = 0, sdlOff = 0;
    for (int y = 0; y < kHeight; ++y) {
      const auto* sdlRow = reinterpret_cast<const std::uint16_t*>(static_cast<std::uint8_t*>(sdlDest->pixels) + y * sdlDest->pitch);
      for (int x = 0; x < kWidth; ++x) {
        const std::uint16_t s = src->Row(y)[x];
        if (s == (kind == 'k' ? kKey565 : 0)) continue;  // the game leaves these alone
        const std::uint16_t want = Exact(kind, s, before[y * kWidth + x]);
        ++drawn;
        oursOff += BackBuffer->Row(y)[x] != want;
        sdlOff += sdlRow[x] != want;
      }
    }
    std::printf("%-10s %15ld of %8ld %15ld of %8ld\n", names[n++], oursOff, drawn, sdlOff, drawn);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string appDir = TakeAppDir(&argc, argv);
  if (!StartBenchDisplay(appDir)) {
    std::fprintf(stderr, "the display did not come up\n");
    return 1;
  }
  keyedObject = MakeNoiseObject(kWidth, kHeight, kKey565, 1);
  blackObject = MakeNoiseObject(kWidth, kHeight, 0, 2);
  sdlKeyed = CopyToSdl(keyedObject);
  sdlBlack = CopyToSdl(blackObject);
  sdlKeyedRle = WithRle(CopyToSdl(keyedObject));
  sdlDest = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 16, SDL_PIXELFORMAT_RGB565);
  if (!keyedObject || !blackObject || !sdlKeyed || !sdlBlack || !sdlDest || !sdlKeyedRle) return 1;
  // The noise picture made as the game makes a loaded one.
  BuildKeySpans(ObjectTable[keyedObject].surface);
  LoadPictures(appDir);
  if (pictures.empty()) std::fprintf(stderr, "no pictures in %s/Bmp\n", appDir.c_str());

  const struct {
    const char* pair;
    const char* peer;
    char kind;
  } pairs[] = {
      {"pictures", "SDL_BlitSurface+ColorKey+RLE", 'p'},
      {"colorkey", "SDL_BlitSurface+ColorKey", 'k'},
      {"colorkey-rle", "SDL_BlitSurface+ColorKey+RLE", 'r'},
      {"alpha", "SDL_SetSurfaceAlphaMod", 'a'},
      {"half", "SDL_SetSurfaceAlphaMod128", 'h'},
      {"bright", "SDL_SetSurfaceColorMod", 'b'},
  };
  const char* ourNames[] = {"DrawObject", "DrawObject", "DrawObject", "DrawObjectAlpha", "DrawObjectHalf", "DrawObjectBright"};
  inUse = StartingPixelRowLevel();
  SelectPixelRows(inUse);
  // The versions of the row kernels below those in use, for processors without them.
  static const struct {
    PixelRowLevel level;
    const char* name;
  } lower[] = {{PixelRowLevel::kAvx2, "avx2"}, {PixelRowLevel::kSse2, "sse2"}, {PixelRowLevel::kPlain, "plain"}};
  const PixelRowLevel best = inUse;
  std::vector<std::string> order;
  int i = 0;
  for (const auto& p : pairs) {
    const char kind = p.kind;
    const std::string ours = ourNames[i++];
    order.push_back(std::string(p.pair) + "/ours:" + ours);
    benchmark::RegisterBenchmark(order.back().c_str(), [kind](benchmark::State& s) { Ours(s, kind, nullptr); });
    order.push_back(std::string(p.pair) + "/" + p.peer);
    benchmark::RegisterBenchmark(order.back().c_str(), [kind](benchmark::State& s) { Sdl(s, kind); });
    for (const auto& l : lower) {
      if (static_cast<int>(l.level) >= static_cast<int>(best) || !SelectPixelRows(l.level)) continue;
      const PixelRowLevel* level = &l.level;
      order.push_back(std::string(p.pair) + "/ours-" + l.name + ":" + ours);
      benchmark::RegisterBenchmark(order.back().c_str(), [kind, level](benchmark::State& s) { Ours(s, kind, level); });
    }
    SelectPixelRows(best);
  }

  benchmark::Initialize(&argc, argv);
  PairReporter reporter("ours");
  reporter.SetOrder(order);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  ReportExactness();
  ReportPictures();
  benchmark::Shutdown();
  SDL_FreeSurface(sdlKeyed);
  SDL_FreeSurface(sdlBlack);
  SDL_FreeSurface(sdlDest);
  StopBenchDisplay();
  return 0;
}
