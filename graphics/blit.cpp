#include "graphics/blit.h"

#include <algorithm>

#include "graphics/display.h"
#include "graphics/object_table.h"
#include "graphics/pixel_rows.h"
#include "platform/display.h"

Rect ClipRect;

namespace {

// The back buffer's clip list: the blits never draw outside the 320 x 240
// screen, whatever the rectangle asked for.
constexpr int kClipListWidth = 320;
constexpr int kClipListHeight = 240;

}  // namespace

void SetClipRect(int left, int top, int right, int bottom) { ClipRect = {left, top, right, bottom}; }

int ClearScreen() {
  if (!BackBuffer) return kDrawFailed;
  if (!platform::FramesSeen()) return kDrawOk;
  for (int y = 0; y < BackBuffer->height; ++y) std::fill_n(BackBuffer->Row(y), BackBuffer->width, 0);
  return kDrawOk;
}

void DrawObject(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom,
                int /*mode*/) {
  if (!BackBuffer || object < 0 || object >= kObjectCount) return;
  const Surface* source = ObjectTable[object].surface;
  // A blit with the source colour key needs a key, and a source rectangle
  // that lies within the picture; anything else is refused whole.
  if (!source || !source->hasColorKey) return;
  if (srcLeft < 0 || srcTop < 0 || srcRight > source->width || srcBottom > source->height ||
      srcLeft > srcRight || srcTop > srcBottom)
    return;

  // Cut the destination to the clip list and the source by the same amount.
  long sx = srcLeft, sy = srcTop;
  long left = x, top = y;
  long right = left + (srcRight - srcLeft), bottom = top + (srcBottom - srcTop);
  const long clipRight = std::min(kClipListWidth, BackBuffer->width);
  const long clipBottom = std::min(kClipListHeight, BackBuffer->height);
  if (left < 0) {
    sx -= left;
    left = 0;
  }
  if (top < 0) {
    sy -= top;
    top = 0;
  }
  right = std::min(right, clipRight);
  bottom = std::min(bottom, clipBottom);
  if (right <= left || bottom <= top) return;
  if (!platform::FramesSeen()) return;

  const std::uint16_t key = static_cast<std::uint16_t>(source->colorKey);
  const long width = right - left;
  if (const KeySpans* spans = CurrentKeySpans(*source, source->colorKey)) {
    // A picture known since it loaded: copy its opaque stretches, skip the
    // transparent ones, test pixels only where the two are mixed.
    // Rows with nothing to draw above and below are left out.
    const long skip = std::max(0L, spans->firstRow - sy);
    const long rows = std::min(bottom - top, spans->endRow - sy) - skip;
    if (rows <= 0) return;
    PixelRows().spans({spans, source->Row(static_cast<int>(sy + skip)) + sx, source->pitch,
                       BackBuffer->Row(static_cast<int>(top + skip)) + left, BackBuffer->pitch, sx, sy + skip, width,
                       rows, key});
    return;
  }
  const KeyedRowFn keyed = PixelRows().keyed;
  for (long row = 0; row < bottom - top; ++row) {
    keyed(source->Row(static_cast<int>(sy + row)) + sx, BackBuffer->Row(static_cast<int>(top + row)) + left, width,
          key);
  }
}
