// The pictures fit the places the game draws them at: the targets' rings on
// the scoring bands, the digits in their cells and on their panels' wells,
// the start prompt on its band, the frame open in the middle.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "asset_names.h"
#include "asset_reader.h"

using namespace assets_test;

namespace {

Picture Load(const std::string& name) { return DecodeBitmap24(ReadBytes(BuildRoot() + "/Bmp/" + name + ".bmp")); }

bool Clear(const Picture& p, int x, int y) { return p.At(x, y) == kKey; }

int Luma(std::uint32_t rgb) { return ((rgb >> 16 & 0xFF) * 3 + (rgb >> 8 & 0xFF) * 6 + (rgb & 0xFF)) / 10; }

std::string Target(int frame) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "Target%03d", frame);
  return buf;
}

// Points for a hole d pixels across from a target's centre.
int Points(int d) {
  static const int edges[] = {1, 3, 5, 7, 9, 11, 13, 16, 19, 22};
  for (int band = 0; band < 10; ++band)
    if (d <= edges[band]) return 10 - band;
  return 0;
}

}  // namespace

TEST(PictureLayout, NoPaintedPixelTurnsIntoTheKeyOnScreen) {
  for (const std::string& name : PictureNames()) {
    SCOPED_TRACE(name);
    Picture p = Load(name);
    ASSERT_GT(p.width, 0);
    for (std::uint32_t px : p.pixels)
      if (px != kKey) {
        ASSERT_NE(To565(px), To565(kKey));
      }
  }
}

TEST(PictureLayout, TargetsAre46SquareWithTheBullsEyeAt23) {
  for (int f = 0; f < 10; ++f) {
    SCOPED_TRACE(f);
    Picture t = Load(Target(f));
    ASSERT_EQ(t.width, 46);
    ASSERT_EQ(t.height, 46);
    EXPECT_FALSE(Clear(t, 23, 23));
    EXPECT_TRUE(Clear(t, 0, 0));
    EXPECT_TRUE(Clear(t, 45, 45));
  }
  // Facing the player, the bull's-eye is the pixel at (23, 23) and the rings
  // are centred on it both ways.
  Picture face = Load(Target(9));
  for (int d = 1; d <= 22; ++d) {
    EXPECT_EQ(face.At(23 - d, 23), face.At(23 + d, 23)) << d;
    EXPECT_EQ(face.At(23, 23 - d), face.At(23, 23 + d)) << d;
  }
}

TEST(PictureLayout, TheRingsOnTheLineOfFireAreTheScoringBands) {
  // Row 23 lies on the line of fire. Going out from the centre, the colour
  // changes exactly where the points change; the painted rim is the last
  // pixel that still scores, and beyond it nothing is painted.
  Picture face = Load(Target(9));
  for (int d = 0; d < 21; ++d) {
    SCOPED_TRACE(d);
    bool sameBand = Points(d) == Points(d + 1);
    EXPECT_EQ(face.At(23 + d, 23) == face.At(23 + d + 1, 23), sameBand);
    EXPECT_EQ(face.At(23 - d, 23) == face.At(23 - d - 1, 23), sameBand);
  }
  EXPECT_FALSE(Clear(face, 1, 23));   // d = 22: 1 point
  EXPECT_FALSE(Clear(face, 45, 23));
  EXPECT_TRUE(Clear(face, 0, 23));    // d = 23: no points
}

TEST(PictureLayout, TargetsTurnFromEdgeOnToFacing) {
  int previous = 0;
  for (int f = 0; f < 10; ++f) {
    Picture t = Load(Target(f));
    int width = 0;
    for (int x = 0; x < t.width; ++x) width += Clear(t, x, 23) ? 0 : 1;
    if (f == 0) {
      EXPECT_LE(width, 3);
    }
    EXPECT_GE(width, previous) << f;
    previous = width;
  }
  EXPECT_EQ(previous, 45);
}

TEST(PictureLayout, DigitsStayInsideTheirCells) {
  struct Strip {
    const char* name;
    int cell;
  };
  for (Strip s : {Strip{"Number", 10}, Strip{"Number2", 32}}) {
    SCOPED_TRACE(s.name);
    Picture p = Load(s.name);
    ASSERT_EQ(p.width, 10 * s.cell);
    std::set<std::vector<std::uint32_t>> glyphs;
    for (int d = 0; d < 10; ++d) {
      std::vector<std::uint32_t> glyph;
      int painted = 0;
      for (int y = 0; y < p.height; ++y)
        for (int x = d * s.cell; x < (d + 1) * s.cell; ++x) {
          glyph.push_back(p.At(x, y));
          painted += Clear(p, x, y) ? 0 : 1;
        }
      EXPECT_GT(painted, 0) << d;
      glyphs.insert(glyph);
      // The first and last column of each cell are clear, so digits drawn
      // side by side never touch.
      for (int y = 0; y < p.height; ++y) {
        EXPECT_TRUE(Clear(p, d * s.cell, y)) << d;
        EXPECT_TRUE(Clear(p, (d + 1) * s.cell - 1, y)) << d;
      }
    }
    EXPECT_EQ(glyphs.size(), 10u);
  }
}

TEST(PictureLayout, DigitsLandOnTheDarkWellsOfTheirPanels) {
  struct Place {
    const char* panel;
    const char* strip;
    int cell, x, y;  // digit position relative to the panel
  };
  const Place places[] = {
      {"TimeBack", "Number", 10, 62, 1},   {"TimeBack", "Number", 10, 78, 1},   {"TimeBack", "Number", 10, 88, 1},
      {"RoundBack", "Number", 10, 88, 1},  {"ScoreBack", "Number2", 32, 5, 18}, {"ScoreBack", "Number2", 32, 37, 18},
      {"ScoreBack", "Number2", 32, 69, 18}, {"ScoreBack", "Number2", 32, 5, 20}, {"ScoreBack", "Number2", 32, 37, 20},
      {"ScoreBack", "Number2", 32, 69, 20}, {"Title", "Number", 10, 270, 9},   {"Title", "Number", 10, 280, 9},
      {"Title", "Number", 10, 290, 9},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(std::string(place.panel) + " " + std::to_string(place.x) + "," + std::to_string(place.y));
    Picture panel = Load(place.panel), strip = Load(place.strip);
    for (int d = 0; d < 10; ++d)
      for (int y = 0; y < strip.height; ++y)
        for (int x = 0; x < place.cell; ++x) {
          if (Clear(strip, d * place.cell + x, y)) continue;
          int px = place.x + x, py = place.y + y;
          ASSERT_TRUE(px < panel.width && py < panel.height);
          ASSERT_LT(Luma(panel.At(px, py)), 48) << "digit " << d << " at " << px << "," << py;
        }
  }
}

TEST(PictureLayout, PanelsLineUpInOneColumn) {
  EXPECT_EQ(Load("TimeBack").width, 106);
  EXPECT_EQ(Load("RoundBack").width, 106);
  EXPECT_EQ(Load("ScoreBack").width, 106);
  // Stacked at y = 104, 123 and 175, they do not overlap.
  EXPECT_LE(104 + Load("TimeBack").height, 123);
  EXPECT_LE(123 + Load("RoundBack").height, 141);  // the shot icons start at 141
}

TEST(PictureLayout, TheStartPromptLooksTheSameOnItsBandBothWays) {
  Picture start = Load("Start"), title = Load("Title");
  ASSERT_EQ(start.width, 100);
  ASSERT_EQ(title.width, 320);
  ASSERT_EQ(title.height, 240);
  const std::uint32_t band = start.At(0, 0);
  int bandPixels = 0;
  for (int y = 0; y < start.height; ++y)
    for (int x = 0; x < start.width; ++x) {
      std::uint32_t s = start.At(x, y);
      // Nothing in the prompt is transparent either way: no key, no black.
      ASSERT_NE(s, kKey);
      ASSERT_NE(To565(s), 0);
      if (s == band) {
        ++bandPixels;
        EXPECT_EQ(title.At(110 + x, 175 + y), band) << x << "," << y;
      }
    }
  EXPECT_GT(bandPixels, start.width * start.height / 2);
  // The half mix of band over band is the band itself.
  const std::uint16_t b = To565(band);
  EXPECT_EQ(static_cast<std::uint16_t>(((b >> 1) & 0x7BEF) * 2), b);
}

TEST(PictureLayout, TheTitleAndLogoAreOpaqueAndFitTheScreen) {
  Picture title = Load("Title");
  for (std::uint32_t px : title.pixels) ASSERT_NE(px, kKey);
  Picture logo = Load("Logo");
  EXPECT_LE(logo.width, 320);
  EXPECT_LE(logo.height, 240);
  // The logo's edge is black, the value its fade leaves out, so it has no
  // visible border on the black screen.
  for (int x = 0; x < logo.width; ++x) {
    EXPECT_EQ(To565(logo.At(x, 0)), 0);
    EXPECT_EQ(To565(logo.At(x, logo.height - 1)), 0);
  }
}

TEST(PictureLayout, CrossHairAndHoleAreCentredOnTheirMiddlePixel) {
  for (const char* name : {"Cursor", "Hole"}) {
    SCOPED_TRACE(name);
    Picture p = Load(name);
    EXPECT_EQ(p.width % 2, 1);
    EXPECT_EQ(p.height % 2, 1);
  }
  Picture cursor = Load("Cursor");
  for (int y = 0; y < cursor.height; ++y)
    for (int x = 0; x < cursor.width; ++x) {
      EXPECT_EQ(Clear(cursor, x, y), Clear(cursor, cursor.width - 1 - x, y));
      EXPECT_EQ(Clear(cursor, x, y), Clear(cursor, x, cursor.height - 1 - y));
    }
  EXPECT_FALSE(Clear(cursor, cursor.width / 2, cursor.height / 2));
}

TEST(PictureLayout, ShotIconsFitTheirFifteenPixelSpacing) { EXPECT_LE(Load("Brid").width, 14); }

TEST(PictureLayout, TheFrameNeverCoversWhatThePlayerAimsAt) {
  // The frame is drawn at (5, 5) over everything. Its night (stars, the
  // string of bulbs) may fill the margins, the gaps between the target
  // columns and the band under the row, but never a target, the line the
  // cross-hair and the holes lie on, a points digit of the tally, or the
  // booth and panels below y = 80.
  Picture frame = Load("Frame");
  ASSERT_EQ(frame.width, 310);
  ASSERT_EQ(frame.height, 230);
  auto inTargetColumn = [](int x) {
    for (int k = 0; k < 5; ++k)
      if (x >= 27 + 55 * k && x < 73 + 55 * k) return true;
    return false;
  };
  auto inPointsDigit = [](int x, int y) {
    for (int i = 0; i < 5; ++i)
      if (x >= 260 - 55 * i && x < 280 - 55 * i && y >= 75 && y < 89) return true;
    return false;
  };
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      if (Clear(frame, x, y)) continue;
      const int sx = x + 5, sy = y + 5;
      const bool corner = (x < 12 || x >= frame.width - 12) && y >= frame.height - 12;
      const bool border = sx < 7 || sx >= 313 || sy >= 230 || corner;
      SCOPED_TRACE(std::to_string(sx) + "," + std::to_string(sy));
      // The targets' faces, from the awning's edge down to the row's bottom.
      ASSERT_FALSE(inTargetColumn(sx) && sy >= 25 && sy < 71);
      // The cross-hair's centre and every hole: x from 7 to 312 on y = 48,
      // with the cross-hair's 15-pixel height around it.
      ASSERT_FALSE(sx >= 7 && sx < 313 && sy >= 41 && sy < 56);
      ASSERT_FALSE(inPointsDigit(sx, sy));
      ASSERT_FALSE(sy >= 80 && !border);
    }
  // A border all round: the posts and the top and bottom strips.
  for (int y = 0; y < frame.height; ++y) {
    EXPECT_FALSE(Clear(frame, 0, y));
    EXPECT_FALSE(Clear(frame, frame.width - 1, y));
  }
  for (int x = 0; x < frame.width; ++x) {
    EXPECT_FALSE(Clear(frame, x, 0));
    EXPECT_FALSE(Clear(frame, x, frame.height - 1));
  }
}

TEST(PictureLayout, TheGunPicturesFillTheScreenBelowTheTargets) {
  for (const std::string& name : PictureNames()) {
    if (name.rfind("GunSet", 0) != 0 && name.rfind("Kestravo", 0) != 0) continue;
    SCOPED_TRACE(name);
    Picture p = Load(name);
    EXPECT_EQ(p.width, 320);   // drawn at (0, 80): the whole width,
    EXPECT_EQ(p.height, 160);  // down to the bottom of the screen
  }
}

TEST(PictureLayout, TheScoreBoardStandsInTheFrameAndItsPlaqueShowsOnlyAlone) {
  // In the HUD (at y = 175) the board stands in an opening of the frame's
  // bottom strip, its rim on the strip's outer edge at y = 234: nothing of
  // the frame covers its rim, and nothing of it shows below the frame.
  // Alone on the final screen (at y = 80) it shows whole, with its big
  // digits 20 rows below its top, and under it the plaque that says how to
  // go on, in rows the HUD never shows.
  Picture board = Load("ScoreBack"), digits = Load("Number2"), frame = Load("Frame");
  const int rimEnd = 234 - 175;  // the board's first row at or below the strip's edge
  const int digitsEnd = 20 + digits.height;
  ASSERT_GE(rimEnd, digitsEnd + 3);
  for (int x = 9; x < 97; ++x) EXPECT_LT(Luma(board.At(x, digitsEnd)), 48) << x;
  EXPECT_GT(Luma(board.At(3, rimEnd - 2)), 80);  // the rim, beside the well
  // (The corner's rosette may reach over the board's outermost column.)
  for (int y = 230; y < 234; ++y)
    for (int x = 200; x < 200 + board.width - 1; ++x) ASSERT_TRUE(Clear(frame, x - 5, y - 5)) << x << "," << y;
  for (int y = rimEnd + 1; y < 240 - 175; ++y)
    for (int x = 0; x < board.width; ++x) ASSERT_TRUE(Clear(board, x, y)) << x << "," << y;
  int plaque = 0;
  for (int y = 240 - 175; y < board.height; ++y)
    for (int x = 0; x < board.width; ++x) plaque += Clear(board, x, y) ? 0 : 1;
  EXPECT_GT(plaque, board.width * 10);
  EXPECT_LE(80 + board.height, 240);
}

TEST(PictureLayout, EachKeyLetterOverlayChangesOnlyTheLetter) {
  // The pictures that show the fire key come with an overlay for the
  // letters other layouts put at its place: the picture's size, transparent
  // but for a few small places (the key caps and the legend's letter), where
  // it differs from the plain picture.
  for (const char* name : {"Title", "Start", "ScoreBack"})
    for (const char* letter : {"Y", "W"}) {
      SCOPED_TRACE(std::string(name) + "-" + letter);
      Picture plain = Load(name), overlay = Load(std::string(name) + "-" + letter);
      ASSERT_EQ(overlay.width, plain.width);
      ASSERT_EQ(overlay.height, plain.height);
      int painted = 0;
      for (std::size_t i = 0; i < plain.pixels.size(); ++i) {
        if (overlay.pixels[i] == kKey) continue;
        ++painted;
        EXPECT_NE(overlay.pixels[i], plain.pixels[i]) << i;
        EXPECT_NE(plain.pixels[i], kKey) << i;  // only over what the picture shows
      }
      EXPECT_GT(painted, 0);
      EXPECT_LT(painted, 100);
    }
}

TEST(PictureLayout, AHoleShowsOnBlackAsOnATarget) {
  // The dark core reads on a target face; light splinters around it read
  // on the night between the targets.
  Picture hole = Load("Hole");
  EXPECT_LT(Luma(hole.At(hole.width / 2, hole.height / 2)), 48);
  int light = 0;
  for (std::uint32_t px : hole.pixels) light += px != kKey && Luma(px) >= 120 ? 1 : 0;
  EXPECT_GE(light, 6);
}

TEST(PictureLayout, TheLogoSurvivesAFadeSlightlyAboveFullBrightness) {
  // The brightness fade truncates field x factor; a slow pass can leave the
  // factor at about 1.03 or more, and a field that reaches its top + 1
  // spills into the next one.
  Picture logo = Load("Logo");
  for (std::uint32_t px : logo.pixels) {
    const std::uint16_t v = To565(px);
    const int r = v >> 11, g = (v >> 5) & 0x3F, b = v & 0x1F;
    ASSERT_LT(static_cast<int>(r * 1.06), 32);
    ASSERT_LT(static_cast<int>(g * 1.06), 64);
    ASSERT_LT(static_cast<int>(b * 1.06), 32);
  }
}
