#include <cstdint>

#include "graphics/object_table.h"

std::uint32_t MatchColor(Surface* surface, int colour) {
  if (!surface || !surface->pixels) return 0xFFFFFFFFu;
  // Write the colour into the first pixel, read back what the surface made
  // of it, and put the pixel back as it was.
  std::uint16_t* first = surface->pixels;
  const std::uint16_t saved = *first;
  *first = static_cast<std::uint16_t>(ColorToPixel(surface->format, static_cast<std::uint32_t>(colour)));
  std::uint32_t value = *first;
  if (surface->format.bitCount < 32) value &= (1u << surface->format.bitCount) - 1;
  *first = saved;
  return value;
}

int SetSurfaceColorKey(Surface* surface, int colour) {
  const std::uint32_t value = MatchColor(surface, colour);
  if (!surface) return kDrawFailed;
  surface->hasColorKey = true;
  surface->colorKey = value;
  return kDrawOk;
}
