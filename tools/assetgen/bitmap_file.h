// Windows bitmap files: 24-bit pictures for the game, 32-bit with alpha for
// the window icon.
#pragma once

#include "bytes.h"
#include "canvas.h"

namespace assetgen {

// An uncompressed bottom-up 24-bit bitmap with a 40-byte info header and the
// exact pixel byte count in biSizeImage (the game's reader relies on it).
Bytes EncodeBitmap24(const Canvas& picture);

// A 32-bit bitmap with a version-4 header and explicit channel masks, alpha
// included: key pixels become fully transparent, everything else opaque.
Bytes EncodeBitmap32(const Canvas& picture);

}  // namespace assetgen
