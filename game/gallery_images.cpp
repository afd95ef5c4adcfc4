/*
 * Hands every caller the same lazily built set of picture handles.
 */
#include "game/gallery_images.h"

GalleryImages& Gallery() {
  static GalleryImages images;
  return images;
}
