// Every picture of the game, each made by its own drawing code.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

namespace assetgen {

// Where the game draws things; the pictures are laid out to fit them.
namespace layout {
constexpr int kDigitCell = 10;      // small digit strip cell width
constexpr int kDigitHeight = 14;
constexpr int kBigDigitCell = 32;   // big digit strip cell width
constexpr int kBigDigitHeight = 36;
constexpr int kTargetSize = 46;
constexpr int kTargetCentre = 23;   // bull's-eye pixel, both axes
constexpr int kGunX = 0, kGunY = 80;
constexpr int kGunWidth = 320, kGunHeight = 160;
constexpr int kPanelX = 200;
constexpr int kPanelWidth = 106;
constexpr int kTimePanelY = 104, kRoundPanelY = 123, kScorePanelY = 175;
constexpr int kStartX = 110, kStartY = 175;
constexpr int kStartWidth = 100, kStartHeight = 16;
constexpr int kFrameX = 5, kFrameY = 5;
constexpr int kFrameWidth = 310, kFrameHeight = 230;
}  // namespace layout

// The letter that the prompts show on their key cap for the fire and start
// key (the key at Z's place): Z on a QWERTY keyboard. The pictures that
// show it also come with an overlay for each letter other layouts put there
// (KeyCapVariants), named after its letter ("Title-Y"): the pixels that
// letter changes, laid over the plain picture by the loader.
constexpr const char* kDefaultKeyLetter = "Z";
constexpr const char* kKeyCapVariants[] = {"Y", "W"};

// Title and logo.
Canvas DrawLogo();
Canvas DrawTitle(const std::string& key);
Canvas DrawStartPrompt(const std::string& key);
// The colour of the band behind the start prompt, shared by both pictures.
Rgb StartBandColour();

// Numbers.
Canvas DrawDigitStrip();
Canvas DrawBigDigitStrip();

// The gallery.
std::vector<Canvas> DrawTargets();     // 10 frames, edge-on to facing
std::vector<Canvas> DrawGunRaise();    // 11 frames, lowered to aimed
std::vector<Canvas> DrawGunFiring();   // 8 frames
// The booth under the targets that every gun picture shows behind the
// rifle, with the sign for the waiting player lit or dark.
Canvas DrawBooth(bool signLit);
Canvas DrawCursor();
Canvas DrawHole();
Canvas DrawFrame();
Canvas DrawTimePanel();
Canvas DrawRoundPanel();
Canvas DrawScorePanel(const std::string& key);
Canvas DrawShotIcon();

// The window icon (key pixels become transparent), 64 pixels square.
Canvas DrawIcon();
// The icon drawn for a size of its own: 16, 22, 24, 32, 48 or 64 pixels.
Canvas DrawIcon(int size);
// The sizes the icon is drawn for, smallest first.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64};

// Shared pieces.
// A key cap 11 pixels wide with `key` on it, for a line of text whose top
// row is textY (the cap reaches 3 rows above and below it).
constexpr int kKeyCapWidth = 11;
void DrawKeyCap(Canvas& canvas, int x, int textY, const std::string& key);
// The kestrel emblem, about size wide.
Canvas DrawEmblem(int size);
// "KESTRAVO" in the big lettering.
Canvas DrawTitleLettering();

}  // namespace assetgen
