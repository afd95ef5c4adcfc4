// The headless runner's script parser over arbitrary text. A script that
// parses holds only what a run can carry out (settings in range, events in
// pass order, joysticks that exist); one that does not names its line.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "platform/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The explicit length keeps zero bytes inside the input, which would otherwise end the text
  // early.
  const std::string text(reinterpret_cast<const char*>(data), size);
  headless::Script script;
  // Starts below 1, so a refusal that never sets the line fails the check.
  int errorLine = -1;
  std::string error;
  if (!headless::ParseScript(text, &script, &errorLine, &error)) {
    fuzz::Check(errorLine >= 1, "a refused script names no line");
    fuzz::Check(!error.empty(), "a refused script gives no reason");
    return 0;
  }
  fuzz::Check(script.refresh >= 1 && script.refresh <= 1000, "refresh out of range");
  fuzz::Check(script.joysticks >= 0 && script.joysticks <= 8, "joysticks out of range");
  fuzz::Check(script.limit >= 1, "limit below 1");
  int ends = 0;
  for (std::size_t i = 0; i < script.events.size(); ++i) {
    const headless::ScriptEvent& event = script.events[i];
    fuzz::Check(event.pass >= 1, "event before pass 1");
    // Events must rise by pass and, within one pass, by line. Both comparisons are strict, so two
    // events of the same pass on the same line fail too.
    if (i > 0) {
      const headless::ScriptEvent& before = script.events[i - 1];
      fuzz::Check(before.pass < event.pass || (before.pass == event.pass && before.line < event.line),
            "events out of order");
    }
    switch (event.kind) {
      case headless::EventKind::JoyButtonDown:
      case headless::EventKind::JoyButtonUp:
        fuzz::Check(event.button >= 1 && event.button <= 8, "button out of range");
        // Button events must also name an attached joystick and keep their value within the axis
        // range.
        [[fallthrough]];
      case headless::EventKind::JoyAxisX:
      case headless::EventKind::JoyAxisY:
        // Joysticks count from 0: with 2 attached, only 0 and 1 pass, and with none attached no
        // joystick event can.
        fuzz::Check(event.joystick >= 0 && event.joystick < script.joysticks, "joystick that is not attached");
        fuzz::Check(event.value >= -1000 && event.value <= 1000, "axis value out of range");
        break;
      case headless::EventKind::End:
        ++ends;
        break;
      default:
        break;
    }
  }
  fuzz::Check(ends <= 1, "more than one end");
  // Starting at 1 lets an empty or single-entry list pass; a repeated frame such as 5, 5 fails the
  // strict comparison.
  for (std::size_t i = 1; i < script.frames.size(); ++i) {
    fuzz::Check(script.frames[i - 1] < script.frames[i], "frames not sorted and unique");
  }
  return 0;
}
