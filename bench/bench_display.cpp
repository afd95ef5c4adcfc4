/*
 * Brings up the game's display on a headless run and fills 16-bit surfaces with seeded noise, so
 * that the same seed gives the same pixels on every run.
 */
#include "bench_display.h"

#include "graphics/display.h"
#include "graphics/object_table.h"
#include "platform/headless/run_state.h"
#include "platform/headless/script.h"

bool StartBenchDisplay(const std::string& appDir, const std::string& soundfont) {
  headless::Script script;
  script.soundfont = soundfont;
  headless::Options options;
  options.appDir = appDir;
  headless::SetRun(script, options);
  SetDisplayPixelFormat(kPixelFormat565);
  SetLoadColorKey(kDefaultColorKey);
  return InitDisplay(320, 240, 2) == 1;
}

void StopBenchDisplay() { ReleaseDisplay(); }

void FillNoise(std::uint16_t* pixels, int width, int height, int pitch, std::uint16_t transparent,
               std::uint32_t seed) {
  std::mt19937 random(seed);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t r = random();
      // The top two bits choose and the low 16 are the colour, so the two don't interact:
      // 0x3FFF1234 gives `transparent`, 0x40001234 gives 0x1234. `pitch` counts pixels, not bytes.
      pixels[static_cast<long>(y) * pitch + x] = (r >> 30) == 0 ? transparent : static_cast<std::uint16_t>(r);
    }
  }
}

int MakeNoiseObject(int width, int height, std::uint16_t transparent, std::uint32_t seed) {
  const int object = CreateObject(width, height, 1);
  if (object == 0) return 0;
  Surface* s = ObjectTable[object].surface;
  // Key spans are not built after this fill; a caller that wants them runs BuildKeySpans itself.
  FillNoise(s->pixels, s->width, s->height, s->pitch, transparent, seed);
  return object;
}
