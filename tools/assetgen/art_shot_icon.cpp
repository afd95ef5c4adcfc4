// The shot icon: a little kestrel on a twig, one per shot left. Six of them
// sit side by side 15 pixels apart, so the twigs join into one branch.
#include "art.h"
#include "palette.h"

namespace assetgen {

Canvas DrawShotIcon() {
  Canvas c(14, 12);
  c.Grid(0, 0,
         {
             ".....ggg......",
             "....gggeg.....",
             "...ygwkgg.....",
             "....wkrrrr....",
             "....wkrdrrr...",
             "....wwrrdrrr..",
             ".....wrrrdrr..",
             ".....wwrrrggg.",
             "......ww..ggg.",
             "......t....gg.",
             "bbbbbbttbbbbbb",
             "..n.......n...",
         },
         {{'g', pal::kSilver},
          {'e', pal::kBlack},
          {'y', pal::kGold},
          {'w', pal::kCream},
          {'k', pal::kIron},
          {'r', pal::kTan},
          {'d', pal::kUmber},
          {'t', pal::kYellow},
          {'b', pal::kBrown},
          {'n', pal::kLeaf}});
  return c;
}

}  // namespace assetgen
