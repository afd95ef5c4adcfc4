/*
 * Merges two pads into single yes-or-no answers, all drawn from the states ReadScenePads filled.
 */
#include "game/scene_pads.h"

void ReadScenePads(PadState& keys, PadState& stick) {
  GameInput.ReadPad(&keys, 0);
  if (JoystickCount > 0) GameInput.ReadPad(&stick, 2);
}

bool PressedOnEither(const PadState& keys, const PadState& stick, int input) {
  return keys.State[input] == PadPressed || stick.State[input] == PadPressed;
}

// An input has one State value per pad, so one reading PadPressed does not count as held there.
bool HeldOnEither(const PadState& keys, const PadState& stick, int input) {
  return keys.State[input] == PadHeld || stick.State[input] == PadHeld;
}

bool StartPressed(const PadState& keys, const PadState& stick) {
  return PressedOnEither(keys, stick, PadButton1) || PressedOnEither(keys, stick, PadButton2);
}
