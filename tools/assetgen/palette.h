// The game's colours: a night fairground. Deep blue-violet sky, warm bulb
// light (reds, oranges, golds), wood and brass for the booth and the rifle,
// and a few cool accents. Every value is exact on the 16-bit screen.
#pragma once

#include "canvas.h"

namespace assetgen::pal {

// Night sky, darkest first.
constexpr Rgb kBlack = Snap565(0, 0, 0);
constexpr Rgb kNight = Snap565(14, 10, 36);
constexpr Rgb kDusk = Snap565(30, 22, 68);
constexpr Rgb kTwilight = Snap565(54, 40, 108);
constexpr Rgb kHaze = Snap565(90, 70, 146);

// Greys and steel.
constexpr Rgb kIron = Snap565(36, 36, 52);
constexpr Rgb kSteel = Snap565(78, 86, 112);
constexpr Rgb kSilver = Snap565(148, 158, 180);
constexpr Rgb kPearl = Snap565(212, 216, 232);
constexpr Rgb kWhite = Snap565(255, 255, 255);

// Warm lights.
constexpr Rgb kWine = Snap565(52, 8, 22);
constexpr Rgb kMaroon = Snap565(96, 16, 34);
constexpr Rgb kRed = Snap565(196, 30, 48);
constexpr Rgb kScarlet = Snap565(244, 72, 60);
constexpr Rgb kOrange = Snap565(250, 142, 34);
constexpr Rgb kGold = Snap565(252, 198, 50);
constexpr Rgb kYellow = Snap565(255, 238, 112);
constexpr Rgb kCream = Snap565(255, 246, 216);

// Wood and brass.
constexpr Rgb kUmber = Snap565(52, 26, 14);
constexpr Rgb kBrown = Snap565(108, 56, 28);
constexpr Rgb kTan = Snap565(166, 96, 48);
constexpr Rgb kSand = Snap565(220, 156, 92);
constexpr Rgb kBrassDark = Snap565(132, 86, 20);
constexpr Rgb kBrass = Snap565(210, 160, 50);

// Cool accents.
constexpr Rgb kNavy = Snap565(20, 34, 96);
constexpr Rgb kBlue = Snap565(40, 86, 200);
constexpr Rgb kSky = Snap565(84, 172, 240);
constexpr Rgb kCyan = Snap565(150, 232, 255);
constexpr Rgb kTeal = Snap565(22, 116, 124);
constexpr Rgb kPlum = Snap565(88, 24, 92);
constexpr Rgb kMagenta = Snap565(212, 48, 150);
constexpr Rgb kPink = Snap565(255, 144, 204);
constexpr Rgb kLeaf = Snap565(40, 148, 72);
constexpr Rgb kMint = Snap565(124, 220, 144);

}  // namespace assetgen::pal
