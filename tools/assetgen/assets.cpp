#include "assets.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "art.h"
#include "bitmap_file.h"
#include "music.h"
#include "sounds.h"
#include "wave_file.h"

namespace assetgen {
namespace {

std::string Numbered(const char* stem, int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%03d", stem, n);
  return buf;
}

// A picture the game loads as "Bmp\<name>.bmp", from the file or the
// bitmap resource of that name.
void AddPicture(std::vector<Asset>& out, const std::string& name, const Canvas& picture) {
  // No pixel may turn into the transparent key on the 16-bit screen by
  // accident: the key itself, or nothing that lands on its 5-6-5 value.
  for (Rgb p : picture.Pixels()) {
    if (p == kKey) continue;
    if ((p.r >> 3) == 0 && (p.g >> 2) == (kKey.g >> 2) && (p.b >> 3) == 0) {
      std::fprintf(stderr, "%s: a colour that shows as the transparent key\n", name.c_str());
      std::exit(1);
    }
  }
  out.push_back({"Bmp/" + name + ".bmp", "BITMAP", "Bmp\\" + name + ".bmp", EncodeBitmap24(picture)});
}

// What the picture for another key letter changes on the plain one: the
// changed pixels, on the transparent key everywhere else. The loader lays
// it over the plain picture, so it costs next to nothing to carry.
Canvas LetterOverlay(const Canvas& plain, const Canvas& lettered, const std::string& name) {
  Canvas overlay(plain.Width(), plain.Height());
  for (int y = 0; y < plain.Height(); ++y)
    for (int x = 0; x < plain.Width(); ++x) {
      if (lettered.Get(x, y) == plain.Get(x, y)) continue;
      if (lettered.Get(x, y) == kKey) {
        std::fprintf(stderr, "%s: an overlay cannot make a pixel transparent\n", name.c_str());
        std::exit(1);
      }
      overlay.Set(x, y, lettered.Get(x, y));
    }
  return overlay;
}

void AddWave(std::vector<Asset>& out, const std::string& name, const Samples& samples) {
  out.push_back({"Wav/" + name + ".wav", "WAVE", "Wav\\" + name + ".wav", EncodeWave(samples, kSampleRate)});
}

}  // namespace

std::vector<Asset> MakeAssets() {
  std::vector<Asset> out;
  AddPicture(out, "Logo", DrawLogo());
  AddPicture(out, "Title", DrawTitle(kDefaultKeyLetter));
  AddPicture(out, "Start", DrawStartPrompt(kDefaultKeyLetter));
  AddPicture(out, "Number", DrawDigitStrip());
  AddPicture(out, "Number2", DrawBigDigitStrip());
  std::vector<Canvas> raise = DrawGunRaise();
  for (int i = 0; i < static_cast<int>(raise.size()); ++i) AddPicture(out, Numbered("GunSet", i), raise[i]);
  std::vector<Canvas> firing = DrawGunFiring();
  for (int i = 0; i < static_cast<int>(firing.size()); ++i) AddPicture(out, Numbered("Kestravo", i), firing[i]);
  std::vector<Canvas> targets = DrawTargets();
  for (int i = 0; i < static_cast<int>(targets.size()); ++i) AddPicture(out, Numbered("Target", i), targets[i]);
  AddPicture(out, "Cursor", DrawCursor());
  AddPicture(out, "Hole", DrawHole());
  AddPicture(out, "Frame", DrawFrame());
  AddPicture(out, "ScoreBack", DrawScorePanel(kDefaultKeyLetter));
  AddPicture(out, "RoundBack", DrawRoundPanel());
  AddPicture(out, "TimeBack", DrawTimePanel());
  AddPicture(out, "Brid", DrawShotIcon());
  // The pictures that show the fire key, for each letter that other
  // keyboard layouts put at its place: as overlays of the plain ones.
  const Canvas title = DrawTitle(kDefaultKeyLetter), start = DrawStartPrompt(kDefaultKeyLetter);
  const Canvas board = DrawScorePanel(kDefaultKeyLetter);
  for (const char* key : kKeyCapVariants) {
    const std::string suffix = std::string("-") + key;
    AddPicture(out, "Title" + suffix, LetterOverlay(title, DrawTitle(key), "Title" + suffix));
    AddPicture(out, "Start" + suffix, LetterOverlay(start, DrawStartPrompt(key), "Start" + suffix));
    AddPicture(out, "ScoreBack" + suffix, LetterOverlay(board, DrawScorePanel(key), "ScoreBack" + suffix));
  }

  AddWave(out, "Logo", MakeLogoChime());
  AddWave(out, "Start", MakeStartJingle());
  AddWave(out, "Shot", MakeShot());
  AddWave(out, "Ready", MakeReadySignal());
  AddWave(out, "Go", MakeGoSignal());
  AddWave(out, "Wav000", MakeTallyTick());
  AddWave(out, "HighScore", MakeHighScoreFanfare());

  out.push_back({"Midi/001.mid", "", "", MakeGalleryWaltz()});
  out.push_back({"", "ICON", "MAIN", EncodeBitmap32(DrawIcon())});
  // The desktop's icon theme, one picture a size (packaging/icon_export.cpp).
  for (int size : kIconSizes)
    out.push_back({"Icon/kestravo-" + std::to_string(size) + ".bmp", "", "", EncodeBitmap32(DrawIcon(size))});
  return out;
}

std::vector<Bytes> WindowsIconImages() {
  std::vector<Bytes> images;
  for (int size : {16, 24, 32, 48, 64}) images.push_back(EncodeBitmap32(DrawIcon(size)));
  // The 64-pixel picture four times over, each pixel a sharp 4 x 4 block.
  const Canvas icon = DrawIcon(64);
  Canvas large(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) large.Set(x, y, icon.Get(x / 4, y / 4));
  images.push_back(EncodeBitmap32(large));
  return images;
}

}  // namespace assetgen
