// The shot icon: the emblem's kestrel in miniature, one per shot left.
#include "art.h"
#include "palette.h"

namespace assetgen {

Canvas DrawShotIcon() {
  Canvas c(13, 11);
  c.Grid(0, 0,
         {
             "d...........d",
             "dd..sssss..dd",
             ".dd.skwks.dd.",
             ".ttd.wyw.dtt.",
             "..tttcccttt..",
             "...ttccctt...",
             ".....ccc.....",
             ".....sss.....",
             "....sssss....",
             "....kkkkk....",
             ".....www.....",
         },
         {{'d', pal::kBrown},
          {'t', pal::kTan},
          {'s', pal::kSilver},
          {'w', pal::kCream},
          {'k', pal::kIron},
          {'y', pal::kGold},
          {'c', pal::kSand}});
  return c;
}

}  // namespace assetgen
