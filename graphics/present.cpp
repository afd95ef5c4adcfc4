#include "graphics/present.h"

#include "graphics/display.h"
#include "graphics/present_rect.h"
#include "platform/display.h"

void PresentFrame() {
  if (!DisplayExists() || !BackBuffer) return;
  if (!platform::WaitForVerticalBlank()) return;
  // A plain copy of the whole back buffer, unscaled: the destination must be
  // the screen itself, or the copy is refused and the frame not shown.
  const Rect screen{0, 0, ScreenWidth, ScreenHeight};
  const Rect& source = PresentSourceRect;
  if (!(PresentRect == screen)) return;
  if (source.left < 0 || source.top < 0 || source.right > BackBuffer->width ||
      source.bottom > BackBuffer->height || source.right - source.left != ScreenWidth ||
      source.bottom - source.top != ScreenHeight)
    return;
  platform::ShowFrame(BackBuffer->Row(source.top) + source.left, ScreenWidth, ScreenHeight,
                      BackBuffer->pitch);
}

void SetPresentOrigin(int x, int y) { PresentRect = {x, y, x + ScreenWidth, y + ScreenHeight}; }
