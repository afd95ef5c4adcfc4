#include "graphics/blit.h"

#include <algorithm>
#include <cstdint>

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

  // Cut the destination to the clip list and the source by the same amount,
  // in 64 bits: a position near the end of int's range plus the width passes
  // it, and a long may be 32 bits (Windows, WebAssembly).
  std::int64_t cutSx = srcLeft, cutSy = srcTop;
  std::int64_t cutLeft = x, cutTop = y;
  std::int64_t cutRight = cutLeft + (srcRight - srcLeft), cutBottom = cutTop + (srcBottom - srcTop);
  if (cutLeft < 0) {
    cutSx -= cutLeft;
    cutLeft = 0;
  }
  if (cutTop < 0) {
    cutSy -= cutTop;
    cutTop = 0;
  }
  cutRight = std::min<std::int64_t>(cutRight, std::min(kClipListWidth, BackBuffer->width));
  cutBottom = std::min<std::int64_t>(cutBottom, std::min(kClipListHeight, BackBuffer->height));
  if (cutRight <= cutLeft || cutBottom <= cutTop) return;
  if (!platform::FramesSeen()) return;
  // Inside the screen and the picture from here on.
  const long sx = static_cast<long>(cutSx), sy = static_cast<long>(cutSy);
  const long left = static_cast<long>(cutLeft), top = static_cast<long>(cutTop);
  const long right = static_cast<long>(cutRight), bottom = static_cast<long>(cutBottom);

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
