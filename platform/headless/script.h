// The script of a headless run: settings, then timed events by idle pass.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace headless {

enum class EventKind { KeyDown, KeyUp, JoyButtonDown, JoyButtonUp, JoyAxisX, JoyAxisY, Deactivate, Close, End };

struct ScriptEvent {
  std::uint64_t pass = 0;  // takes effect after pass - 1, before pass
  EventKind kind = EventKind::KeyDown;
  int key = 0;             // DIK code for key events
  int joystick = 0;        // joystick events
  int button = 0;          // 1..8
  int value = 0;           // axis value
  std::uint32_t ms = 0;    // length of a deactivation
  int line = 0;            // line of the script, for ordering and messages
};

struct Script {
  std::uint32_t clock = 0;
  int refresh = 60;
  unsigned seed = 1;
  int joysticks = 0;
  bool soundOn = true;
  std::string soundfont;  // empty: none
  std::uint64_t limit = 1000000;
  std::vector<ScriptEvent> events;  // sorted by pass, then by line
  std::vector<std::uint64_t> frames;  // sorted, unique
};

// Parses script text. On error returns false with the line number and reason.
bool ParseScript(const std::string& text, Script* out, int* errorLine, std::string* error);

// Looks up a key by its name in scripts ("UP", "Z", "NUMPAD0", ...): its DIK
// code. False for an unknown name.
bool LookupKeyName(const std::string& name, int* dik);

}  // namespace headless
