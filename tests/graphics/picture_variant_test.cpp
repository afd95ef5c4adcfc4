// The picture loaded on a keyboard whose fire key carries another letter.
#include "graphics/picture_variant.h"

#include <gtest/gtest.h>

TEST(PictureVariant, OnlyThePicturesWithTheKeyComeInALetterVersion) {
  struct Case {
    const char* name;
    char letter;
    const char* variant;
  };
  const Case cases[] = {
      {"Bmp\\Title.bmp", 'Y', "Bmp\\Title-Y.bmp"},
      {"Bmp\\Start.bmp", 'W', "Bmp\\Start-W.bmp"},
      {"Bmp\\ScoreBack.bmp", 'Y', "Bmp\\ScoreBack-Y.bmp"},
      // Names compare as the loaders compare them: any case, either slash.
      {"bmp/title.BMP", 'W', "bmp/title-W.BMP"},
      // A US layout, no letter at all, or something that is no capital.
      {"Bmp\\Title.bmp", 'Z', ""},
      {"Bmp\\Title.bmp", '\0', ""},
      {"Bmp\\Title.bmp", 'y', ""},
      {"Bmp\\Title.bmp", ';', ""},
      // Pictures that show no key, and names that only start alike.
      {"Bmp\\GunSet000.bmp", 'Y', ""},
      {"Bmp\\Logo.bmp", 'W', ""},
      {"Bmp\\Title.bmpx", 'Y', ""},
      {"Bmp\\Titl.bmp", 'Y', ""},
      {"", 'Y', ""},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyLetterVariant(c.name, c.letter), c.variant) << c.name << " " << c.letter;
}
