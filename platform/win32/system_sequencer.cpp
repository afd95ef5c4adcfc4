// The system's own command-string sequencer: the MCI sequencer of winmm,
// playing through the system's MIDI synthesizer (on Windows the built-in
// software synthesizer, or whatever MIDI output the player has chosen). The
// game's command strings go to mciSendStringW as they are, and with notify
// its MM_MCINOTIFY comes to the game window, through the window procedure,
// when the piece ends.
//
// A machine without a MIDI output, or without the MCI sequencer (Wine
// without a MIDI device, a server edition), has no system sequencer: the
// game plays the music on its own sequencer and synthesizer in the mixer.
// So does a player who turned the music down (--music-volume below 100):
// the system's synthesizer plays outside the game's mixer, where the
// player's level cannot reach.
#include "platform/system_sequencer.h"

#include <cstring>
#include <string>

#include "platform/player_volume.h"
#include "platform/win32/win32_window.h"
#include "platform/shared/windows/wide_text.h"

#include <mmsystem.h>

namespace platform {
namespace {

bool Probe() {
  if (midiOutGetNumDevs() == 0) return false;
  wchar_t reply[16] = {};
  if (mciSendStringW(L"capability sequencer can play", reply, 16, nullptr) != 0) return false;
  return _wcsicmp(reply, L"true") == 0;
}

}  // namespace

bool HasSystemSequencer() {
  static const bool has = Probe();
  return has && CurrentPlayerVolume().music >= 100;
}

int SystemSequencerCommand(const char* command, char* reply, unsigned replySize, bool notify) {
  if (reply && replySize) reply[0] = '\0';
  if (!command) return 1;
  const std::wstring wide = WideFromUtf8(command);
  wchar_t answer[256] = {};
  const MCIERROR error =
      mciSendStringW(wide.c_str(), answer, 256, notify ? win32::GameHwnd() : nullptr);
  if (reply && replySize) {
    const std::string utf8 = Utf8FromWide(answer);
    std::size_t length = utf8.size() < replySize - 1 ? utf8.size() : replySize - 1;
    std::memcpy(reply, utf8.data(), length);
    reply[length] = '\0';
  }
  return static_cast<int>(error);
}

}  // namespace platform
