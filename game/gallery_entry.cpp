#include "game/gallery_entry.h"

#include <cstdio>

#include "base/frame_clock.h"
#include "base/shell_state.h"
#include "game/gallery_images.h"
#include "game/gallery_record.h"
#include "sound/midi.h"
#include "sound/wave_load.h"

namespace {

// The system-memory surfaces every picture of the scene asks for.
constexpr int SystemMemory = 1;

void LoadNumbered(Sprite* images, int count, const char* format) {
  char name[64];
  for (int i = 0; i < count; ++i) {
    std::snprintf(name, sizeof name, format, i);
    images[i].Load(name, SystemMemory);
  }
}

void LoadImages() {
  GalleryImages& images = Gallery();
  LoadNumbered(images.GunSetImages, GunSetCount, "Bmp\\GunSet%03d.bmp");
  LoadNumbered(images.FiringImages, FiringCount, "Bmp\\Kestravo%03d.bmp");
  LoadNumbered(images.TargetImages, TargetFrameCount, "Bmp\\Target%03d.bmp");
  images.CursorImage.Load("Bmp\\Cursor.bmp", SystemMemory);
  images.HoleImage.Load("Bmp\\Hole.bmp", SystemMemory);
  images.FrameImage.Load("Bmp\\Frame.bmp", SystemMemory);
  images.ScoreBackImage.Load("Bmp\\ScoreBack.bmp", SystemMemory);
  images.RoundBackImage.Load("Bmp\\RoundBack.bmp", SystemMemory);
  images.TimeBackImage.Load("Bmp\\TimeBack.bmp", SystemMemory);
  images.ShotIconImage.Load("Bmp\\Brid.bmp", SystemMemory);
  images.DigitStrip.Load("Bmp\\Number.bmp", SystemMemory);
  images.BigDigitStrip.Load("Bmp\\Number2.bmp", SystemMemory);
  // Creating a picture does not give up the one the handle held, and the
  // scene keeps its pictures when it is left: release the last visit's sheet
  // so that every game does not leave one more object behind.
  images.WhiteSheet.Release();
  images.WhiteSheet.Create(320, 240, 0xFFFFFF, SystemMemory);
}

void LoadWaves() {
  ShotWave = LoadWave("Wav\\Shot.wav", 3);  // three buffers, so shots overlap
  ReadyWave = LoadWave("Wav\\Ready.wav", 1);
  GoWave = LoadWave("Wav\\Go.wav", 1);
  TickWave = LoadWave("Wav\\Wav000.wav", 1);
  HighScoreWave = LoadWave("Wav\\HighScore.wav", 1);
}

}  // namespace

void EnterGallery() {
  ResetGalleryRecord();
  LoadImages();
  LoadWaves();
  PlayMidi("Midi\\001.mid", 1);
  WaitTime(1000);
  DeltaTime = 0;
}
