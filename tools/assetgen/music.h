// The gallery's music: an original fairground waltz for a band organ.
#pragma once

#include "bytes.h"

namespace assetgen {

// The whole piece as a type-1 standard MIDI file that loops cleanly from its
// last bar back to its first.
Bytes MakeGalleryWaltz();

}  // namespace assetgen
