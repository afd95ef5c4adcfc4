// What the player's keyboard layout prints on its keys. The game reads keys
// by their place, so its prompts show the letter that is on the key at the
// place they mean.
#pragma once

namespace platform {

// The capital letter A to Z that the player's layout puts on the key at the
// place of a US keyboard's Z (the fire and start key); '\0' when that key
// carries no such letter or the layout is not known.
char LetterAtZ();

}  // namespace platform
