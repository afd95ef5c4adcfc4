// The sequencer device behind the command strings: one MIDI file open at a
// time under an alias, played by the built-in synthesizer into the mixer.
// Every call takes the mixer's lock; the end of the piece is found while the
// mixer renders, and its notification is posted to the game window from there.
#pragma once

#include <cstdint>

namespace sound {

enum class MciResult {
  Ok = 0,
  UnknownCommand,
  BadSyntax,
  NoSuchDevice,    // the alias is not open
  AliasInUse,      // a piece is already open
  CannotOpenFile,  // missing, unreadable or not a MIDI file
  NoOutput,        // the mixer refused the sequencer's stream
};

MciResult MciOpen(const char* path, const char* alias);
MciResult MciClose(const char* alias);
// Plays from the current position; `notify` asks for MM_MCINOTIFY at its end
// (successful), or when it is stopped, sought or closed (aborted), or when a
// later play with notify replaces it (superseded).
MciResult MciPlay(const char* alias, bool notify);
MciResult MciStop(const char* alias);
MciResult MciSeek(const char* alias, bool toEnd);
// "stopped" or "playing".
MciResult MciMode(const char* alias, const char** mode);
// Length and position of the open piece in milliseconds.
MciResult MciLength(const char* alias, std::uint32_t* ms);
MciResult MciPosition(const char* alias, std::uint32_t* ms);

}  // namespace sound
