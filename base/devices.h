// The devices as the game reads them: every timer reading, device state,
// window message, file read and answer of the sound devices passes through
// here on its way from the platform layer to the game. A live run hands
// them over as they are; a recorded run also writes them into a replay file
// (base/replay_format.h); a replayed run takes them from the file instead of
// the devices, so the game runs again exactly as it ran then.
//
// The functions mirror those of the seam headers they stand for
// (platform/timer.h, input_devices.h, window.h, files.h, audio_device.h,
// gm_synth.h); only what the game reads from outside its own code is here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/foreground_devices.h"
#include "platform/audio_device.h"
#include "platform/files.h"
#include "platform/gm_synth.h"
#include "platform/input_devices.h"
#include "platform/window.h"

namespace devices {

// The run as the program was asked for it (platform/run_record.h): live,
// recorded or replayed. Called once, first thing in the entry point; on a
// replay that cannot be opened the program ends with exit status 2.
void BeginRun();

// One idle pass is done (the recording writes it out).
void PassDone();

// The entry point is returning `code`.
void EndRun(int code);

// True while a replay, not the devices, feeds the game.
bool Replaying();

// --- timer ---
std::uint32_t TimerMs();
void BusyWaitTurn();
unsigned RandomSeed();

// --- input devices ---
bool OpenInputSystem();
void CloseInputSystem();
platform::KeyboardFault OpenKeyboard();
bool AcquireKeyboard();
foreground::InputRead ReadKeyboard(std::uint8_t (&keys)[256]);
void CloseKeyboard();
void ListJoysticks(platform::JoystickFound found);
foreground::JoystickHandle OpenJoystick(int device);
bool SetUpJoystick(foreground::JoystickHandle joystick);
bool AcquireJoystick(foreground::JoystickHandle joystick);
foreground::InputRead ReadJoystick(foreground::JoystickHandle joystick, foreground::JoystickReading* reading);
bool JoystickAttached(foreground::JoystickHandle joystick);
void CloseJoystick(foreground::JoystickHandle joystick);
int JoystickDriverSlots();
bool JoystickAnswers(int number);
void RefreshJoystickConfiguration();
void SetJoystickArrivalHandler(platform::JoystickArrived handler);

// --- the window and its messages ---
bool CreateGameWindow(const char* title, platform::WindowProc proc);
bool PeekWindowMessage(platform::Message* msg);
LRESULT DispatchWindowMessage(const platform::Message& msg);
void WaitWindowMessage();
void PostWindowMessage(unsigned message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
void DestroyGameWindow();
void MinimiseGameWindow();
LRESULT DefaultWindowProc(unsigned message, WPARAM wParam, LPARAM lParam);
void ShowMessageBox(const platform::MessageBoxText& box);

// --- files the game reads and writes (the settings file) ---
long ReadSmallFile(const char* path, void* data, std::size_t size);
bool CreateEmptyFile(const char* path);
void RemoveStaleReplacements(const char* path);
bool ReplaceFileAtomically(const char* path, const void* data, std::size_t size);
bool SettingsKeptLive();

// platform::FileLock on the settings file, but none while replaying: a
// replay touches no file.
class FileLock {
 public:
  explicit FileLock(const char* path);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  std::optional<platform::FileLock> lock_;
};

// --- sound ---
bool OpenAudioDevice(platform::AudioPull pull);
bool StartMidiSynth();
bool ListMidiPort(int index, platform::MidiPortInfo* info);
bool OpenMidiOutput(int index);
bool MidiOutputRenders();
bool PlayMidiFile(const std::uint8_t* bytes, std::size_t size, const platform::MidiInstrument* instruments,
                  std::size_t count, int repeats, std::uint64_t frames);
bool MidiFilePlaying();

// A sequencer command has run with `result` and its reply: a recorded run
// keeps both; a replayed one replaces them with what the recording had (the
// sequencer's state follows the sound device's clock, not the game's).
void SequencerAnswered(int* result, char* reply, unsigned replySize);

}  // namespace devices
