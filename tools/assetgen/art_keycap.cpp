// The key cap that the prompts show a key on: a light key with a darker
// front edge and the key's letter in it, as on the title's start prompt.
#include "art.h"
#include "palette.h"
#include "pixel_font.h"

namespace assetgen {

void DrawKeyCap(Canvas& c, int x, int textY, const std::string& key) {
  c.FillRect(x, textY - 3, kKeyCapWidth, kFontHeight + 6, pal::kUmber);
  c.FillRect(x + 1, textY - 2, kKeyCapWidth - 2, kFontHeight + 3, pal::kCream);
  c.FillRect(x + 1, textY + kFontHeight + 1, kKeyCapWidth - 2, 1, pal::kSand);
  DrawText(c, x + (kKeyCapWidth - TextWidth(key, false) + 1) / 2, textY - 1, key, pal::kMaroon, false);
}

}  // namespace assetgen
