// kestravo: the game in a real window.
#include "platform/game_main.h"
#include "platform/gm_synth.h"

int main(int, char**) {
  // The soundfont loads while the window and the display come up.
  platform::LoadMidiSynthAhead();
  return WinMain();
}
