// The player's own loudness over the game's mix, set outside the game: by
// launch options and their remembered values on the desktop, by the page's
// mute control in a browser.
#pragma once

namespace platform {

// Levels in percent: 100 plays the mix as it is, 0 silences it.
struct PlayerVolume {
  int effects = 100;  // the sound effects
  int music = 100;    // the music
};

// The levels now. Cheap, and safe to call from the audio thread: the mixer
// asks on every block, so a change is heard within one.
PlayerVolume CurrentPlayerVolume();

}  // namespace platform
